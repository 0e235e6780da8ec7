#pragma once

#include <QMouseEvent>
#include <functional>

class QWidget;

namespace rw {

// What a view reports to its owner about one mouse event, in the view's own pixels.
struct TMouseInfo {
    // The button that went down or up; none for a move.
    Qt::MouseButton Button = Qt::NoButton;
    // The buttons held after the event.
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    int X = 0;
    int Y = 0;
};

inline TMouseInfo MouseInfoOf(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    return {event.button(), event.buttons(), event.modifiers(), point.x(), point.y()};
}

using TMouseHandler = std::function<void(QWidget& sender, const TMouseInfo& mouse)>;
using TNotifyHandler = std::function<void(QWidget& sender)>;

}  // namespace rw
