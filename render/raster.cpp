/*
 * A width × height grid of 32-bit pixels with clipped rectangle filling, rectangle frames and
 * straight lines. LinePixels works out a line's pixels apart from drawing them: it steps one pixel
 * at a time along the longer axis and rounds the other coordinate, halves downwards. Line then
 * writes those pixels.
 */
#include "render/raster.h"

#include <algorithm>
#include <cstdlib>

namespace rw {

namespace {

// p / q rounded to the nearest whole number, halves downwards; q > 0.
std::int64_t RoundHalfDown(std::int64_t p, std::int64_t q)
{
    const std::int64_t twice = 2 * p - q;  // ceil((2p - q) / 2q)
    const std::int64_t divisor = 2 * q;
    // Example: p = 3 and q = 2 (1.5) give twice = 4 and divisor = 4, so the result is 1, while p =
    // -3 gives -2. A negative ceiling is taken as minus the truncated quotient of its negation.
    return twice >= 0 ? (twice + divisor - 1) / divisor : -((-twice) / divisor);
}

}  // namespace

// Negative sizes become 0, which gives an empty raster.
TRaster::TRaster(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{
}

TRect TRaster::Clip(TRect rect) const
{
    // The result may be empty or inverted when rect lies outside the raster, and the callers'
    // loops then run zero times.
    return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width_), std::min(rect.Bottom, height_)};
}

void TRaster::FillRect(TRect rect, std::uint32_t color)
{
    const TRect inside = Clip(rect);
    for (int y = inside.Top; y < inside.Bottom; ++y)
        for (int x = inside.Left; x < inside.Right; ++x)
            pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void TRaster::FrameRect(TRect rect, std::uint32_t color)
{
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    // Four edges one pixel wide; the corners are written twice.
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
}

std::vector<std::pair<int, int>> LinePixels(int x1, int y1, int x2, int y2, TRect clip)
{
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    // The loop stops before step `steps`, so the end point itself is never included, and equal end
    // points give no pixels.
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    // Only the steps whose position along the longer axis falls inside the clip rectangle.
    const std::int64_t start = (xMajor ? x1 : y1) - (xMajor ? clip.Left : clip.Top);
    const std::int64_t size = xMajor ? clip.Right - clip.Left : clip.Bottom - clip.Top;
    const bool forward = (xMajor ? dx : dy) > 0;
    // Example: with x1 = -5, drawing forwards and a clip from 0 to 10, start is -5, so first is 5
    // and end is at most 15, which skips the steps left of the clip.
    const std::int64_t first = std::max<std::int64_t>(0, forward ? -start : start - size + 1);
    const std::int64_t end = std::min(steps, forward ? size - start : start + 1);
    std::vector<std::pair<int, int>> pixels;
    for (std::int64_t i = first; i < end; ++i) {
        std::int64_t x = 0;
        std::int64_t y = 0;
        if (xMajor) {
            x = x1 + (dx > 0 ? i : -i);
            y = y1 + RoundHalfDown(i * dy, steps);
        } else {
            y = y1 + (dy > 0 ? i : -i);
            x = x1 + RoundHalfDown(i * dx, steps);
        }
        // The shorter axis is not clipped in advance, so it is checked for each pixel.
        if (x >= clip.Left && y >= clip.Top && x < clip.Right && y < clip.Bottom)
            pixels.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    return pixels;
}

void TRaster::Line(int x1, int y1, int x2, int y2, std::uint32_t color)
{
    for (const auto& [x, y] : LinePixels(x1, y1, x2, y2, {0, 0, width_, height_}))
        pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

}  // namespace rw
