/*
 * Supplies the pieces of a map picture: the bounds of the level's room positions, the picture's
 * size at a scale and its limit, and the averaging that shrinks a room picture to its block on the
 * map. The constructor checks the scale, the rooms and the size in turn, then fixes the rooms to
 * draw in row order. PaintRoomPassing wraps each room's painting so that a passability mask made
 * only for that painting is discarded again.
 */
#include "render/map_picture.h"

#include <algorithm>
#include <cstring>

#include "app/error.h"
#include "level/level.h"
#include "render/room_picture.h"

namespace rw {

std::optional<TMapBounds> RoomBounds(const TPWLevel& level)
{
    const auto& positions = level.RoomPositions();
    if (positions.empty())
        return std::nullopt;
    // Seeded with the first position, so negative coordinates need no special starting value.
    TMapBounds bounds{positions.front().X, positions.front().Y, positions.front().X, positions.front().Y};
    for (const TMapPosition& p : positions) {
        bounds.MinX = std::min(bounds.MinX, p.X);
        bounds.MinY = std::min(bounds.MinY, p.Y);
        bounds.MaxX = std::max(bounds.MaxX, p.X);
        bounds.MaxY = std::max(bounds.MaxY, p.Y);
    }
    return bounds;
}

// Once both sides pass, each is at most 2^28, so their product fits easily in 64 bits.
bool TMapPictureSize::Allowed() const
{
    // The sides first: on a sparse map their product alone could overflow.
    return Width <= MaxMapPicturePixels && Height <= MaxMapPicturePixels && Width * Height <= MaxMapPicturePixels;
}

TMapPictureSize MapPictureSize(const TMapBounds& bounds, int scale)
{
    // Each room becomes a block of RoomWidth/scale by RoomHeight/scale pixels, and the 64-bit
    // Columns and Rows keep a wide map from overflowing here.
    return {bounds.Columns() * (RoomWidth / scale), bounds.Rows() * (RoomHeight / scale)};
}

bool IsMapScale(int scale) { return std::ranges::find(MapScales, scale) != std::end(MapScales); }

void ReducePicture(const TRaster& picture, int scale, std::uint8_t* rgba, std::size_t stride)
{
    const int width = picture.Width() / scale;
    const int height = picture.Height() / scale;
    // The sums stay small: at scale 120 one channel totals at most 255 × 14 400, well within 32
    // bits.
    const std::uint32_t area = static_cast<std::uint32_t>(scale * scale);
    const std::size_t rowPixels = static_cast<std::size_t>(picture.Width());
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* square = picture.Pixels().data() + static_cast<std::size_t>(y) * scale * rowPixels;
        std::uint8_t* out = rgba + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x, square += scale, out += 4) {
            // Each channel summed in a register of its own, a square at a time.
            std::uint32_t red = 0;
            std::uint32_t green = 0;
            std::uint32_t blue = 0;
            for (int row = 0; row < scale; ++row) {
                const std::uint32_t* pixel = square + row * rowPixels;
                for (int i = 0; i < scale; ++i) {
                    // Bits 16 to 23 are read as red and the low byte as blue, the order of a
                    // drawing-surface pixel, and they are written out as R, G, B, A.
                    red += pixel[i] >> 16 & 0xFF;
                    green += pixel[i] >> 8 & 0xFF;
                    blue += pixel[i] & 0xFF;
                }
            }
            // Adding half the area rounds halves up: at scale 2, a red sum of 10 gives (10 + 2) /
            // 4 = 3.
            out[0] = static_cast<std::uint8_t>((red + area / 2) / area);
            out[1] = static_cast<std::uint8_t>((green + area / 2) / area);
            out[2] = static_cast<std::uint8_t>((blue + area / 2) / area);
            out[3] = 255;
        }
    }
}

TRaster PaintRoomPassing(TRoomPicture& picture, TPWRoom& room)
{
    // Only a mask that this painting creates is discarded; a mask the room held before stays.
    const bool hadMask = room.PassabilityMask() != nullptr;
    picture.SetRoom(room);
    TRaster painted = picture.Paint();
    if (!hadMask)
        room.DiscardPassabilityMask();
    return painted;
}

TLevelMapPicture::TLevelMapPicture(TPWLevel& level, int scale) : scale_(scale)
{
    if (!IsMapScale(scale))
        throw TError("A map scale must divide 120, not " + std::to_string(scale));
    const auto bounds = RoomBounds(level);
    if (!bounds)
        throw TError("The level has no rooms to draw");
    bounds_ = *bounds;
    const TMapPictureSize size = MapPictureSize(bounds_, scale);
    if (!size.Allowed())
        throw TError("The map picture would be " + std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                     " pixels, more than the " + std::to_string(MaxMapPicturePixels) +
                     " allowed; choose a larger --scale");
    width_ = static_cast<int>(size.Width);
    height_ = static_cast<int>(size.Height);
    // Only the room that RoomAt returns for its position is kept, so other rooms at the same
    // position are left out.
    for (const auto& room : level.Rooms())
        if (level.RoomAt(room->X(), room->Y()) == room.get())
            rooms_.push_back(room.get());
    // Sorting by row, then by column, gives the row-major order in which Render's bands take their
    // rooms.
    std::ranges::sort(rooms_, [](const TPWRoom* a, const TPWRoom* b) {
        return a->Y() != b->Y() ? a->Y() < b->Y() : a->X() < b->X();
    });
}

}  // namespace rw
