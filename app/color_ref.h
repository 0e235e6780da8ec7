#pragma once

#include <cstdint>

namespace rw {

// A colour as the program stores it: red in the low byte, then green, then blue.
using TColorRef = std::uint32_t;

constexpr TColorRef RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<TColorRef>(red) | static_cast<TColorRef>(green) << 8 | static_cast<TColorRef>(blue) << 16;
}

constexpr std::uint8_t RedOf(TColorRef color) { return static_cast<std::uint8_t>(color); }
constexpr std::uint8_t GreenOf(TColorRef color) { return static_cast<std::uint8_t>(color >> 8); }
constexpr std::uint8_t BlueOf(TColorRef color) { return static_cast<std::uint8_t>(color >> 16); }

}  // namespace rw
