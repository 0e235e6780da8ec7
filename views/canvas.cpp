/*
 * Draws one-pixel selection frames, solid or dashed, from 64-bit edges. Both public functions skip
 * empty rectangles. VisibleFrame then maps the device's area into the painter's coordinates and
 * clamps the edges, so huge values become ints just outside the view. Each frame is painted as
 * four one-pixel strips with fillRect, and DashedLine breaks each strip into alternating runs.
 */
#include "views/canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace rw {

namespace {

constexpr int DashLength = 4;

// The frame's edges cut to one pixel beyond the visible area, so that those outside stay outside.
QRect VisibleFrame(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // With no device, a tiny area around the origin stands in as the visible area.
    QRect visible(-1, -1, 2, 2);
    if (const QPaintDevice* device = painter.device())
        visible = painter.combinedTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    // For a visible area 0..99 (right is 99), right = 10^12 clamps to 101, which puts the frame's
    // right column at 100, one pixel past the view; left = -10^12 clamps to -1.
    const auto cut = [](std::int64_t value, int low, int high) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::int64_t{low} - 1, std::int64_t{high} + 2));
    };
    const int l = cut(left, visible.left(), visible.right());
    const int t = cut(top, visible.top(), visible.bottom());
    // The -1 turns the exclusive right and bottom edges into QRect's inclusive corners.
    return {QPoint(l, t), QPoint(cut(right, visible.left(), visible.right()) - 1, cut(bottom, visible.top(), visible.bottom()) - 1)};
}

// A line of `length` pixels from (x, y) along (dx, dy), dashes counted from the frame's corner.
void DashedLine(QPainter& painter, int x, int y, int dx, int dy, int length, const QColor& color, const QColor& gapColor)
{
    for (int start = 0; start < length; start += DashLength) {
        // The last run may be short: a length of 10 gives runs of 4, 4 and 2 in colour, gap
        // colour, colour.
        const int run = std::min(DashLength, length - start);
        const QColor& shade = (start / DashLength) % 2 == 0 ? color : gapColor;
        // A nonzero dx makes a horizontal strip one pixel high, and a nonzero dy makes a vertical
        // strip one pixel wide.
        painter.fillRect(x + dx * start, y + dy * start, dx ? run : 1, dy ? run : 1, shade);
    }
}

}  // namespace

void FrameRect(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               const QColor& color)
{
    // Inverted rectangles are skipped as well as empty ones.
    if (right <= left || bottom <= top)
        return;
    const QRect frame = VisibleFrame(painter, left, top, right, bottom);
    // The top and bottom rows span the full width and the side columns the full height, so each
    // corner is painted twice in the same colour.
    painter.fillRect(frame.left(), frame.top(), frame.width(), 1, color);
    painter.fillRect(frame.left(), frame.bottom(), frame.width(), 1, color);
    painter.fillRect(frame.left(), frame.top(), 1, frame.height(), color);
    painter.fillRect(frame.right(), frame.top(), 1, frame.height(), color);
}

void DashedFrameRect(QPainter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                     const QColor& color, const QColor& gapColor)
{
    if (right <= left || bottom <= top)
        return;
    const QRect frame = VisibleFrame(painter, left, top, right, bottom);
    // Dashes on each edge are counted from its top or left end, so edges that meet at the top-left
    // corner start in step.
    DashedLine(painter, frame.left(), frame.top(), 1, 0, frame.width(), color, gapColor);
    DashedLine(painter, frame.left(), frame.bottom(), 1, 0, frame.width(), color, gapColor);
    DashedLine(painter, frame.left(), frame.top(), 0, 1, frame.height(), color, gapColor);
    DashedLine(painter, frame.right(), frame.top(), 0, 1, frame.height(), color, gapColor);
}

}  // namespace rw
