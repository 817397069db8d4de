// Odd polynomials for sin r on |r| ≤ π/2 that serve several families. Others have fits of their
// own, which differ from these in the last bits only; their results depend on those bits.
#pragma once

#include <array>

#include "frame/format.h"

namespace korvex {

template <class T>
constexpr auto sine_series = by_precision<T>(
    std::array{1.0, -0x1.55555555554a8p-3, 0x1.111111110a573p-7, -0x1.a01a019a659ddp-13,
               0x1.71de3806add1ap-19, -0x1.ae6355aaa4a53p-26, 0x1.60e6bee01d83ep-33,
               -0x1.9f1517e9f65fp-41},
    std::array{1.0f, -0x1.55554cp-3f, 0x1.110eccp-7f, -0x1.9f6ffep-13f, 0x1.5dbdfp-19f});

template <class T>
constexpr auto fast_sine_series =
    by_precision<T>(std::array{1.0, -0x1.55554ad3eaf1fp-3, 0x1.110ea968a0185p-7,
                               -0x1.9f67d9395d587p-13, 0x1.5d4567512bbd5p-19},
                    std::array{0x1.fff0f8p-1f, -0x1.53ce5ep-3f, 0x1.f08a48p-8f});

// Those of sinpi and cospi.
inline constexpr std::array sinpif_series = {1.0f, -0x1.55554cp-3f, 0x1.110ed2p-7f,
                                             -0x1.9f6fd6p-13f, 0x1.5dbd2cp-19f};

template <class T>
constexpr auto fast_sinpi_series =
    by_precision<T>(std::array{1.0, -0x1.55554ad3eaf1fp-3, 0x1.110ea968a0185p-7,
                               -0x1.9f67d9395d587p-13, 0x1.5d4567513da77p-19},
                    std::array{1.0f, -0x1.53e37cp-3f, 0x1.f0634ap-8f});

}  // namespace korvex
