#pragma once

#include <QLabel>

#include "views/mouse_info.h"

namespace rw {

// A label that reports presses on it, as the tileset labels are.
class TClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    TMouseHandler OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace rw
