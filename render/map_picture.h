#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "level/map_position.h"
#include "render/raster.h"

namespace rw {

class TPWLevel;
class TPWRoom;
class TRoomPicture;

// The rectangle of map positions, corners included, that holds every room of a level.
struct TMapBounds {
    std::int32_t MinX = 0;
    std::int32_t MinY = 0;
    std::int32_t MaxX = 0;
    std::int32_t MaxY = 0;
    std::int64_t Columns() const { return std::int64_t{MaxX} - MinX + 1; }
    std::int64_t Rows() const { return std::int64_t{MaxY} - MinY + 1; }
};

std::optional<TMapBounds> RoomBounds(const TPWLevel& level);

// A map picture reduces every room picture by a scale that divides both of its sides evenly.
bool IsMapScale(int scale);
inline constexpr int MapScales[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 24, 30, 40, 60, 120};
// Larger pictures are refused: 1 GB of pixels.
inline constexpr std::int64_t MaxMapPicturePixels = 268'435'456;

// The pixels of the map picture of the rooms within `bounds` at a map scale.
struct TMapPictureSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    // Within MaxMapPicturePixels.
    bool Allowed() const;
};
TMapPictureSize MapPictureSize(const TMapBounds& bounds, int scale);

// Averages each scale × scale square of a picture of drawing-surface pixels into one opaque RGBA
// pixel, channel by channel, rounded half up. The result, Width/scale × Height/scale pixels, goes
// to `rgba`, whose rows lie `stride` bytes apart.
void ReducePicture(const TRaster& picture, int scale, std::uint8_t* rgba, std::size_t stride);

// The picture's Paint for `room`, leaving behind no passability mask that the room did not hold
// before: a map draws thousands of rooms, and their masks would outgrow the map many times.
TRaster PaintRoomPassing(TRoomPicture& picture, TPWRoom& room);

// The whole level as one RGBA picture: each room's single picture reduced by the scale, at its
// place within the level's bounds; places without a room are transparent. Only the first room
// at a position shows, as everywhere on the map.
class TLevelMapPicture {
public:
    // Throws TError when the level has no rooms or the picture would exceed MaxMapPicturePixels.
    TLevelMapPicture(TPWLevel& level, int scale);

    const TMapBounds& Bounds() const { return bounds_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t RoomCount() const { return rooms_.size(); }

    // Draws the rooms as `picture` would (set up by the caller for the room alone, its layers
    // as wanted), one row of rooms at a time, top to bottom, and hands each band of
    // Height()/Rows() pixel rows to `band` on the calling thread. `picture` first reads every
    // asset the rooms need; then `jobs` threads draw the rooms, each with a copy of it, while
    // the calling thread hands on the bands in order. Memory: at most jobs + 1 bands and a room
    // picture a thread. Nothing else may change the level meanwhile. The first error of a
    // thread or of `band` stops the others and is thrown here.
    void Render(TRoomPicture& picture, int jobs,
                const std::function<void(const std::uint8_t* rgba, int rows)>& band) const;

private:
    class TBandPipeline;

    TMapBounds bounds_;
    int scale_;
    int width_ = 0;
    int height_ = 0;
    std::vector<TPWRoom*> rooms_;  // the rooms shown, row by row, left to right
};

}  // namespace rw
