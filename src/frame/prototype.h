// A family's operands, read from the C prototype of one lane:
//
//   double(double, int32_t)            one result
//   double(double, int32_t*)           a second result, written through a pointer
//   std::pair<float, float>(float)     two results, returned together
#pragma once

#include <utility>

namespace korvex {

template <class... Ts>
struct TypeList {
  static constexpr int size = sizeof...(Ts);
};

template <class ArgumentList, class ResultList, bool SecondByPointer = false>
struct Operands {
  using Arguments = ArgumentList;
  using Results = ResultList;
  static constexpr bool second_by_pointer = SecondByPointer;
};

template <class Function>
struct Prototype;

template <class R, class... As>
struct Prototype<R(As...)> : Operands<TypeList<As...>, TypeList<R>> {};

template <class R, class S, class... As>
struct Prototype<std::pair<R, S>(As...)> : Operands<TypeList<As...>, TypeList<R, S>> {};

template <class R, class A, class S>
struct Prototype<R(A, S*)> : Operands<TypeList<A>, TypeList<R, S>, true> {};

template <class R, class A, class B, class S>
struct Prototype<R(A, B, S*)> : Operands<TypeList<A, B>, TypeList<R, S>, true> {};

}  // namespace korvex
