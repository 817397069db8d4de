// Below −2, ln |Γ| has two zeros between each pole and the next. Every other formula for it cancels
// there, so a window around each zero has a polynomial of its own.
#pragma once

#include <array>

#include "frame/x87.h"

namespace korvex {

template <size_t Terms>
struct ZeroWindow {
  double low;
  double zero;  // the nearest `double`
  double high;
  std::array<Extended, Terms> series;  // in x − zero
};

// Rows 2j and 2j + 1 lie between −(j + 3) and −(j + 2). The first has degree 16, the rest 15.
inline constexpr std::array<ZeroWindow<17>, 26> lgamma_zero_windows = {{
    {-0x1.64f38d8f4ef88p+1,
     -0x1.5fb410a1bd901p+1,
     -0x1.5a7493b42c27ap+1,
     {0x1.8fb8530ba7688aaep-53L, -0x1.ea12da904b19415ap+0L, 0x1.3267f3c265a54bb6p+3L,
      -0x1.4185ac30c8c1ff3ap+4L, 0x1.f504accc9f33c554p+5L, -0x1.85884581f8c61p+7L,
      0x1.4373f7cc42043p+9L, -0x1.12239beef8f72p+11L, 0x1.dba65e74f4526p+12L,
      -0x1.a2d23c59c348dp+14L, 0x1.75815106322cp+16L, -0x1.50728b9b82072p+18L,
      0x1.3197bf1adeaf9p+20L, -0x1.166ae0accf87cp+22L, 0x1.ffb167b85f77cp+23L,
      -0x1.053d8fac05df7p+26L, 0x1.eb7998dbe2b2cp+27L}},
    {-0x1.40e62fc675ed2p+1,
     -0x1.3a7fc9600f86cp+1,
     -0x1.341962f9a9206p+1,
     {0x1.0323b6d1fe86cd42p-54L, 0x1.83fe966af5360706p+0L, 0x1.36eebb002f55ccdp+2L,
      0x1.694a6058a785e5bp+0L, 0x1.1718d7ca09e02p+3L, 0x1.7339fe04b227fp+2L, 0x1.8d32f682d9593p+4L,
      0x1.809f04ef4d0f2p+4L, 0x1.48eaa7be7fa6bp+6L, 0x1.9297ac79a88dbp+6L, 0x1.28700c7819759p+8L,
      0x1.a92efb03b281ep+8L, 0x1.1a72afa2148f5p+10L, 0x1.c46632eb4b2d3p+10L, 0x1.237623345efc3p+12L,
      0x1.fcf8b90be7f6bp+12L}},
#include "special/generated/lgamma_zero_windows.inc"
}};

inline constexpr std::array<ZeroWindow<4>, 4> lgammaf_zero_windows = {{
    {-0x1.5fb43a9328a1dp+1,
     -0x1.5fb410a1bd901p+1,
     -0x1.5fb3e6b0527e5p+1,
     {0x1.8fb8530ba7689p-53L, -0x1.ea12da904b194p+0L, 0x1.3267f3c28dfe3p+3L,
      -0x1.4185ac31314ffp+4L}},
    {-0x1.3a7ff3517a988p+1,
     -0x1.3a7fc9600f86cp+1,
     -0x1.3a7f9f6ea475p+1,
     {0x1.0323b6d1fe86dp-54L, 0x1.83fe966af536p+0L, 0x1.36eebb003a92bp+2L, 0x1.694a6058d9592p+0L}},
    {-0x1.fa47bd0d6f455p+1,
     -0x1.fa471547c2fe5p+1,
     -0x1.fa45d8p+1,
     {-0x1.ddc0336980b58p-52L, -0x1.4b99d966c5644p+4L, 0x1.f76deaea1b8c6p+7L,
      -0x1.d25359e70c888p+11L}},
    {-0x1.926105bb50acbp+1,
     -0x1.9260dbc9e59afp+1,
     -0x1.9260b1d87a893p+1,
     {0x1.e9605e3ae7a62p-50L, 0x1.f20a65f2fac62p+2L, 0x1.9d4d2977d2c23p+4L, 0x1.c11371268da38p+6L}},
}};

// The window that holds a moderate negative x, if there is one.
template <size_t Terms, size_t Rows>
const ZeroWindow<Terms>* window_around(double x,
                                       const std::array<ZeroWindow<Terms>, Rows>& windows) {
  const int j = static_cast<int>(-x) - 2;
  if (j < 0 || 2 * j >= std::ssize(windows)) return nullptr;
  for (const int row : {2 * j, 2 * j + 1}) {
    if (windows[row].low < x && x < windows[row].high) return &windows[row];
  }
  return nullptr;
}

}  // namespace korvex
