#pragma once

#include <cstdint>

class QColor;
class QPainter;

namespace rw {

// A frame one pixel wide along the inside of the rectangle, right and bottom exclusive, as the
// game's tools have always drawn selection frames. An empty rectangle draws nothing; edges far
// outside the painter's device are cut to it, so any 32-bit geometry is safe.
void FrameRect(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               const QColor& color);
// The same frame in dashes of the two colours, to stand out on any picture.
void DashedFrameRect(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                     const QColor& color, const QColor& gapColor);

}  // namespace rw
