/*
 * Paints the picture at (Left, Top), then frames it one pixel outside on every side.
 */
#include "views/vg_image.h"

#include <QPainter>

#include "views/canvas.h"
#include "views/qt_convert.h"

namespace rw {

void TVGImage::DrawShape(QPainter& canvas) const
{
    canvas.drawImage(Left, Top, Picture);
    // Widened to 64 bits so these sums cannot overflow.
    FrameRect(canvas, std::int64_t{Left} - 1, std::int64_t{Top} - 1, std::int64_t{Left} + Picture.width() + 1,
              std::int64_t{Top} + Picture.height() + 1, ToQColor(Color));
}

}  // namespace rw
