/*
 * Fills the data bytes of one room. Terrain goes on tile layer 3, backdrop and scenery on layers 0
 * to 2, and objects on layers addressed by ObjectOffset and BankOffset. SetCollision keeps solid_
 * in step with the collision layer, and Solid and OnFloor read it, so Fill lays terrain before the
 * scenery and objects that test it. FindCell chooses free object cells by random tries followed by
 * a full scan. Every choice draws from the shared TRandom, so calling steps in a different order
 * changes the whole room.
 */
#include "tools/large_level/room_maker.h"

#include <algorithm>
#include <iterator>

#include "tools/demo/tile_layout.h"

namespace rw::large {

namespace {

using demo::TileByte;
using namespace demo;

struct TObjectId {
    std::uint8_t Bank;
    std::uint8_t Object;
};

// Every object that blocks or alters passage, so that a level of a few dozen rooms exercises
// each rule of the passability mask.
constexpr TObjectId ObstacleObjects[] = {
    {1, 1},   {1, 2},   {1, 5},   {1, 7},   {1, 8},   {1, 9},   {1, 11},  {1, 17},  {1, 21},  {1, 24},
    {1, 10},  {1, 12},  {1, 14},  {1, 19},  {1, 22},  {6, 10},  {6, 11},  {6, 12},  {6, 13},  {12, 5},
    {12, 17}, {15, 1},  {15, 2},  {15, 3},  {15, 4},  {15, 6},  {16, 2},  {16, 3},  {16, 4},  {16, 5},
    {16, 6},  {16, 13}, {16, 14}, {16, 7},  {16, 8},  {16, 9},  {16, 10}, {16, 11}, {16, 12}, {16, 15},
    {16, 16},
};

// Scenery objects: flowers, signs, lights, plants, critters and crystals.
constexpr TObjectId DecorationObjects[] = {
    {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {3, 2}, {3, 5}, {5, 1}, {5, 2}, {7, 2}, {8, 1}, {9, 1}, {13, 1}, {13, 2}, {13, 3},
};

// Powerups Run .. Hologram and the four keys.
constexpr std::uint8_t Powerups[] = {3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24};

// Collision tiles live on tile layer 3.
constexpr int CollisionLayer = 3;
// Random tries FindCell makes after its first pick, before scanning cell by cell.
constexpr int Attempts = 12;

}  // namespace

TRoomMaker::TRoomMaker(const TRoomFrame& frame, TRandom& random)
    : frame_(frame), climate_(frame.Climate), random_(random)
{
    struct TLook {
        std::uint8_t TilesetA, TilesetB, Gradient, Music;
    };
    // Looks is indexed by TClimate's integer value, so it needs one entry per climate, in the
    // enum's order.
    static constexpr TLook Looks[] = {{1, 2, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 4}, {3, 4, 4, 2}, {1, 4, 5, 3}};
    const TLook& look = Looks[static_cast<int>(climate_)];
    data_[TilesetA] = look.TilesetA;
    data_[TilesetB] = look.TilesetB;
    // In castle rooms, one in three uses background 0 instead of the look's gradient.
    data_[Background] = climate_ == TClimate::Castle && random_.OneIn(3) ? 0 : look.Gradient;
    data_[Music] = look.Music;
    data_[AtmosA] = static_cast<std::uint8_t>(random_.Below(4));
    data_[AtmosB] = static_cast<std::uint8_t>(random_.Below(3));
}

// Cells outside the room count as open.
bool TRoomMaker::Solid(int column, int row) const
{
    if (column < 0 || column >= RoomColumns || row < 0 || row >= RoomRows)
        return false;
    return solid_[static_cast<std::size_t>(Cell(column, row))];
}

// All collision writes in this file go through here; writing layer 3 directly would leave solid_
// out of step.
void TRoomMaker::SetCollision(int column, int row, std::uint8_t tile)
{
    Tile(CollisionLayer, column, row) = tile;
    solid_[static_cast<std::size_t>(Cell(column, row))] = tile != 0;
}

// Refuses a cell where either the object or the bank byte is set and returns false; callers here
// ignore the result.
bool TRoomMaker::PutObject(int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
{
    const int cell = Cell(column, row);
    if (data_[ObjectOffset(layer, cell)] != 0 || data_[BankOffset(layer, cell)] != 0)
        return false;
    data_[ObjectOffset(layer, cell)] = object;
    data_[BankOffset(layer, cell)] = bank;
    return true;
}

template <typename TWanted>
bool TRoomMaker::FindCell(int layer, TWanted wanted, TCellPlace& place)
{
    const auto fits = [&](int cell) {
        return data_[ObjectOffset(layer, cell)] == 0 && data_[BankOffset(layer, cell)] == 0 &&
               wanted(cell % RoomColumns, cell / RoomColumns);
    };
    // A few random tries, then every cell in turn, so that a rare kind of cell is still found.
    int cell = random_.Below(RoomCells);
    // Thirteen random picks at most, counting the first.
    for (int attempt = 0; attempt < Attempts && !fits(cell); ++attempt)
        cell = random_.Below(RoomCells);
    // Then steps forward with wraparound, up to RoomCells times, so that every cell is checked
    // once; if none fits, place is left untouched.
    for (int step = 0; step < RoomCells && !fits(cell); ++step)
        cell = (cell + 1) % RoomCells;
    if (!fits(cell))
        return false;
    place = {cell % RoomColumns, cell / RoomColumns};
    return true;
}

// Order matters: each step tests solidity or free cells left by the steps before it.
void TRoomMaker::Fill(std::size_t firstRule)
{
    Ground();
    Ceiling();
    Platforms();
    EdgeWall();
    Blocks();
    Scenery();
    Trees();
    Obstacles(firstRule);
    Decoration();
}

// A walk of ground heights from the left edge's to the right edge's, with steps, slopes and
// sometimes a pit that holds water in lagoons.
void TRoomMaker::Ground()
{
    // Sky rooms have no ground.
    if (climate_ == TClimate::Sky)
        return;
    const bool underground = climate_ == TClimate::Underground;
    const bool castle = climate_ == TClimate::Castle;
    int height = frame_.LeftGround;
    int pitStart = -1;
    int pitEnd = -1;
    if (random_.OneIn(3)) {
        // A pit in one room of three, starting at column 2 to 19 and 2 to 4 columns wide;
        // otherwise pitStart and pitEnd are both -1 and no column matches.
        pitStart = random_.Between(2, 19);
        pitEnd = pitStart + random_.Between(2, 4);
    }
    for (int column = 0; column < RoomColumns; ++column) {
        const int before = height;
        const int left = RoomColumns - 1 - column;  // columns after this one
        const int toRight = frame_.RightGround - height;
        // Once the gap to RightGround exceeds the columns still to come minus one, the walk steps
        // toward it; with 2 columns left and a gap of -2, 2 > 1 lowers the height by one. These
        // forced steps end the last column exactly at RightGround.
        if (column > 0 && (toRight > left - 1 || -toRight > left - 1))
            height += toRight > 0 ? 1 : toRight < 0 ? -1 : 0;
        else if (column > 0 && random_.OneIn(5))
            height = std::clamp(height + (random_.OneIn(2) ? 1 : -1), 1, 4);
        const bool pit = column >= pitStart && column < pitEnd;
        for (int row = RoomRows - height; row < RoomRows; ++row) {
            if (pit) {
                // In lagoons a pit's bottom two rows hold water; other pits stay empty.
                if (climate_ == TClimate::Lagoon && row >= RoomRows - 2)
                    SetCollision(column, row, TileByte(row == RoomRows - 2 ? TileWaterTop : TileWater, true));
                continue;
            }
            TTile tile = row == RoomRows - height ? TileGrassTop : TileEarth;
            // A column that rose above the previous one gets a rising slope on its top.
            if (row == RoomRows - height && height > before)
                tile = TileSlopeUp;
            if (underground)
                tile = row == RoomRows - height ? TileRock : TileEarth;
            // Castle ground is all bricks, whatever tile was picked above.
            SetCollision(column, row, castle ? TileByte(TileBricks, true) : TileByte(tile, false));
        }
    }
}

void TRoomMaker::Ceiling()
{
    if (climate_ != TClimate::Underground && climate_ != TClimate::Castle)
        return;
    // The ceiling is one or two rows deep, with the underside tile on its lowest row.
    const int depth = random_.Between(1, 2);
    for (int column = 0; column < RoomColumns; ++column)
        for (int row = 0; row < depth; ++row)
            SetCollision(column, row, TileByte(row + 1 == depth ? TileEarthCeiling : TileEarth, false));
}

void TRoomMaker::Platforms()
{
    const int count = random_.Between(1, 3);
    for (int i = 0; i < count; ++i) {
        // Each platform sits on rows 2 to 6, is 3 to 6 columns long and always fits inside the
        // room.
        const int row = random_.Between(2, 6);
        const int length = random_.Between(3, 6);
        const int start = random_.Between(0, RoomColumns - length);
        for (int column = start; column < start + length; ++column) {
            // Solid cells are kept, so a platform crossing terrain keeps that terrain's tiles and
            // may lose its end caps.
            if (Solid(column, row))
                continue;
            const TTile tile = column == start ? TilePlatformLeft : column + 1 == start + length ? TilePlatformRight : TilePlatform;
            SetCollision(column, row, TileByte(tile, false));
        }
    }
}

// A wall standing right at the left or right edge: where the room beyond is open, the
// wall-swim check has something to find.
void TRoomMaker::EdgeWall()
{
    if (!random_.OneIn(4))
        return;
    const int column = random_.OneIn(2) ? 0 : RoomColumns - 1;
    const int top = random_.Between(0, 5);
    // top is 0 to 5, and bottom lies below it, so the wall is at least two rows tall.
    const int bottom = random_.Between(top + 1, RoomRows - 1);
    const std::uint8_t tile = climate_ == TClimate::Castle ? TileByte(TileBricks, true) : TileByte(TileStone, true);
    for (int row = top; row <= bottom; ++row)
        SetCollision(column, row, tile);
}

// Loose blocks in the sixteen colours, and now and then spikes or a crate on the ground.
void TRoomMaker::Blocks()
{
    const int count = random_.Between(0, 4);
    for (int i = 0; i < count; ++i) {
        const int column = random_.Below(RoomColumns);
        const int row = random_.Between(1, RoomRows - 2);
        if (Solid(column, row))
            continue;
        const int kind = random_.Below(6);
        // By default one of the sixteen coloured blocks; kind 0 becomes spikes only on a floor
        // cell, and kinds 3 to 5 keep the block.
        std::uint8_t tile = TileByte(static_cast<TTile>(TileBlocks + random_.Below(16)), false);
        if (kind == 0 && OnFloor(column, row))
            tile = TileByte(TileSpikes, false);
        else if (kind == 1)
            tile = TileByte(TileCrate, false);
        else if (kind == 2)
            tile = TileByte(static_cast<TTile>(TileLedges + random_.Below(16)), false);
        SetCollision(column, row, tile);
    }
}

void TRoomMaker::Scenery()
{
    for (int row = 0; row < RoomRows; ++row) {
        for (int column = 0; column < RoomColumns; ++column) {
            // Tile layer 0 holds the backdrop.
            std::uint8_t& back = Tile(0, column, row);
            switch (climate_) {
            case TClimate::Sky:
            case TClimate::Surface:
            case TClimate::Lagoon:
                // Clouds only in the top four rows; below them, surface and lagoon rooms get a
                // hill top on row 6 and hill below it.
                if (row < 4 && random_.OneIn(9))
                    back = TileByte(TileCloud, false);
                else if (climate_ != TClimate::Sky && row >= 6)
                    back = TileByte(row == 6 ? TileHillTop : TileHill, false);
                break;
            case TClimate::Underground: back = TileByte(TileBackEarth, false); break;
            case TClimate::Castle:
                if (row >= 2 && row < 8)
                    back = TileByte(TileBackBricks, true);
                break;
            }
            if (!OnFloor(column, row))
                continue;
            // On a floor cell, each foreground item has one chance in eight, tall grass two; a
            // zero result clears that layer's tile.
            const int pick = random_.Below(8);
            if (climate_ == TClimate::Underground || climate_ == TClimate::Castle)
                Tile(2, column, row) = pick == 0 ? TileByte(TileTorch, false) : pick == 1 ? TileByte(TileMushroom, false) : 0;
            else
                Tile(1, column, row) = pick < 2 ? TileByte(TileTallGrass, false) : pick == 2 ? TileByte(TileFlowers, false) : 0;
        }
    }
    // At most one stalactite per column: each open cell under a solid one gets a 1-in-3 chance,
    // and the first success ends that column.
    if (climate_ == TClimate::Underground)
        for (int column = 0; column < RoomColumns; ++column)
            for (int row = 1; row < RoomRows; ++row)
                if (Solid(column, row - 1) && !Solid(column, row) && random_.OneIn(3)) {
                    Tile(1, column, row) = TileByte(TileStalactite, false);
                    break;
                }
    // Banners hang on row 2 at columns 3, 9, 15 and so on.
    if (climate_ == TClimate::Castle)
        for (int column = 3; column < RoomColumns; column += 6)
            Tile(1, column, 2) = TileByte(TileBanner, false);
}

// Trees on open ground and a ladder up to a platform.
void TRoomMaker::Trees()
{
    if (climate_ == TClimate::Surface || climate_ == TClimate::Lagoon) {
        TCellPlace root{};
        const int trees = random_.Between(0, 2);
        for (int i = 0; i < trees; ++i) {
            // The root must be a floor cell on row 4 or lower with object layer 4 free there; the
            // tree's tiles go on tile layer 1.
            if (!FindCell(4, [this](int column, int row) { return OnFloor(column, row) && row >= 4; }, root))
                continue;
            // Up to three trunk tiles, stopping at anything solid.
            for (int row = root.Row; row > root.Row - 3 && !Solid(root.Column, row); --row)
                Tile(1, root.Column, row) = TileByte(TileTrunk, false);
            // The crown is three tiles wide on the row above the trunk, clipped to the room's
            // sides.
            for (int column = root.Column - 1; column <= root.Column + 1; ++column)
                if (column >= 0 && column < RoomColumns && !Solid(column, root.Row - 3))
                    Tile(1, column, root.Row - 3) = TileByte(TileCrown, false);
        }
    }
    const int column = random_.Below(RoomColumns);
    int row = 0;
    // Finds the first solid cell from the top of a random column.
    while (row < RoomRows && !Solid(column, row))
        ++row;
    // The 1-in-3 draw happens only when that cell is below row 0, so an empty or top-solid column
    // uses one fewer draw.
    if (row < RoomRows && row > 0 && random_.OneIn(3))
        for (int up = row - 1; up >= 0 && !Solid(column, up); --up)
            Tile(2, column, up) = TileByte(climate_ == TClimate::Underground ? TileVine : TileLadder, false);
}

void TRoomMaker::Obstacles(std::size_t firstRule)
{
    // Three to eight obstacles per room.
    const int count = random_.Between(3, 8);
    constexpr std::size_t RuleCount = std::size(ObstacleObjects);
    for (int i = 0; i < count; ++i) {
        // Rules follow one another from firstRule and wrap around the list; with firstRule 40, the
        // first three are the last entry, then entries 0 and 1.
        const TObjectId id = ObstacleObjects[(firstRule + static_cast<std::size_t>(i)) % RuleCount];
        // Each obstacle goes on object layer 4 to 7.
        const int layer = random_.Between(4, 7);
        TCellPlace place{};
        // The conditional rules of bank 12 only show over what they alter.
        const bool found =
            id.Bank == 12 && id.Object == 17 ? FindCell(layer, [this](int c, int r) { return Solid(c, r); }, place)
            : id.Bank == 12                  ? FindCell(layer, [this](int c, int r) { return !Solid(c, r); }, place)
                                             : FindCell(layer, [this](int c, int r) { return !Solid(c, r) && r > 0; }, place);
        // A rule with no fitting cell is skipped.
        if (found)
            PutObject(layer, place.Column, place.Row, id.Bank, id.Object);
    }
}

void TRoomMaker::Decoration()
{
    const int count = random_.Between(2, 6);
    TCellPlace place{};
    for (int i = 0; i < count; ++i) {
        const TObjectId id = DecorationObjects[random_.Below(static_cast<int>(std::size(DecorationObjects)))];
        // Decorations go on object layer 4 or 5, on floor cells only.
        const int layer = random_.Between(4, 5);
        if (FindCell(layer, [this](int c, int r) { return OnFloor(c, r); }, place))
            PutObject(layer, place.Column, place.Row, id.Bank, id.Object);
    }
    // One room in twelve gets a powerup from bank 0 in any open cell of layer 6.
    if (random_.OneIn(12) && FindCell(6, [this](int c, int r) { return !Solid(c, r); }, place))
        PutObject(6, place.Column, place.Row, 0, Powerups[random_.Below(static_cast<int>(std::size(Powerups)))]);
}

TCellPlace TRoomMaker::PlaceLinkObject(std::uint8_t object)
{
    constexpr int Layer = 6;
    TCellPlace place{};
    // Prefers a free floor cell on layer 6 and falls back to any free cell; Links uses the
    // returned place as a landing row.
    if (!FindCell(Layer, [this](int c, int r) { return OnFloor(c, r); }, place))
        FindCell(Layer, [](int, int) { return true; }, place);
    PutObject(Layer, place.Column, place.Row, 0, object);
    return place;
}

}  // namespace rw::large
