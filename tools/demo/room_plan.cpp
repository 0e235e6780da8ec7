/*
 * Turns a TRoomPlan's text rows into a TRoomData record. The builder copies the tileset, gradient
 * and music bytes. Build then maps every character through PlaceSymbol onto the collision,
 * background and object layers, and throws TError on a wrong row length or an unknown symbol.
 * Dress runs only after all symbols are placed and fills only cells that are still empty, so
 * scenery never covers planned tiles.
 */
#include "tools/demo/room_plan.h"

#include <string>

#include "app/error.h"
#include "level/level.h"
#include "tools/demo/texture.h"
#include "tools/demo/tile_layout.h"

namespace rw::demo {

namespace {

// Collision tiles (layer 3). Ground '#', platforms '=' and water '~' take the tile that fits
// their neighbours (Ground, Platform and PlaceSymbol below).
struct TTileSymbol {
    // FromB sets bit 7 of the tile byte through TileByte, which takes the tile from tileset B
    // instead of A.
    char Symbol;
    TTile Tile;
    bool FromB;
};
constexpr TTileSymbol CollisionSymbols[] = {
    {'/', TileSlopeUp, false},    {'\\', TileSlopeDown, false}, {'R', TileRock, false},     {'K', TileCrate, false},
    {'-', TileBridge, false},     {'^', TileSpikes, false},     {'S', TileStone, true},     {'B', TileBricks, true},
    {'x', TileBricks, true},      {'M', TileMetal, true},       {'_', TileStoneLedge, true}, {'%', TileLattice, true},
    {'|', TileGrate, true},
};

// Background tiles in front of the scenery.
struct TBackgroundSymbol {
    char Symbol;
    int Layer;
    TTile Tile;
};
constexpr TBackgroundSymbol BackgroundSymbols[] = {
    {'H', 2, TileLadder}, {'T', 1, TileTrunk}, {'O', 1, TileCrown}, {'*', 1, TileBush}, {'V', 1, TileVine},
};

// Objects; a symbol with Variants > 1 takes one of that many consecutive objects by its place.
struct TObjectSymbol {
    char Symbol;
    int Layer;
    std::uint8_t Bank;
    std::uint8_t Object;
    int Variants = 1;
};
// A symbol may also appear in another table. 'x' is listed in CollisionSymbols too, so it writes
// bricks on layer 3 and an object on layer 7 in the same cell.
constexpr TObjectSymbol ObjectSymbols[] = {
    {'a', 6, 0, 14},  {'b', 6, 0, 15},  {'c', 6, 0, 16},     // shift portals A, B, C
    {'w', 6, 0, 20},                                         // warp
    {'1', 6, 0, 3},   {'2', 6, 0, 4},   {'3', 6, 0, 5},   {'4', 6, 0, 6},
    {'5', 6, 0, 7},   {'6', 6, 0, 8},   {'7', 6, 0, 9},   {'8', 6, 0, 10},  // powerups Run .. Hologram
    {'r', 6, 0, 21},  {'y', 6, 0, 22},  {'u', 6, 0, 23},  {'p', 6, 0, 24},  // keys
    {'x', 7, 12, 17},                                        // marks the brick under it
    {'z', 7, 12, 5},                                         // fills the open cell
    {'k', 6, 1, 7},   {'n', 6, 1, 1},   {'s', 6, 15, 1},     // crate, hay bale, steel block
    {'q', 6, 16, 7},  {'i', 6, 16, 8},  {'d', 6, 16, 15}, {'j', 6, 16, 16},  // girders and ramps
    {'f', 4, 2, 1, 5},                                       // flowers
    {'>', 5, 3, 1},   {'<', 5, 3, 2},   {'!', 5, 3, 5},      // signs
    {'t', 5, 5, 1},   {'l', 5, 5, 2},   {'m', 4, 9, 1},   {'g', 6, 7, 2},
    {'e', 7, 8, 1},   {'o', 5, 13, 1, 3},                    // bird, crystals
};

// Solid here means ground, both slopes, stone, bricks, rock, crate, metal and 'x'. Platforms,
// bridges, ledges and water are not solid, so ground under a platform still grows grass.
bool IsSolidSymbol(char symbol)
{
    return std::string_view("#/\\SBRKMx").find(symbol) != std::string_view::npos;
}

// Grass grows only under open air, not under water.
bool IsAir(char symbol) { return !IsSolidSymbol(symbol) && symbol != '~'; }

class TRoomBuilder {
public:
    explicit TRoomBuilder(const TRoomPlan& plan) : plan_(plan)
    {
        data_[TilesetA] = plan.TilesetA;
        data_[TilesetB] = plan.TilesetB;
        data_[Background] = plan.Gradient;
        data_[Music] = plan.Music;
    }

    TRoomData Build()
    {
        for (int row = 0; row < RoomRows; ++row) {
            if (plan_.Rows[row].size() != RoomColumns)
                Fail("row " + std::to_string(row) + " is not " + std::to_string(RoomColumns) + " characters long");
            for (int column = 0; column < RoomColumns; ++column)
                PlaceSymbol(column, row);
        }
        Dress();
        return data_;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw TError("Demo room " + std::to_string(plan_.X) + "," + std::to_string(plan_.Y) + ": " + what);
    }

    // Outside the room counts as solid ground, so ground reaching an edge runs on.
    char At(int column, int row) const
    {
        // Example: '#' on the bottom row sees '#' below and becomes TileEarth, not
        // TileEarthCeiling. '#' on the top row has no air above it and gets no grass.
        if (column < 0 || row < 0 || column >= RoomColumns || row >= RoomRows)
            return '#';
        return plan_.Rows[row][column];
    }
    bool Open(int column, int row) const { return !IsSolidSymbol(At(column, row)); }

    static int Cell(int column, int row) { return row * RoomColumns + column; }

    std::uint8_t& Tile(int layer, int column, int row) { return data_[TileOffset(layer, Cell(column, row))]; }

    void SetTile(int layer, int column, int row, TTile tile, bool fromB) { Tile(layer, column, row) = TileByte(tile, fromB); }

    void SetObject(int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
    {
        data_[ObjectOffset(layer, Cell(column, row))] = object;
        data_[BankOffset(layer, Cell(column, row))] = bank;
    }

    // Air above picks a grass tile. Air to the left wins, then air to the right, else a plain top,
    // so a one-wide column of '#' under air becomes GrassLeft. Covered ground becomes the ceiling
    // tile when the cell below is open.
    TTile Ground(int column, int row) const
    {
        if (IsAir(At(column, row - 1))) {
            if (IsAir(At(column - 1, row)))
                return TileGrassLeft;
            return IsAir(At(column + 1, row)) ? TileGrassRight : TileGrassTop;
        }
        return Open(column, row + 1) ? TileEarthCeiling : TileEarth;
    }

    // A run of '=' gets a left end, middle pieces and a right end. A lone '=' fails the left test
    // first and becomes TilePlatformLeft.
    TTile Platform(int column, int row) const
    {
        if (column == 0 || At(column - 1, row) != '=')
            return TilePlatformLeft;
        return column == RoomColumns - 1 || At(column + 1, row) != '=' ? TilePlatformRight : TilePlatform;
    }

    void PlaceSymbol(int column, int row)
    {
        const char symbol = At(column, row);
        // '.' is accepted and places nothing. Every table is still scanned in full, and each match
        // writes its own layer.
        bool known = symbol == '.';
        if (symbol == '#') {
            SetTile(3, column, row, Ground(column, row), false);
            known = true;
        } else if (symbol == '=') {
            SetTile(3, column, row, Platform(column, row), false);
            known = true;
        } else if (symbol == '~') {
            // Water with no water directly above it, or on the top row, draws the surface tile.
            // All water comes from tileset B.
            SetTile(3, column, row, row > 0 && At(column, row - 1) == '~' ? TileWater : TileWaterTop, true);
            known = true;
        }
        for (const TTileSymbol& tile : CollisionSymbols)
            if (tile.Symbol == symbol) {
                SetTile(3, column, row, tile.Tile, tile.FromB);
                known = true;
            }
        for (const TBackgroundSymbol& background : BackgroundSymbols)
            if (background.Symbol == symbol) {
                SetTile(background.Layer, column, row, background.Tile, false);
                known = true;
            }
        for (const TObjectSymbol& object : ObjectSymbols)
            if (object.Symbol == symbol) {
                // Spreads variants by position. 'f' at column 4, row 8 gives (28 + 24) % 5 = 2, so
                // object 3; 'o' at column 10, row 2 gives 76 % 3 = 1, so object 2.
                const int variant = (column * 7 + row * 3) % object.Variants;
                SetObject(object.Layer, column, row, object.Bank, static_cast<std::uint8_t>(object.Object + variant));
                known = true;
            }
        if (!known)
            Fail(std::string("unknown symbol '") + symbol + "' in column " + std::to_string(column) + ", row " +
                 std::to_string(row));
    }

    // Offsets by 25 columns per room X and 10 rows per room Y, the room's size. The noise is
    // therefore taken in level coordinates, and patterns run on across neighbouring rooms.
    int Noise(int column, int row, int seed) const { return demo::Noise(column + 25 * plan_.X, row + 10 * plan_.Y, seed); }

    // Writes only over a zero byte, so scenery never replaces a tile the plan placed. Among the
    // scenery passes, the earlier one keeps the cell.
    void DecorateIfFree(int layer, int column, int row, TTile tile, bool fromB = false)
    {
        if (Tile(layer, column, row) == 0)
            SetTile(layer, column, row, tile, fromB);
    }

    // Noise is 0..255, so with rarity 13 the values 0, 13, ..., 247 hit, and 20 in 256 cells get a
    // cloud.
    void Clouds(int rows, int rarity)
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < RoomColumns; ++column)
                if (Noise(column, row, 31) % rarity == 0)
                    DecorateIfFree(0, column, row, TileCloud);
    }

    void Hills()
    {
        for (int column = 0; column < RoomColumns; ++column) {
            // The top row is 5 to 7, taken from the noise of the level column divided by 4, so
            // runs of four columns share a height. Layer 0 below the top fills with hill.
            const int top = 5 + demo::Noise((column + 25 * plan_.X) / 4, 0, 33) % 3;
            DecorateIfFree(0, column, top, TileHillTop);
            for (int row = top + 1; row < RoomRows; ++row)
                DecorateIfFree(0, column, row, TileHill);
        }
    }

    // Grass and flowers on open cells right above grassy ground.
    void Meadow()
    {
        // row + 1 < RoomRows keeps the cell below inside the room. Cells holding a collision tile,
        // or not directly above '#', get nothing.
        for (int row = 0; row + 1 < RoomRows; ++row)
            for (int column = 0; column < RoomColumns; ++column) {
                if (Tile(3, column, row) != 0 || At(column, row + 1) != '#')
                    continue;
                // One value decides both. n % 4 == 0 (64 of 256 values) gives tall grass;
                // otherwise n % 7 == 1 gives flowers.
                const int n = Noise(column, row, 34);
                if (n % 4 == 0)
                    DecorateIfFree(1, column, row, TileTallGrass);
                else if (n % 7 == 1)
                    DecorateIfFree(1, column, row, TileFlowers);
            }
    }

    void CaveWall()
    {
        for (int row = 0; row < RoomRows; ++row)
            for (int column = 0; column < RoomColumns; ++column) {
                DecorateIfFree(0, column, row, TileBackEarth);
                if (Tile(3, column, row) != 0)
                    continue;
                const int n = Noise(column, row, 35);
                // The ceiling test uses Open, so the top row counts as under a ceiling because At
                // returns '#' above it.
                if (!Open(column, row - 1) && n % 3 == 0)
                    DecorateIfFree(1, column, row, TileStalactite);
                else if (At(column, row + 1) == '#' && n % 11 == 0)
                    DecorateIfFree(1, column, row, TileMushroom);
            }
    }

    void CastleWall()
    {
        // Rows 2 to 7 of layer 0 get bricks from tileset B. Banners go on row 2 in columns 3, 9,
        // 15 and 21.
        for (int row = 2; row < 8; ++row)
            for (int column = 0; column < RoomColumns; ++column)
                DecorateIfFree(0, column, row, TileBackBricks, true);
        for (int column = 3; column < RoomColumns; column += 6)
            DecorateIfFree(1, column, 2, TileBanner);
    }

    void Dress()
    {
        // In Surface, clouds use rows 0 to 2 and hills start at row 5 or lower, so the two never
        // meet on layer 0.
        switch (plan_.Scenery) {
        case TScenery::Sky:
            Clouds(RoomRows, 13);
            break;
        case TScenery::Surface:
            Clouds(3, 11);
            Hills();
            Meadow();
            break;
        case TScenery::Castle:
            Clouds(2, 11);
            CastleWall();
            break;
        case TScenery::Underground:
            CaveWall();
            break;
        }
    }

    const TRoomPlan& plan_;
    TRoomData data_{};
};

}  // namespace

TRoomData BuildRoom(const TRoomPlan& plan) { return TRoomBuilder(plan).Build(); }

void AddRooms(TPWLevel& level, const std::vector<TRoomPlan>& plans)
{
    for (const TRoomPlan& plan : plans)
        level.AddRoom(plan.X, plan.Y, BuildRoom(plan)).ScriptLines = plan.Script;
}

}  // namespace rw::demo
