/*
 * Passes enter, leave and mouse events to the owner's handlers, each call run through GuardEvent;
 * an empty handler is skipped.
 */
#include "views/reporting_view.h"

#include "views/error_box.h"

namespace rw {

void TReportingView::enterEvent(QEnterEvent*)
{
    GuardEvent([this] {
        if (OnMouseEnter)
            OnMouseEnter(*this);
    });
}

void TReportingView::leaveEvent(QEvent*)
{
    GuardEvent([this] {
        if (OnMouseLeave)
            OnMouseLeave(*this);
    });
}

void TReportingView::Report(const TMouseHandler& handler, const QMouseEvent& event)
{
    // The same Report serves press, move and release, which differ only in the handler they pass.
    GuardEvent([&] {
        if (handler)
            handler(*this, MouseInfoOf(event));
    });
}

void TReportingView::mousePressEvent(QMouseEvent* event) { Report(OnMouseDown, *event); }
void TReportingView::mouseMoveEvent(QMouseEvent* event) { Report(OnMouseMove, *event); }
void TReportingView::mouseReleaseEvent(QMouseEvent* event) { Report(OnMouseUp, *event); }

}  // namespace rw
