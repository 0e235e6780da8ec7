/*
 * Rasterises simple shapes and pixel-font text into a TPngImage, with every write going through
 * Plot. Frame and Text build on FillRect, while FillEllipse and FillTriangle test each candidate
 * pixel centre against the shape. SaveKeyed turns alpha into a dithered magenta key on a copy, and
 * SaveWithAlpha writes the buffer unchanged.
 */
#include "tools/demo/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/demo/colors.h"
#include "tools/demo/pixel_font.h"

namespace rw::demo {

namespace {

// Thresholds of a 4 × 4 ordered dither, spread over 1..255.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Thresholds run from 0 to 240, so alpha 0 is never kept and 255 always is. Alpha 128 keeps the 8
// cells holding 0..7, which is half of each 4 × 4 block.
bool OpaqueWhenKeyed(int x, int y, std::uint8_t alpha) { return alpha > Bayer[y % 4][x % 4] * 16; }

// Twice the signed area of a, b, p; its sign tells which side of the line a→b the point p lies on.
double Edge(TPoint a, TPoint b, TPoint p) { return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X); }

}  // namespace

TCanvas::TCanvas(int width, int height)
    : image_(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4))
{
    // Untouched pixels thus hold magenta colour with zero alpha rather than all-zero bytes.
    FillRect(0, 0, width, height, Clear);
}

void TCanvas::FillRect(int x, int y, int width, int height, TRgba color)
{
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            Plot(px, py, color);
}

void TCanvas::Frame(int x, int y, int width, int height, TRgba color)
{
    FillRect(x, y, width, 1, color);
    FillRect(x, y + height - 1, width, 1, color);
    FillRect(x, y, 1, height, color);
    FillRect(x + width - 1, y, 1, height, color);
}

void TCanvas::Line(int x0, int y0, int x1, int y1, TRgba color)
{
    // Bresenham with dy kept negative, so one error term serves both axes: (0,0)→(3,1) plots
    // (0,0), (1,0), (2,1), (3,1).
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Plot(x0, y0, color);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void TCanvas::FillEllipse(double x, double y, double width, double height, TRgba color)
{
    const double cx = x + width / 2;
    const double cy = y + height / 2;
    // Keeps pixels whose centre lies in the scaled unit circle. In a 4 × 4 box the corner centre
    // gives 0.75² + 0.75² = 1.125, so the four corners stay empty.
    for (int py = static_cast<int>(std::floor(y)); py < y + height; ++py)
        for (int px = static_cast<int>(std::floor(x)); px < x + width; ++px) {
            const double nx = (px + 0.5 - cx) / (width / 2);
            const double ny = (py + 0.5 - cy) / (height / 2);
            if (nx * nx + ny * ny <= 1.0)
                Plot(px, py, color);
        }
}

void TCanvas::FillTriangle(TPoint a, TPoint b, TPoint c, TRgba color)
{
    const double area = Edge(a, b, c);
    // The corners are collinear; returning here also avoids dividing by zero below.
    if (area == 0)
        return;
    const int x0 = static_cast<int>(std::floor(std::min({a.X, b.X, c.X})));
    const int x1 = static_cast<int>(std::ceil(std::max({a.X, b.X, c.X})));
    const int y0 = static_cast<int>(std::floor(std::min({a.Y, b.Y, c.Y})));
    const int y1 = static_cast<int>(std::ceil(std::max({a.Y, b.Y, c.Y})));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const TPoint p{px + 0.5, py + 0.5};
            // Dividing by the signed area makes the weights non-negative inside for either
            // winding; centres exactly on an edge count as inside.
            const double w0 = Edge(b, c, p) / area;
            const double w1 = Edge(c, a, p) / area;
            const double w2 = Edge(a, b, p) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0)
                Plot(px, py, color);
        }
}

void TCanvas::Text(int x, int y, std::string_view text, TRgba color, int scale)
{
    for (const char letter : text) {
        const TGlyph& glyph = GlyphOf(letter);
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < glyph.Width(); ++column)
                if (glyph.Lit(column, row))
                    FillRect(x + column * scale, y + row * scale, scale, scale, color);
        // Advances by the glyph width plus a one-column gap, scaled: a glyph 3 wide at scale 2
        // advances 8.
        x += (glyph.Width() + 1) * scale;
    }
}

void TCanvas::CenteredText(int centreX, int y, std::string_view text, TRgba color, int scale)
{
    // Halving rounds down, so text 9 pixels wide centred on 50 starts at 46.
    Text(centreX - TextWidth(text, scale) / 2, y, text, color, scale);
}

void TCanvas::Draw(const TCanvas& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (source.Pixel(sx, sy).A != 0)
                Plot(x + sx, y + sy, source.Pixel(sx, sy));
}

void TCanvas::FlipHorizontally()
{
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width() / 2; ++x) {
            const TRgba left = Pixel(x, y);
            Plot(x, y, Pixel(Width() - 1 - x, y));
            Plot(Width() - 1 - x, y, left);
        }
}

void TCanvas::SaveKeyed(const std::string& path) const
{
    TPngImage keyed = image_;
    for (int y = 0; y < keyed.Height(); ++y)
        for (int x = 0; x < keyed.Width(); ++x)
            if (!OpaqueWhenKeyed(x, y, keyed.Pixel(x, y).A))
                keyed.SetPixel(x, y, Magenta);
    keyed.SaveToFile(path, PngRgb);
}

void TCanvas::SaveWithAlpha(const std::string& path) const { image_.SaveToFile(path, PngRgba); }

}  // namespace rw::demo
