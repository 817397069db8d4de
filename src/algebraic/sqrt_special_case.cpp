// sqrtf where the estimate won't do. It computes in `double`, and is correctly rounded.
#include "algebraic/goldschmidt_sqrt_kernel.h"
#include "algebraic/special_cases.h"

namespace korvex {

Status sqrtf_special_case(const float& x, float& result) {
  if (is_nan(x)) return deliver(result, quieted(x));
  if (x == 0.0f || x == Format<float>::infinity) return deliver(result, x);
  if (is_negative(x)) return deliver(result, invalid<float>(), Status::invalid);
  return deliver(result, static_cast<float>(goldschmidt_sqrt_kernel(static_cast<double>(x), 0.0)));
}

}  // namespace korvex
