#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace rw {

// A room position on the map.
struct TMapPosition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TMapPosition&, const TMapPosition&) = default;
};

// One number per position, for indexes keyed by position.
inline std::uint64_t PositionKey(std::int32_t x, std::int32_t y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The position (x + dx, y + dy), or none when it lies outside the 32-bit map: a step past the
// edge leads nowhere instead of wrapping round to the other side.
inline std::optional<TMapPosition> OffsetPosition(std::int32_t x, std::int32_t y, std::int64_t dx, std::int64_t dy)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Span = Max - Min;
    if (dx < -Span || dx > Span || dy < -Span || dy > Span)
        return std::nullopt;
    const std::int64_t newX = x + dx;
    const std::int64_t newY = y + dy;
    if (newX < Min || newX > Max || newY < Min || newY > Max)
        return std::nullopt;
    return TMapPosition{static_cast<std::int32_t>(newX), static_cast<std::int32_t>(newY)};
}

}  // namespace rw
