#include "views/vg_line.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "views/qt_convert.h"

namespace rw {

namespace {

constexpr std::int64_t MaxWalkedLength = 1 << 16;

// The pixels of a one-pixel line from its start up to, not including, its end point.
QPolygon ThinLinePixels(int x1, int y1, int x2, int y2)
{
    QPolygon pixels;
    const std::int64_t dx = std::abs(std::int64_t{x2} - x1);
    const std::int64_t dy = -std::abs(std::int64_t{y2} - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    std::int64_t error = dx + dy;
    for (int x = x1, y = y1; x != x2 || y != y2;) {
        pixels.append(QPoint(x, y));
        const std::int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
    return pixels;
}

}  // namespace

void TVGLine::DrawShape(QPainter& canvas) const
{
    QPen pen(ToQColor(Color));
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(Width);
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    if (X1 == X2 && Y1 == Y2)
        return;
    // Qt's own thin lines leave out whichever end lies further right or down, not the end point.
    // Far longer lines than any view can show are left to Qt, which clips them cheaply.
    const bool walkable = std::abs(std::int64_t{X2} - X1) <= MaxWalkedLength && std::abs(std::int64_t{Y2} - Y1) <= MaxWalkedLength;
    if (Width <= 1 && walkable) {
        canvas.drawPoints(ThinLinePixels(X1, Y1, X2, Y2));
        return;
    }
    // A wide flat-capped stroke covers the pixel centres from its start up to its end; moving it
    // back along itself by a fraction of a pixel puts the start pixel in and the end pixel out.
    const double length = std::hypot(double(X2) - X1, double(Y2) - Y1);
    const double backX = 0.0625 * (double(X2) - X1) / length;
    const double backY = 0.0625 * (double(Y2) - Y1) / length;
    canvas.drawLine(QPointF(X1 + 0.5 - backX, Y1 + 0.5 - backY), QPointF(X2 + 0.5 - backX, Y2 + 0.5 - backY));
}

}  // namespace rw
