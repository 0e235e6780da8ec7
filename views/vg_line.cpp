#include "views/vg_line.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "render/raster.h"
#include "views/qt_convert.h"

namespace rw {

void TVGLine::DrawShape(QPainter& canvas) const
{
    QPen pen(ToQColor(Color));
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(Width);
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    if (X1 == X2 && Y1 == Y2)
        return;
    // Qt's own thin lines leave out whichever end lies further right or down, not the end point,
    // so thin lines light the same pixels as the room picture's lines.
    if (Width <= 1) {
        const QRect visible =
            canvas.transform().inverted().mapRect(QRect(0, 0, canvas.device()->width(), canvas.device()->height()));
        QPolygon pixels;
        for (const auto& [x, y] : LinePixels(X1, Y1, X2, Y2, {visible.left(), visible.top(), visible.right() + 1, visible.bottom() + 1}))
            pixels.append(QPoint(x, y));
        canvas.drawPoints(pixels);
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
