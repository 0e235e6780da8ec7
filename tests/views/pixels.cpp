/*
 * Provides the helpers for comparing grabs: PixelsOf gathers every pixel of one exact colour,
 * FramePixels builds the expected outline of a rectangle, and BlackImage makes a filled canvas.
 */
#include "tests/views/pixels.h"

namespace rw::test {

TPixelSet PixelsOf(const QImage& image, QRgb color)
{
    TPixelSet pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                pixels.insert({x, y});
    return pixels;
}

TPixelSet FramePixels(int left, int top, int right, int bottom)
{
    TPixelSet pixels;
    // Because right and bottom are exclusive, the edges sit at right - 1 and bottom - 1. Corners
    // are inserted twice, but the set keeps one entry.
    for (int x = left; x < right; ++x) {
        pixels.insert({x, top});
        pixels.insert({x, bottom - 1});
    }
    for (int y = top; y < bottom; ++y) {
        pixels.insert({left, y});
        pixels.insert({right - 1, y});
    }
    return pixels;
}

QImage BlackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

}  // namespace rw::test
