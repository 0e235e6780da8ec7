#pragma once

#include <cstdint>
#include <string>

#include "app/color_ref.h"
#include "level/png_image.h"
#include "render/raster.h"
#include "render/room_layout.h"

namespace rw {

class TPWObjectCollection;

// The layer buffers of the room picture hold colour references (red in the low byte, then green,
// then blue) with the opacity in the top byte; the background buffer's top byte is unused.
constexpr TColorRef ColorRef(TRgba pixel) { return RgbColor(pixel.R, pixel.G, pixel.B); }
constexpr std::uint32_t LayerValue(TRgba pixel) { return static_cast<std::uint32_t>(pixel.A) << 24 | ColorRef(pixel); }

// The painters of one area of one buffer. Each writes only where the area's room shows, except
// objects, which keep their own size and may reach beyond their cell and area.

// The gradient repeats over the room from its top-left corner; no gradient paints black.
void PaintBackground(TRaster& buffer, const TRoomArea& area, const TPngImage* gradient);
// Each cell of the area is written whole, transparent pixels included; a tile whose tileset
// has no picture is transparent.
void PaintTiles(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer);
// Objects without a picture are left out. Returns whether any object was drawn.
bool PaintObjects(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer, TPWObjectCollection& objects,
                  const std::string& gameFolder);
// Half-transparent red, orange and green over solid, filled and re-marked pixels; none
// means no room, which is transparent.
void PaintPassability(TRaster& buffer, const TRoomArea& area, TPWRoom* room);

}  // namespace rw
