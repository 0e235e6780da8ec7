/*
 * Draws a small picture of one room for a level's thumbnail. The room is painted the way the room
 * view paints it alone, and that picture is kept only if painting did not throw and every tileset
 * the room's tiles draw from has a readable image. Otherwise flat coloured cells and object marks
 * are drawn instead, and the result is flagged as plain. Either picture is then shrunk or enlarged
 * by area averaging. Footprints works out, for one axis, which source pixels each target pixel
 * covers and how much of each. ResamplePicture applies that across the rows and then down the
 * columns.
 */
#include "render/room_thumbnail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "level/level.h"
#include "level/room.h"
#include "level/tileset.h"
#include "render/room_picture.h"

namespace rw {

namespace {

// Background colour of the plain picture, covering every pixel that no tile colour or object mark
// paints over.
constexpr std::uint32_t PlainSky = 0xA9CBE8;
// One fill colour per tile layer, indexed by layer number; a later layer's colour covers an
// earlier one's in the same cell.
constexpr std::array<std::uint32_t, TileLayerCount> PlainTileColors{0xC6D9BC, 0x9DC28F, 0x7BA86B, 0x6A4529};
constexpr std::uint32_t PlainObjectColor = 0xF0B429;
// Pixels left clear on each side of an object mark, so a mark is a centred square CellSize - 14
// pixels wide.
constexpr int ObjectMarkInset = 7;

// A missing tileset, a missing image and an empty image all count as having no picture.
bool HasPicture(const TPWTileset* tileset) { return tileset && tileset->Image && !tileset->Image->Empty(); }

// Every tile byte below 128 draws from tileset A, the others from B; 0 is the empty cell.
bool TilesetsOfTilesHavePictures(const TPWRoom& room)
{
    // These turn true on the first tile seen from each tileset and then stay true.
    bool usesA = false;
    bool usesB = false;
    // Reads only the first TileLayerCount * RoomCells bytes of Data, which hold the tile layers;
    // object bytes are not scanned.
    for (int offset = 0; offset < TileLayerCount * RoomCells; ++offset) {
        const std::uint8_t tile = room.Data[offset];
        usesA = usesA || (tile != 0 && tile < 0x80);
        usesB = usesB || tile >= 0x80;
    }
    // A tileset is only required if some tile uses it, so a room with no tiles passes. For
    // example, tile 0x21 needs A and tile 0x93 needs B.
    return (!usesA || HasPicture(room.TilesetRefA)) && (!usesB || HasPicture(room.TilesetRefB));
}

// The source pixels a target pixel covers along one axis, and the share of each.
struct TFootprint {
    // Index of the first source pixel that the target pixel overlaps.
    int First = 0;
    // For source pixels First, First+1, and so on, the fraction of the target pixel's span that
    // each one covers; the fractions add up to about 1.
    std::vector<float> Shares;
};

// Splits the source axis into `to` equal spans, each `from / to` wide, and measures each span's
// overlap with whole source pixels. For example, with from 5 and to 2 the step is 2.5, so target 0
// covers sources 0, 1 and 2 with shares 0.4, 0.4 and 0.2. With from 2 and to 4 the step is 0.5, so
// target 1 spans 0.5 to 1.0 and takes all of source 0.
std::vector<TFootprint> Footprints(int from, int to)
{
    const double step = static_cast<double>(from) / to;
    std::vector<TFootprint> footprints(static_cast<std::size_t>(to));
    for (int target = 0; target < to; ++target) {
        const double begin = target * step;
        const double end = begin + step;
        TFootprint& footprint = footprints[static_cast<std::size_t>(target)];
        // The min keeps First inside the source when rounding pushes `begin` up to `from`.
        footprint.First = std::min(from - 1, static_cast<int>(begin));
        // The clamp keeps at least one source pixel per target pixel and never goes past the last
        // source pixel.
        const int last = std::clamp(static_cast<int>(std::ceil(end)) - 1, footprint.First, from - 1);
        for (int source = footprint.First; source <= last; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(begin, static_cast<double>(source));
            // Rounding can make the overlap slightly negative at a span edge; clamping it to zero
            // keeps every share non-negative.
            footprint.Shares.push_back(static_cast<float>(std::max(covered, 0.0) / step));
        }
    }
    return footprints;
}

}  // namespace

// The returned pointer is borrowed from the level's own room list, so the level must outlive it.
TPWRoom* ThumbnailRoom(const TPWLevel& level)
{
    if (TPWRoom* start = level.RoomAt(level.StartXMap, level.StartYMap))
        return start;
    return level.Rooms().empty() ? nullptr : level.Rooms().front().get();
}

TThumbnail RoomThumbnail(TPWRoom& room, int size, TPWObjectCollection& objects)
{
    // Rounds size × RoomHeight / RoomWidth. When that rounds to 0, for example at tiny sizes, the
    // height is forced to 1.
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * RoomHeight / RoomWidth)));
    try {
        // Every step from building the painter to painting sits inside the try, so a failure
        // anywhere falls through to the plain picture.
        TRoomPicture picture(objects);
        // Only this room is painted; neighbouring rooms are left out.
        picture.SetShowNeighbors(false);
        picture.SetRoom(room);
        TRaster drawn = picture.Paint();
        // The room is painted before this check, and when the check fails the painted raster is
        // simply dropped.
        if (TilesetsOfTilesHavePictures(room))
            return {ResamplePicture(drawn, size, height), false};
    } catch (const std::exception&) {
        // Graphics that cannot be read or do not fit in memory leave the plain cells.
    }
    // Reached both after an exception and when a used tileset has no picture; in both cases Plain
    // is true.
    return {ResamplePicture(PlainCellsPicture(room), size, height), true};
}

TRaster PlainCellsPicture(const TPWRoom& room)
{
    // Drawn at the room's full pixel size so that both kinds of thumbnail go through the same
    // resampling.
    TRaster picture(RoomWidth, RoomHeight, PlainSky);
    for (int layer = 0; layer < TileLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (room.Data[TileOffset(layer, cell)] != 0) {
                // Cells are numbered row by row. For example, cell RoomColumns + 2 is column 2 of
                // row 1, with left edge 2 × CellSize and top edge CellSize.
                const int left = cell % RoomColumns * CellSize;
                const int top = cell / RoomColumns * CellSize;
                picture.FillRect({left, top, left + CellSize, top + CellSize}, PlainTileColors[layer]);
            }
    // Object layers are numbered after the tile layers, so they start at TileLayerCount and are
    // addressed through ObjectOffset.
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (room.Data[ObjectOffset(layer, cell)] != 0) {
                // Marks are drawn after every tile layer, so they always sit on top of the tile
                // colours.
                const int left = cell % RoomColumns * CellSize + ObjectMarkInset;
                const int top = cell / RoomColumns * CellSize + ObjectMarkInset;
                const int side = CellSize - 2 * ObjectMarkInset;
                picture.FillRect({left, top, left + side, top + side}, PlainObjectColor);
            }
    return picture;
}

TRaster ResamplePicture(const TRaster& source, int width, int height)
{
    // The image is resampled in two separate passes, one horizontal and one vertical, using these
    // two axis footprints.
    const std::vector<TFootprint> across = Footprints(source.Width(), width);
    const std::vector<TFootprint> down = Footprints(source.Height(), height);
    // Across first, into red, green and blue sums per pixel of each source row.
    std::vector<float> rows(static_cast<std::size_t>(source.Height()) * width * 3);
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            const TFootprint& footprint = across[static_cast<std::size_t>(x)];
            float* sum = &rows[(static_cast<std::size_t>(y) * width + x) * 3];
            for (std::size_t i = 0; i < footprint.Shares.size(); ++i) {
                const std::uint32_t pixel = source.At(footprint.First + static_cast<int>(i), y);
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += footprint.Shares[i] * static_cast<float>(pixel >> (16 - 8 * channel) & 0xFF);
            }
        }
    TRaster target(width, height);
    for (int y = 0; y < height; ++y) {
        const TFootprint& footprint = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            std::array<float, 3> sum{};
            for (std::size_t i = 0; i < footprint.Shares.size(); ++i) {
                // Row First + i of the horizontal pass, at column x, which is the same row a
                // source pixel would have in the vertical direction.
                const float* row = &rows[((footprint.First + i) * width + x) * 3];
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += footprint.Shares[i] * row[channel];
            }
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 3; ++channel)
                pixel |= static_cast<std::uint32_t>(std::clamp(std::lround(sum[channel]), 0L, 255L)) << (16 - 8 * channel);
            target.Row(y)[x] = pixel;
        }
    }
    return target;
}

}  // namespace rw
