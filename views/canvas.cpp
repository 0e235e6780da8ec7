#include "views/canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace rw {

void FrameRect(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               const QColor& color)
{
    if (right <= left || bottom <= top)
        return;
    // Edges are cut to one pixel beyond the visible area so that those outside stay outside.
    QRect visible(-1, -1, 2, 2);
    if (const QPaintDevice* device = painter.device())
        visible = painter.combinedTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    const auto cut = [](std::int64_t value, int low, int high) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::int64_t{low} - 1, std::int64_t{high} + 2));
    };
    const int l = cut(left, visible.left(), visible.right());
    const int t = cut(top, visible.top(), visible.bottom());
    const int r = cut(right, visible.left(), visible.right());
    const int b = cut(bottom, visible.top(), visible.bottom());
    painter.fillRect(l, t, r - l, 1, color);
    painter.fillRect(l, b - 1, r - l, 1, color);
    painter.fillRect(l, t, 1, b - t, color);
    painter.fillRect(r - 1, t, 1, b - t, color);
}

}  // namespace rw
