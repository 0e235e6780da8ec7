/*
 * Fires the destroy event on destruction and skips hidden shapes when drawing.
 */
#include "views/vg_object.h"

namespace rw {

TVGObject::~TVGObject() { OnDestroy.Fire(*this); }

void TVGObject::Draw(QPainter& canvas) const
{
    if (Visible)
        DrawShape(canvas);
}

}  // namespace rw
