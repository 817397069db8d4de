// No export reads a routine's status, so the routines are called directly for it.
#pragma once

#include <tuple>

#include "frame/routine.h"

namespace korvex::test {

// Calls the routine with these arguments and fresh results.
template <class... Operands>
Status status_of(Status (*routine)(Operands&...), auto... arguments) {
  std::tuple<std::remove_const_t<Operands>...> operands;
  [&]<size_t... K>(std::index_sequence<K...>) {
    ((std::get<K>(operands) = arguments), ...);
  }(std::make_index_sequence<sizeof...(arguments)>());
  return std::apply(routine, operands);
}

}  // namespace korvex::test
