#pragma once

#include <cstdint>

#include "views/vg_object.h"

namespace rw {

// A straight line with a pen of its own width; its end point is not painted.
class TVGLine : public TVGObject {
public:
    TVGLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColorRef color, std::int32_t width)
        : TVGObject(color), X1(x1), Y1(y1), X2(x2), Y2(y2), Width(width)
    {
    }

    std::int32_t X1;
    std::int32_t Y1;
    std::int32_t X2;
    std::int32_t Y2;
    std::int32_t Width;

private:
    void DrawShape(QPainter& canvas) const override;
};

}  // namespace rw
