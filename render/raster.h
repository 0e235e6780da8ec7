#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace rw {

// Pixels of a drawing surface: blue in the low byte, then green, then red, top byte 0.
inline constexpr std::uint32_t SurfaceBlack = 0x000000;
inline constexpr std::uint32_t SurfaceWhite = 0xFFFFFF;

// A rectangle whose right and bottom edges lie outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The pixels inside `clip` that a one-pixel line lights from (x1, y1) up to but not including
// (x2, y2). Each step along the longer axis lights the pixel nearest the ideal line; where the
// line passes exactly between two pixels, the upper or the left one.
std::vector<std::pair<int, int>> LinePixels(int x1, int y1, int x2, int y2, TRect clip);

// A picture of 32-bit values, row by row from the top (index = y × width + x), with the few
// drawing operations the views need, following the old desktop canvas's rules: a rectangle's
// right and bottom edges are exclusive, a frame lies inside its rectangle and a line does not
// paint its end point. Everything is clipped to the picture. What a value means is the
// owner's business; a finished picture holds drawing-surface pixels.
class TRaster {
public:
    TRaster(int width, int height, std::uint32_t fill = SurfaceBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::vector<std::uint32_t>& Pixels() { return pixels_; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The pixels of row y, which must lie inside; for painters that write whole runs.
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    // The part of the rectangle inside the picture; empty ones may come out with Right < Left.
    TRect Clip(TRect rect) const;

    void FillRect(TRect rect, std::uint32_t color);
    // One pixel wide along the inside of the rectangle; nothing for an empty one.
    void FrameRect(TRect rect, std::uint32_t color);
    // One pixel wide, the pixels of LinePixels.
    void Line(int x1, int y1, int x2, int y2, std::uint32_t color);

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rw
