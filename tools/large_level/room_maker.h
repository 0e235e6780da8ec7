#pragma once

#include <array>
#include <cstdint>

#include "level/room.h"
#include "tools/large_level/random.h"

namespace rw::large {

// The look of a stretch of the world: which of the demo game's tilesets (0-4) and gradients
// (0-5) its rooms use, and how their ground and scenery are laid out.
enum class TClimate { Surface, Sky, Castle, Underground, Lagoon };

struct TCellPlace {
    int Column;
    int Row;
};

// Where a room stands: its climate and how many rows of ground meet its left and right edges,
// so that ground runs on into the rooms beside it.
struct TRoomFrame {
    TClimate Climate;
    int LeftGround;   // 1..4
    int RightGround;  // 1..4
};

// Draws one room record the way an author fills a room: ground with steps, pits and water,
// platforms, walls at the edges, scenery in the background layers, obstacles with every
// passability rule and decoration in the object layers. Every choice comes from `random`.
class TRoomMaker {
public:
    TRoomMaker(const TRoomFrame& frame, TRandom& random);

    // `firstRule` picks where in the list of passability rules this room's obstacles start,
    // so that a run of rooms covers them all.
    void Fill(std::size_t firstRule);
    // Puts a bank 0 object (a shift or the warp object) on open ground; returns its cell.
    TCellPlace PlaceLinkObject(std::uint8_t object);

    const TRoomData& Data() const { return data_; }

private:
    static int Cell(int column, int row) { return row * RoomColumns + column; }
    bool Solid(int column, int row) const;
    bool OnFloor(int column, int row) const { return !Solid(column, row) && Solid(column, row + 1); }
    std::uint8_t& Tile(int layer, int column, int row) { return data_[TileOffset(layer, Cell(column, row))]; }
    void SetCollision(int column, int row, std::uint8_t tile);
    bool PutObject(int layer, int column, int row, std::uint8_t bank, std::uint8_t object);
    // A random cell whose place in `layer` is free and that satisfies `wanted`.
    template <typename TWanted>
    bool FindCell(int layer, TWanted wanted, TCellPlace& place);

    void Ground();
    void Ceiling();
    void Platforms();
    void EdgeWall();
    void Blocks();
    void Scenery();
    void Trees();
    void Obstacles(std::size_t firstRule);
    void Decoration();

    TRoomFrame frame_;
    TClimate climate_;
    TRandom& random_;
    TRoomData data_{};
    std::array<bool, RoomCells> solid_{};
};

}  // namespace rw::large
