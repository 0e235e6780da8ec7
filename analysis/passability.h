#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "level/room.h"

namespace rw {

// Mask values besides the tileset's own partial alpha (1..254).
enum TPassability : std::uint8_t {
    MaskPassable = 0,
    MaskMarkedSolid = 64,   // solid, re-marked by bank 12 object 17
    MaskFilledEmpty = 192,  // empty, filled by bank 12 object 5
    MaskSolid = 255,
};

// Which pixels of a room are passable: one byte per pixel of the 600 × 240 room, from the
// alpha of its collision tiles and the shapes of the objects that block or alter passage.
// Pixel (x, y) counts from the room's top-left corner. A tileset that is missing, has no alpha
// channel or is smaller than 16 × 8 tiles counts as passable where its pixels are missing.
class TPassabilityMask {
public:
    explicit TPassabilityMask(const TPWRoom& room);

    std::uint8_t At(int x, int y) const
    {
        assert(x >= 0 && x < RoomWidth && y >= 0 && y < RoomHeight);
        return bytes_[Offset(x, y)];
    }

    // The mask values along one edge of a room, from its start to its end (240 for the left and
    // right edges, 600 for the others), computed into `line` without building the whole mask:
    // all that the wall-swim check needs.
    static void EdgeLine(const TPWRoom& room, TEdge edge, std::vector<std::uint8_t>& line);

private:
    // Column-major: 250 bytes a pixel column, of which the first 240 are its rows.
    static constexpr int ColumnStride = 250;
    static std::size_t Offset(int x, int y) { return static_cast<std::size_t>(x) * ColumnStride + y; }
    std::uint8_t& Pixel(int x, int y) { return bytes_[Offset(x, y)]; }

    std::vector<std::uint8_t> bytes_;
};

// The pixels along the edges of rooms whose mask value is not 0, one bit a pixel, the same as
// EdgeLine gives: made a cell at a time from the bits of each tile's border lines, read once a
// tileset, and pixel by pixel only in the cells where an object alters passage. For the rooms
// of one level, whose tilesets must not change while it is in use.
class TEdgeBits {
public:
    TEdgeBits();
    ~TEdgeBits();
    TEdgeBits(const TEdgeBits&) = delete;
    TEdgeBits& operator=(const TEdgeBits&) = delete;

    // Sets bit p % 64 of words[p / 64] for each such pixel p of the edge, counted from its
    // start; the other bits are left as they are.
    void Read(const TPWRoom& room, TEdge edge, std::uint64_t* words);

private:
    struct TBorders;
    const TBorders& BordersOf(const TPWRoom& room, int sheet);

    std::vector<std::unique_ptr<TBorders>> borders_;  // by tileset number
    std::vector<std::uint8_t> line_;
};

// The room's mask, built and kept with the room when it has none.
const TPassabilityMask& EnsurePassabilityMask(TPWRoom& room);

}  // namespace rw
