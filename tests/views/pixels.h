#pragma once

#include <QImage>
#include <QRgb>
#include <set>
#include <utility>

namespace rw::test {

using TPixelSet = std::set<std::pair<int, int>>;

// The pixels of the image that have exactly that colour.
TPixelSet PixelsOf(const QImage& image, QRgb color);
// The pixels on the one-pixel outline of the rectangle, right and bottom exclusive.
TPixelSet FramePixels(int left, int top, int right, int bottom);
// A black RGB32 canvas of that size.
QImage BlackImage(int width, int height);

}  // namespace rw::test
