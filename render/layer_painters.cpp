#include "render/layer_painters.h"

#include <algorithm>

#include "analysis/passability.h"
#include "level/object_collection.h"
#include "level/room.h"
#include "level/tileset.h"

namespace rw {

namespace {

constexpr std::uint32_t Transparent = 0;

int Wrap(int value, int size) { return (value % size + size) % size; }

std::uint32_t PassabilityValue(std::uint8_t mask)
{
    constexpr std::uint32_t HalfOpaque = 127u << 24;
    switch (mask) {
    case MaskMarkedSolid:
        return HalfOpaque | ColorRef({0, 255, 0, 0});
    case MaskFilledEmpty:
        return HalfOpaque | ColorRef({255, 207, 0, 0});
    case MaskSolid:
        return HalfOpaque | ColorRef({255, 0, 0, 0});
    default:
        return Transparent;
    }
}

const TPngImage* TilesetPicture(const TPWTileset* tileset)
{
    return tileset && tileset->Image && !tileset->Image->Empty() ? tileset->Image.get() : nullptr;
}

}  // namespace

void PaintBackground(TRaster& buffer, const TRoomArea& area, const TPngImage* gradient)
{
    const bool drawable = gradient && !gradient->Empty();
    for (int y = area.Bounds.Top; y < area.Bounds.Bottom; ++y)
        for (int x = area.Bounds.Left; x < area.Bounds.Right; ++x)
            buffer.Set(x, y,
                       drawable ? ColorRef(gradient->Pixel(Wrap(x - area.Origin.X, gradient->Width()),
                                                           Wrap(y - area.Origin.Y, gradient->Height())))
                                : SurfaceBlack);
}

void PaintTiles(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer)
{
    for (int row = area.Cells.Top; row < area.Cells.Bottom; ++row)
        for (int column = area.Cells.Left; column < area.Cells.Right; ++column) {
            const std::uint8_t tile = room.Data[TileOffset(layer, row * RoomColumns + column)];
            const TPngImage* tileset = TilesetPicture(tile & 0x80 ? room.TilesetRefB : room.TilesetRefA);
            const int sourceX = (tile & 15) * CellSize;
            const int sourceY = (tile >> 4 & 7) * CellSize;
            const int left = area.Origin.X + column * CellSize;
            const int top = area.Origin.Y + row * CellSize;
            for (int k = 0; k < CellSize; ++k)
                for (int l = 0; l < CellSize; ++l)
                    buffer.Set(left + l, top + k,
                               tileset ? LayerValue(tileset->Pixel(sourceX + l, sourceY + k)) : Transparent);
        }
}

void PaintObjects(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer, TPWObjectCollection& objects,
                  const std::string& gameFolder)
{
    for (int row = area.Cells.Top; row < area.Cells.Bottom; ++row)
        for (int column = area.Cells.Left; column < area.Cells.Right; ++column) {
            const int cell = row * RoomColumns + column;
            const std::uint8_t number = room.Data[ObjectOffset(layer, cell)];
            if (number == 0)
                continue;
            TPWObject& object = objects.Get(room.Data[BankOffset(layer, cell)], number);
            object.LoadImage(gameFolder);
            if (!object.Image)
                continue;
            const TPngImage& image = *object.Image;
            const int left = area.Origin.X + column * CellSize;
            const int top = area.Origin.Y + row * CellSize;
            // Only the part of a large picture that falls inside the view.
            const int lastRow = std::min(image.Height(), buffer.Height() - top);
            const int lastColumn = std::min(image.Width(), buffer.Width() - left);
            for (int k = std::max(0, -top); k < lastRow; ++k)
                for (int l = std::max(0, -left); l < lastColumn; ++l)
                    buffer.Set(left + l, top + k, LayerValue(image.Pixel(l, k)));
        }
}

void PaintPassability(TRaster& buffer, const TRoomArea& area, TPWRoom* room)
{
    if (!room) {
        buffer.FillRect(area.Bounds, Transparent);
        return;
    }
    const TPassabilityMask& mask = room->EnsurePassabilityMask();
    for (int y = area.Bounds.Top; y < area.Bounds.Bottom; ++y)
        for (int x = area.Bounds.Left; x < area.Bounds.Right; ++x)
            buffer.Set(x, y, PassabilityValue(mask.At(x - area.Origin.X, y - area.Origin.Y)));
}

}  // namespace rw
