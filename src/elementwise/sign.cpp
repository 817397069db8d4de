// fabs, copysign and nan: bit operations, which raise no flag and leave a signalling NaN as it is.
#include "frame/export.h"

namespace korvex {
namespace {

template <class T>
struct Fabs : Unary<T> {
  template <class V>
  static V main_path(V x) {
    return abs(x);
  }
};

template <class T>
struct Copysign : Binary<T> {
  template <class V>
  static V main_path(V x, V y) {
    return copy_sign(x, y);
  }
};

// A quiet NaN with every bit of the payload, whose top bit becomes the sign.
template <class T>
struct Nan : Family<T(Bits<T>)> {
  static constexpr int integer_pad_lane = 0;

  template <class B>
  static Like<T, B> main_path(B payload) {
    return from_bits(payload | (Format<T>::exponent_mask | Format<T>::quiet_bit));
  }
};

KORVEX_EXPORT(fabs, , Fabs<double>);
KORVEX_EXPORT(fabsf, , Fabs<float>);
KORVEX_EXPORT(copysign, , Copysign<double>);
KORVEX_EXPORT(copysignf, , Copysign<float>);
KORVEX_EXPORT(nan, , Nan<double>);
KORVEX_EXPORT(nanf, , Nan<float>);

}  // namespace
}  // namespace korvex
