#include "views/vg_circle.h"

#include <QPainter>

#include "views/qt_convert.h"

namespace rw {

void TVGCircle::DrawShape(QPainter& canvas) const
{
    QPen pen = canvas.pen();
    pen.setColor(ToQColor(Color));
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    // Qt puts a one-pixel pen on pixel corners and a wider one on pixel centres; either way the
    // outline spans X - Radius to X + Radius.
    const double centreOffset = pen.width() <= 1 ? 0.0 : 0.5;
    canvas.drawEllipse(QPointF(X + centreOffset, Y + centreOffset), Radius, Radius);
}

}  // namespace rw
