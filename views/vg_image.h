#pragma once

#include <QImage>
#include <cstdint>

#include "views/vg_object.h"

namespace rw {

// A picture with a frame one pixel wide around it, its top-left pixel at (Left, Top): what a
// paste will put down, following the pointer.
class TVGImage : public TVGObject {
public:
    explicit TVGImage(TColorRef frameColor) : TVGObject(frameColor) {}

    QImage Picture;
    std::int32_t Left = 0;
    std::int32_t Top = 0;

private:
    void DrawShape(QPainter& canvas) const override;
};

}  // namespace rw
