/*
 * Builds the demo palette and small constexpr helpers that derive colours from it, all funnelling
 * through Rgb.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "level/png_image.h"

namespace rw::demo {

constexpr TRgba Rgb(int r, int g, int b, int a = 255)
{
    // Each cast keeps only the low 8 bits, so callers pass values already within 0..255.
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

// The same colour lighter (factor above 1) or darker (below 1).
constexpr TRgba Shade(TRgba c, double factor)
{
    // Rounds to nearest and clamps before the cast: Red × 1.2 gives 256.8 → 255 for R and 57.6 →
    // 58 for G and B, and alpha is left alone.
    const auto scale = [factor](std::uint8_t v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
    return Rgb(scale(c.R), scale(c.G), scale(c.B), c.A);
}

constexpr TRgba WithAlpha(TRgba c, int alpha) { return Rgb(c.R, c.G, c.B, alpha); }

// Between a (t = 0) and b (t = 1).
constexpr TRgba Mix(TRgba a, TRgba b, double t)
{
    // The channels promote to int, so y - x may be negative: going from 200 to 100 at t = 0.5
    // gives 150.5, truncated to 150.
    const auto mix = [t](std::uint8_t x, std::uint8_t y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return Rgb(mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B), mix(a.A, b.A));
}

// Magenta colour with zero alpha, so SaveKeyed keys it out and Draw skips it.
inline constexpr TRgba Clear = Rgb(255, 0, 255, 0);
inline constexpr TRgba Magenta = Rgb(255, 0, 255);
inline constexpr TRgba White = Rgb(255, 255, 255);
inline constexpr TRgba Ink = Rgb(40, 32, 48);
inline constexpr TRgba Paper = Rgb(244, 236, 214);
inline constexpr TRgba Gold = Rgb(240, 196, 40);
inline constexpr TRgba Red = Rgb(214, 48, 48);
inline constexpr TRgba Yellow = Rgb(246, 218, 40);
inline constexpr TRgba Blue = Rgb(52, 96, 224);
inline constexpr TRgba Purple = Rgb(150, 60, 200);
inline constexpr TRgba Green = Rgb(60, 170, 70);
inline constexpr TRgba Orange = Rgb(240, 140, 30);
inline constexpr TRgba Grey = Rgb(140, 140, 150);
inline constexpr TRgba Brown = Rgb(130, 84, 44);

}  // namespace rw::demo
