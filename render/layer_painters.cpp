/*
 * Paints the room picture's layer buffers: a repeating gradient background, tile and object layers
 * taken from the room's data, and a passability overlay. Pixels are copied as layer values, which
 * are colour references with the opacity in the top byte. ReadLayerValues does the copying and
 * turns any part of a row outside the source image into transparent pixels, and DrawImage clips a
 * target rectangle to the buffer and feeds it to ReadLayerValues row by row. Positions come from
 * the area: its Origin is the pixel of the room's top-left corner in the buffer, and its Cells
 * give the range of cells to paint.
 */
#include "render/layer_painters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "analysis/passability.h"
#include "level/object_collection.h"
#include "level/room.h"
#include "level/tileset.h"

namespace rw {

namespace {

constexpr std::uint32_t Transparent = 0;

// The result lies in 0 to size - 1 even for negative values: Wrap(-3, 10) is 7.
int Wrap(int value, int size) { return (value % size + size) % size; }

std::uint32_t PassabilityValue(std::uint8_t mask)
{
    // An opacity of 127 out of 255, about half.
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

// No tileset, no image or an empty image all give null, which DrawImage paints transparent.
const TPngImage* TilesetPicture(const TPWTileset* tileset)
{
    return tileset && tileset->Image && !tileset->Image->Empty() ? tileset->Image.get() : nullptr;
}

// The layer values of `count` pixels of the image's row y from column x on, transparent outside
// the image.
void ReadLayerValues(const TPngImage& image, int x, int y, int count, std::uint32_t* out)
{
    if (y < 0 || y >= image.Height()) {
        std::fill_n(out, count, Transparent);
        return;
    }
    // first and end bound the columns that lie inside the image: for an image 5 wide, with x = -3
    // and count 10, first is 3 and end is 8, so out[3..7] take columns 0 to 4 and the rest stay
    // transparent.
    const int first = std::clamp(-x, 0, count);
    const int end = std::clamp(image.Width() - x, first, count);
    std::fill_n(out, first, Transparent);
    const std::uint8_t* rgba = image.Pixels().data() + (static_cast<std::size_t>(y) * image.Width() + x + first) * 4;
    // A whole run is copied in one piece here; on other byte orders each pixel is assembled on its
    // own.
    if constexpr (std::endian::native == std::endian::little) {
        // A layer value is the pixel's four bytes read as one little-endian number.
        static_assert(LayerValue({1, 2, 3, 4}) == 0x04030201);
        std::memcpy(out + first, rgba, static_cast<std::size_t>(end - first) * 4);
    } else {
        for (int i = first; i < end; ++i, rgba += 4)
            out[i] = LayerValue({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    std::fill_n(out + end, count - end, Transparent);
}

// The image from (sourceX, sourceY) on over `target`, as far as the buffer reaches; no image
// paints the target transparent.
void DrawImage(TRaster& buffer, TRect target, const TPngImage* image, int sourceX, int sourceY)
{
    // The source position moves with the clipping: if the target starts 4 pixels left of the
    // buffer, reading starts at sourceX + 4.
    const TRect inside = buffer.Clip(target);
    const int count = inside.Right - inside.Left;
    if (count <= 0)
        return;
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        std::uint32_t* out = buffer.Row(y) + inside.Left;
        if (image)
            ReadLayerValues(*image, sourceX + inside.Left - target.Left, sourceY + y - target.Top, count, out);
        else
            std::fill_n(out, count, Transparent);
    }
}

}  // namespace

void PaintBackground(TRaster& buffer, const TRoomArea& area, const TPngImage* gradient)
{
    const TRect inside = buffer.Clip(area.Bounds);
    if (!gradient || gradient->Empty()) {
        buffer.FillRect(inside, SurfaceBlack);
        return;
    }
    const int width = gradient->Width();
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        const int row = Wrap(y - area.Origin.Y, gradient->Height());
        // The gradient's row again and again, starting where the room's column 0 lies. Only
        // the pixels that show are read: a gradient may be far wider than the room.
        std::uint32_t* out = buffer.Row(y);
        // Example: for a gradient 100 wide, with inside.Left 250 pixels right of the room's column
        // 0, reading starts at source column 50 for 50 pixels, then continues in runs of up to 100
        // from column 0.
        int source = Wrap(inside.Left - area.Origin.X, width);
        for (int x = inside.Left; x < inside.Right;) {
            const int run = std::min(width - source, inside.Right - x);
            ReadLayerValues(*gradient, source, row, run, out + x);
            x += run;
            source = 0;
        }
        for (int x = inside.Left; x < inside.Right; ++x)
            out[x] &= 0xFFFFFF;  // colour references only
    }
}

void PaintTiles(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer)
{
    for (int row = area.Cells.Top; row < area.Cells.Bottom; ++row)
        for (int column = area.Cells.Left; column < area.Cells.Right; ++column) {
            // The tile byte packs its source: bit 7 picks tileset B over A, bits 0 to 3 give the
            // column and bits 4 to 6 the row within it, so 0x93 is column 3, row 1 of tileset B.
            const std::uint8_t tile = room.Data[TileOffset(layer, row * RoomColumns + column)];
            const int left = area.Origin.X + column * CellSize;
            const int top = area.Origin.Y + row * CellSize;
            DrawImage(buffer, {left, top, left + CellSize, top + CellSize},
                      TilesetPicture(tile & 0x80 ? room.TilesetRefB : room.TilesetRefA), (tile & 15) * CellSize,
                      (tile >> 4 & 7) * CellSize);
        }
}

bool PaintObjects(TRaster& buffer, const TRoomArea& area, const TPWRoom& room, int layer, TPWObjectCollection& objects,
                  const std::string& gameFolder)
{
    bool drawn = false;
    for (int row = area.Cells.Top; row < area.Cells.Bottom; ++row)
        for (int column = area.Cells.Left; column < area.Cells.Right; ++column) {
            const int cell = row * RoomColumns + column;
            const std::uint8_t number = room.Data[ObjectOffset(layer, cell)];
            // Object number 0 leaves the cell empty; otherwise the bank stored for the same cell,
            // together with the number, picks the object from the collection.
            if (number == 0)
                continue;
            TPWObject& object = objects.Get(room.Data[BankOffset(layer, cell)], number);
            // LoadImage is called for each occupied cell before the check for a picture, and a
            // cell whose object has no image is skipped.
            object.LoadImage(gameFolder);
            if (!object.Image)
                continue;
            const int left = area.Origin.X + column * CellSize;
            const int top = area.Origin.Y + row * CellSize;
            // Drawn from the cell's top-left corner at the image's own size, so a large object
            // covers neighbouring cells, and later cells in row order paint over it.
            DrawImage(buffer, {left, top, left + object.Image->Width(), top + object.Image->Height()},
                      object.Image.get(), 0, 0);
            drawn = true;
        }
    return drawn;
}

void PaintPassability(TRaster& buffer, const TRoomArea& area, TPWRoom* room)
{
    if (!room) {
        // Without a room the whole area is cleared, clipped by FillRect.
        buffer.FillRect(area.Bounds, Transparent);
        return;
    }
    // Holds one value for each possible mask byte, so the pixel loop below is a table lookup.
    std::array<std::uint32_t, 256> values{};
    for (std::size_t mask = 0; mask < values.size(); ++mask)
        values[mask] = PassabilityValue(static_cast<std::uint8_t>(mask));
    // The mask is addressed in room pixels, so the origin is subtracted from each buffer pixel.
    const TPassabilityMask& mask = EnsurePassabilityMask(*room);
    const TRect inside = buffer.Clip(area.Bounds);
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        std::uint32_t* out = buffer.Row(y);
        for (int x = inside.Left; x < inside.Right; ++x)
            out[x] = values[mask.At(x - area.Origin.X, y - area.Origin.Y)];
    }
}

}  // namespace rw
