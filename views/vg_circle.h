#pragma once

#include <cstdint>

#include "views/vg_object.h"

namespace rw {

// A circle outline symmetric around its centre pixel. It takes the pen width the painter has,
// so a wider line drawn before it widens its outline too.
class TVGCircle : public TVGObject {
public:
    TVGCircle(std::int32_t x, std::int32_t y, std::int32_t radius, TColorRef color)
        : TVGObject(color), X(x), Y(y), Radius(radius)
    {
    }

    std::int32_t X;
    std::int32_t Y;
    std::int32_t Radius;

private:
    void DrawShape(QPainter& canvas) const override;
};

}  // namespace rw
