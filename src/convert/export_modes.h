// A conversion is exported in four rounding modes. The name fixes the mode; the MXCSR is neither
// read nor changed.
#pragma once

#include "frame/export.h"

// Exports <stem>rte<ending> to <stem>rtz<ending>. `Conversion` is a template over the direction and
// then the given types.
#define KORVEX_EXPORT_MODES(stem, ending, Conversion, ...)                                   \
  KORVEX_EXPORT(stem##rte##ending, ,                                                         \
                Conversion<Rounding::nearest_even __VA_OPT__(, ) __VA_ARGS__>);              \
  KORVEX_EXPORT(stem##rtn##ending, , Conversion<Rounding::down __VA_OPT__(, ) __VA_ARGS__>); \
  KORVEX_EXPORT(stem##rtp##ending, , Conversion<Rounding::up __VA_OPT__(, ) __VA_ARGS__>);   \
  KORVEX_EXPORT(stem##rtz##ending, , Conversion<Rounding::toward_zero __VA_OPT__(, ) __VA_ARGS__>)
