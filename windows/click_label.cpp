/*
 * Passes each mouse press to OnMouseDown, when one is set, inside GuardEvent.
 */
#include "windows/click_label.h"

#include "views/error_box.h"

namespace rw {

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        if (OnMouseDown)
            OnMouseDown(*this, MouseInfoOf(*event));
    });
}

}  // namespace rw
