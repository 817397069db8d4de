// ln 2 in two parts. The high part is short enough for its product with any exponent to be exact.
#pragma once

#include "frame/hi_lo.h"

namespace korvex {

template <class T>
constexpr HiLo<T> ln2_parts =
    by_precision<T>(HiLo<double>{0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45},
                    HiLo<float>{0x1.62e4p-1f, 0x1.7f7d1cp-20f});

}  // namespace korvex
