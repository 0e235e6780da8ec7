#pragma once

#include <cstdint>

#include "views/vg_object.h"

namespace rw {

// A frame one pixel wide inside the rectangle; right and bottom are exclusive. The edges are
// kept in the order top, left, bottom, right.
class TVGRect : public TVGObject {
public:
    TVGRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right, TColorRef color)
        : TVGObject(color), Top(top), Left(left), Bottom(bottom), Right(right)
    {
    }

    std::int32_t Top;
    std::int32_t Left;
    std::int32_t Bottom;
    std::int32_t Right;
    // Drawn in dashes of the colour and black, as a selection is.
    bool Dashed = false;

private:
    void DrawShape(QPainter& canvas) const override;
};

}  // namespace rw
