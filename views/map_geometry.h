#pragma once

#include <cstdint>

namespace rw {

// The map view shows each map position as a cell, 8 × 8 pixels in the original style. The
// view's centre pixel (size div 2 on each axis) is the top-left corner of the centre position's
// cell. Positions and pixels are 64-bit here, so that no 32-bit map position can overflow on its
// way to the screen.
inline constexpr int MapCellSize = 8;

// The first pixel of the cell of `position` along one axis.
constexpr std::int64_t RoomToPixel(std::int64_t position, std::int32_t centre, int viewSize, int cellSize = MapCellSize)
{
    return (position - centre) * cellSize + viewSize / 2;
}

// The map position whose cell holds `pixel` along one axis; pixels left of or above the centre
// round down, so the cell just before the centre pixel belongs to centre - 1.
constexpr std::int64_t PixelToRoom(std::int64_t pixel, std::int32_t centre, int viewSize, int cellSize = MapCellSize)
{
    const std::int64_t offset = pixel - viewSize / 2;
    const std::int64_t cells = offset >= 0 ? offset / cellSize : -((-offset + cellSize - 1) / cellSize);
    return centre + cells;
}

}  // namespace rw
