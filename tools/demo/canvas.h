#pragma once

#include <string>
#include <string_view>

#include "level/png_image.h"

namespace rw::demo {

struct TPoint {
    double X;
    double Y;
};

// A picture being drawn for the demo game: plain filled shapes and pixel-font text on an RGBA
// image that starts clear. Shapes cover the pixels whose centres lie inside them, so small
// shapes come out crisp. Drawing overwrites; nothing is blended.
class TCanvas {
public:
    TCanvas(int width, int height);

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    TRgba Pixel(int x, int y) const { return image_.Pixel(x, y); }

    void Plot(int x, int y, TRgba color) { image_.SetPixel(x, y, color); }
    void FillRect(int x, int y, int width, int height, TRgba color);
    // A one-pixel frame inside the rectangle.
    void Frame(int x, int y, int width, int height, TRgba color);
    // Both end points included.
    void Line(int x0, int y0, int x1, int y1, TRgba color);
    // The ellipse inscribed in the rectangle.
    void FillEllipse(double x, double y, double width, double height, TRgba color);
    void FillTriangle(TPoint a, TPoint b, TPoint c, TRgba color);
    // Pixel-font text with its top-left corner at (x, y), each font pixel `scale` pixels wide.
    void Text(int x, int y, std::string_view text, TRgba color, int scale = 1);
    void CenteredText(int centreX, int y, std::string_view text, TRgba color, int scale = 1);
    // Copies the drawn (not clear) pixels of `source` to (x, y).
    void Draw(const TCanvas& source, int x, int y);
    void FlipHorizontally();

    // As RGB with magenta where the picture is clear, the way the game keys tilesets and
    // objects; partial alpha becomes an ordered dither of colour and magenta.
    void SaveKeyed(const std::string& path) const;
    // As RGBA, keeping every pixel's alpha.
    void SaveWithAlpha(const std::string& path) const;

private:
    TPngImage image_;
};

}  // namespace rw::demo
