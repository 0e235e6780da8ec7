#pragma once

#include <QWidget>

#include "views/mouse_info.h"

namespace rw {

// A view that draws only and reports its mouse events to its owner, which decides what they do.
class TReportingView : public QWidget {
public:
    using QWidget::QWidget;

    TNotifyHandler OnMouseEnter;
    TNotifyHandler OnMouseLeave;
    TMouseHandler OnMouseDown;
    TMouseHandler OnMouseMove;
    TMouseHandler OnMouseUp;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Report(const TMouseHandler& handler, const QMouseEvent& event);
};

}  // namespace rw
