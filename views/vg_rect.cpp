/*
 * Paints the rectangle's frame, solid or dashed, in the shape's colour.
 */
#include "views/vg_rect.h"

#include <QPainter>

#include "views/canvas.h"
#include "views/qt_convert.h"

namespace rw {

void TVGRect::DrawShape(QPainter& canvas) const
{
    const QColor color = ToQColor(Color);
    // Sets the painter's brush too and leaves it set afterwards.
    canvas.setBrush(color);
    if (Dashed)
        DashedFrameRect(canvas, Left, Top, Right, Bottom, color, Qt::black);
    else
        FrameRect(canvas, Left, Top, Right, Bottom, color);
}

}  // namespace rw
