// The scalar routines of the exponentials.
#pragma once

#include "frame/routine.h"

namespace korvex {

// The arguments whose results are finite, normal, and not rounded to zero.
template <class T>
struct ExpRange {
  T highest;
  T lowest_normal;
  T lowest;
};

template <class T>
constexpr ExpRange<T> exp_range = by_precision<T>(
    ExpRange<double>{0x1.62e42fefa39efp+9, -0x1.6232bdd7abcd2p+9, -0x1.74910d52d3051p+9},
    ExpRange<float>{0x1.62e42ep+6f, -0x1.5d589ep+6f, -0x1.9fe368p+6f});

Status exp_special_case(const double& x, double& result);
Status expf_special_case(const float& x, float& result);
Status exp2_special_case(const double& x, double& result);
Status exp2f_special_case(const float& x, float& result);
Status exp10_special_case(const double& x, double& result);
Status exp10f_special_case(const float& x, float& result);
Status expm1_special_case(const double& x, double& result);
Status expm1f_special_case(const float& x, float& result);

}  // namespace korvex
