/*
 * Tests the passability mask, which holds one byte per room pixel. Layer-3 tiles give their
 * tileset pixels' alpha; tile bytes below 128 pick from tileset A and higher ones from tileset B.
 * Objects on layers 4 to 7 add fixed shapes chosen by bank and object number. Two bank-12 objects
 * act on what earlier layers left. The fixture writes tileset PNGs into a temporary game folder,
 * loads them and adds one room. Helpers write tile, object and bank bytes into the room's data,
 * rebuild the mask and compare each pixel against a function of its coordinates. Edge lines and
 * edge bits are checked against the mask's border pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "analysis/passability.h"
#include "level/level.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::EncodePng;
using test::WriteFileAt;

// Pixels of this colour count as passable, as tile 3 of tileset 1 shows.
constexpr TRgba Magenta{255, 0, 255, 255};
constexpr TRgba Opaque{10, 20, 30, 255};

// Tile 2 of tileset 2 is a pattern that any shift of the source rectangle would change.
bool PatternOpaque(int x, int y) { return (x * 7 + y * 3) % 4 == 0; }

using TExpected = std::function<std::uint8_t(int x, int y)>;

// A room of a level whose game folder holds these tilesets:
//  1: opaque everywhere except tile 3, which is all magenta;
//  2: magenta everywhere except tile 2, which holds the pattern above;
//  3: its own alpha, 100 everywhere;
//  4: a 30 × 10 opaque picture, far smaller than a tileset;
//  6: greyscale without alpha.
class PassabilityTest : public testing::Test {
protected:
    PassabilityTest()
    {
        const std::string tilesets = "Data/Tilesets/";
        // Tiles are CellSize (24) pixels square. Tile 3 is the top row's fourth tile, x from 72 to
        // 95.
        WriteFileAt(game.Path(), tilesets + "Tileset1.png", EncodePng(test::TilesetPng([](int x, int y) {
                        return x / CellSize == 3 && y < CellSize ? Magenta : Opaque;
                    })));
        WriteFileAt(game.Path(), tilesets + "Tileset2.png", EncodePng(test::TilesetPng([](int x, int y) {
                        const bool tile2 = x / CellSize == 2 && y < CellSize;
                        return tile2 && PatternOpaque(x, y) ? Opaque : Magenta;
                    })));
        std::vector<std::uint16_t> rgba;
        // One RGBA entry per pixel of a 384 × 192 picture, that is 16 × 8 = 128 tiles of 24
        // pixels.
        for (int i = 0; i < 384 * 192; ++i)
            rgba.insert(rgba.end(), {1, 2, 3, 100});
        WriteFileAt(game.Path(), tilesets + "Tileset3.png", EncodePng({384, 192, 8, PngRgba, rgba}));
        WriteFileAt(game.Path(), tilesets + "Tileset4.png", EncodePng(test::RgbPng(30, 10, std::vector<TRgba>(300, Opaque))));
        WriteFileAt(game.Path(), tilesets + "Tileset6.png",
                    EncodePng({384, 192, 8, PngGrey, std::vector<std::uint16_t>(384 * 192, 255)}));
        // Tileset 9 is never written or loaded, so it serves as the tileset that is missing.
        for (const std::uint8_t number : {1, 2, 3, 4, 6})
            level.LoadTileset(number);
        TRoomData data{};
        data[TilesetA] = 1;
        data[TilesetB] = 2;
        room = &level.AddRoom(0, 0, data);
    }

    void Tile(int layer, int column, int row, std::uint8_t tile)
    {
        // The room's data is written directly; the mask reflects the change only once it is
        // rebuilt.
        room->Data[TileOffset(layer, row * RoomColumns + column)] = tile;
    }

    void Object(int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
    {
        const int cell = row * RoomColumns + column;
        room->Data[ObjectOffset(layer, cell)] = object;
        room->Data[BankOffset(layer, cell)] = bank;
    }

    const TPassabilityMask& RebuiltMask()
    {
        // The mask is discarded first, because EnsurePassabilityMask keeps a mask that already
        // exists.
        room->DiscardPassabilityMask();
        return EnsurePassabilityMask(*room);
    }

    // Compares every pixel of the room's mask.
    void ExpectMask(const TExpected& expected)
    {
        const TPassabilityMask& mask = RebuiltMask();
        int wrong = 0;
        for (int x = 0; x < RoomWidth; ++x)
            for (int y = 0; y < RoomHeight; ++y)
                if (mask.At(x, y) != expected(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(mask.At(x, y)) << ", expected "
                                  << int(expected(x, y));
        EXPECT_EQ(wrong, 0);
    }

    // `inCell` for the pixels of one cell, given in cell coordinates; 0 elsewhere.
    static TExpected InCell(int column, int row, TExpected inCell)
    {
        return [=](int x, int y) -> std::uint8_t {
            const bool inside = x / CellSize == column && y / CellSize == row;
            return inside ? inCell(x % CellSize, y % CellSize) : 0;
        };
    }

    static TExpected All(std::uint8_t value)
    {
        return [value](int, int) { return value; };
    }

    test::TTempFolder game;
    TPWLevel level{nullptr, game.Path()};
    TPWRoom* room = nullptr;
};

TEST_F(PassabilityTest, EmptyRoomIsPassableBecauseTileZeroIsTransparent)
{
    ExpectMask(All(MaskPassable));
}

TEST_F(PassabilityTest, CollisionTilesGiveTheirTilesAlpha)
{
    // Tile 2 of tileset 1 is opaque and gives a solid cell. Tile 3 is magenta and stays passable.
    // 0x80 picks tile 0 of tileset B, which is magenta. 127 picks the opaque tile 127 of tileset
    // A.
    Tile(3, 7, 4, 2);
    Tile(3, 8, 4, 3);
    Tile(3, 9, 4, 0x80);
    Tile(3, 24, 9, 127);
    ExpectMask([](int x, int y) -> std::uint8_t {
        const int column = x / CellSize;
        const int row = y / CellSize;
        if (row == 4 && column == 7)
            return MaskSolid;
        return row == 9 && column == 24 ? MaskSolid : MaskPassable;
    });
}

TEST_F(PassabilityTest, TileByte130TakesTile2OfTilesetB)
{
    Tile(3, 5, 6, 130);
    // Byte 130 is 128 + 2, so the source starts at x = 2 × 24 = 48 in tileset B.
    ExpectMask(InCell(5, 6, [](int x, int y) -> std::uint8_t { return PatternOpaque(48 + x, y) ? MaskSolid : MaskPassable; }));
}

TEST_F(PassabilityTest, MaskFollowsTheRoomsCurrentTilesetNumbers)
{
    Tile(3, 5, 6, 130);
    // The tile was placed while B was tileset 2; the rebuilt mask uses tileset 1's opaque tile 2
    // instead.
    room->Data[TilesetB] = 1;
    ExpectMask(InCell(5, 6, [](int, int) { return std::uint8_t{MaskSolid}; }));
}

TEST_F(PassabilityTest, OwnAlphaIsKeptAndBank12Object5FillsOnlyEmptyPixels)
{
    // Tileset 3's alpha of 100 reaches the mask unchanged in cell (0, 0). The bank-12 object 5
    // leaves that cell alone and fills only the empty cell next to it.
    room->Data[TilesetA] = 3;
    Tile(3, 0, 0, 5);
    Object(4, 0, 0, 12, 5);
    Object(4, 1, 0, 12, 5);
    ExpectMask([](int x, int y) -> std::uint8_t {
        if (y >= CellSize || x >= 2 * CellSize)
            return MaskPassable;
        return x < CellSize ? 100 : MaskFilledEmpty;
    });
}

TEST_F(PassabilityTest, OnlyLayerThreeTilesCount)
{
    // Layers 0 to 2 are filled entirely with the opaque tile 2, yet the mask stays passable.
    for (int layer = 0; layer < 3; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            Tile(layer, cell % RoomColumns, cell / RoomColumns, 2);
    ExpectMask(All(MaskPassable));
}

TEST_F(PassabilityTest, EveryObjectLayerCounts)
{
    // Object 7 of bank 1 fills a whole cell, and each of layers 4 to 7 puts one in columns 4 to 7
    // of row 1.
    for (int layer = 4; layer < 8; ++layer)
        Object(layer, layer, 1, 1, 7);
    ExpectMask([](int x, int y) -> std::uint8_t {
        return y / CellSize == 1 && x / CellSize >= 4 && x / CellSize < 8 ? MaskSolid : MaskPassable;
    });
}

// Tilesets that cannot give a collision tile's pixels leave them passable, without reading
// outside the picture.
struct TUnusableTilesetCase {
    const char* Name;
    std::uint8_t Tileset;
    int SolidPixels;
    friend void PrintTo(const TUnusableTilesetCase& c, std::ostream* os) { *os << c.Name; }
};

class UnusableTilesetTest : public PassabilityTest, public testing::WithParamInterface<TUnusableTilesetCase> {};

TEST_P(UnusableTilesetTest, MissingPixelsArePassable)
{
    room->Data[TilesetA] = GetParam().Tileset;
    // A room holds 250 cells, so tiles 0 to 127 appear once and most appear twice. Tile 1 lands in
    // cells 1 and 129.
    for (int cell = 0; cell < RoomCells; ++cell)
        Tile(3, cell % RoomColumns, cell / RoomColumns, static_cast<std::uint8_t>(cell % 128));
    const TPassabilityMask& mask = RebuiltMask();
    int solid = 0;
    for (int x = 0; x < RoomWidth; ++x)
        for (int y = 0; y < RoomHeight; ++y)
            solid += mask.At(x, y) == MaskSolid;
    EXPECT_EQ(solid, GetParam().SolidPixels);
}

INSTANTIATE_TEST_SUITE_P(Passability, UnusableTilesetTest,
                         testing::Values(
                             // Tile 1 keeps its 6 × 10 existing pixels, in cells 1 and 129.
                             TUnusableTilesetCase{"SmallerThanATileset", 4, 2 * 6 * 10},
                             TUnusableTilesetCase{"GreyWithoutAlpha", 6, 0},
                             TUnusableTilesetCase{"NeverLoaded", 9, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PassabilityTest, SmallTilesetGivesItsExistingPixelsInPlace)
{
    room->Data[TilesetA] = 4;
    Tile(3, 2, 3, 1);
    // Tileset 4 is only 30 pixels wide, so tile 1 has just x 24 to 29 and y 0 to 9, drawn at the
    // cell's top-left corner.
    ExpectMask(InCell(2, 3, [](int x, int y) -> std::uint8_t { return x < 6 && y < 10 ? MaskSolid : MaskPassable; }));
}

// What one object does to an empty cell, in cell coordinates.
struct TObjectCase {
    std::uint8_t Bank;
    std::uint8_t Object;
    TExpected Cell;
    friend void PrintTo(const TObjectCase& c, std::ostream* os) { *os << "bank " << int(c.Bank) << " object " << int(c.Object); }
};

// Marks the inclusive rectangle from (x0, y0) to (x1, y1) in cell coordinates 0 to 23.
TExpected Area(int x0, int y0, int x1, int y1)
{
    return [=](int x, int y) -> std::uint8_t { return x >= x0 && x <= x1 && y >= y0 && y <= y1 ? MaskSolid : MaskPassable; };
}
TExpected Rows(int first, int last) { return Area(0, first, 23, last); }
TExpected Columns(int first, int last) { return Area(first, 0, last, 23); }
const TExpected Whole = Area(0, 0, 23, 23);
// x0 is greater than x1, so no pixel is marked.
const TExpected Nothing = Area(1, 1, 0, 0);

std::vector<TObjectCase> ObjectCases()
{
    std::vector<TObjectCase> cases;
    const auto add = [&cases](std::uint8_t bank, std::initializer_list<std::uint8_t> objects, const TExpected& cell) {
        for (const std::uint8_t object : objects)
            cases.push_back({bank, object, cell});
    };
    add(1, {1, 2}, Rows(11, 23));
    add(1, {5}, Rows(9, 23));
    add(1, {7, 8, 9, 11, 17, 21, 24}, Whole);
    add(1, {10, 12}, Rows(6, 23));
    add(1, {14}, Rows(10, 23));
    add(1, {19, 22}, Rows(17, 23));
    add(6, {10}, Rows(22, 23));
    add(6, {11}, Rows(0, 1));
    add(6, {12}, Columns(22, 23));
    add(6, {13}, Columns(0, 1));
    add(12, {5}, [](int, int) { return std::uint8_t{MaskFilledEmpty}; });
    add(15, {1, 2, 3, 4, 6}, Whole);
    add(16, {2}, Rows(0, 5));
    add(16, {3}, Rows(18, 23));
    add(16, {4}, Columns(18, 23));
    add(16, {5}, Columns(0, 5));
    add(16, {6, 13, 14}, Whole);
    add(16, {7}, Rows(9, 14));
    add(16, {8}, Columns(9, 14));
    add(16, {9}, Area(9, 9, 23, 14));
    add(16, {10}, Area(9, 0, 14, 14));
    add(16, {11}, Area(0, 9, 14, 14));
    add(16, {12}, Area(9, 9, 14, 23));
    // Marks the triangle on and below the diagonal x = y: 24 × 25 / 2 = 300 pixels.
    add(16, {15}, [](int x, int y) -> std::uint8_t { return x <= y ? MaskSolid : MaskPassable; });
    // The mirrored triangle, also 300 pixels, on and right of the diagonal x = 23 − y.
    add(16, {16}, [](int x, int y) -> std::uint8_t { return x >= 23 - y ? MaskSolid : MaskPassable; });
    // Neighbours of listed objects and other banks have no shape.
    add(0, {0, 3, 14, 20}, Nothing);
    add(1, {0, 3, 4, 6, 13, 15, 16, 18, 20, 23, 25, 255}, Nothing);
    add(2, {1, 7}, Nothing);
    add(6, {9, 14}, Nothing);
    add(12, {0, 4, 6, 16, 18}, Nothing);
    add(15, {0, 5, 7}, Nothing);
    add(16, {0, 1, 17}, Nothing);
    add(17, {1, 2}, Nothing);
    add(255, {5}, Nothing);
    return cases;
}

class ObjectRuleTest : public PassabilityTest, public testing::WithParamInterface<TObjectCase> {};

TEST_P(ObjectRuleTest, ShapesItsOwnCellOnly)
{
    // Layer 6 at cell (3, 2); nothing else is placed in the room, so every other cell must stay
    // passable.
    Object(6, 3, 2, GetParam().Bank, GetParam().Object);
    ExpectMask(InCell(3, 2, GetParam().Cell));
}

INSTANTIATE_TEST_SUITE_P(Passability, ObjectRuleTest, testing::ValuesIn(ObjectCases()), [](const auto& test) {
    return "Bank" + std::to_string(test.param.Bank) + "Object" + std::to_string(test.param.Object);
});

TEST_F(PassabilityTest, TrianglesMarkThreeHundredPixels)
{
    Object(5, 0, 0, 16, 15);
    Object(5, 1, 0, 16, 16);
    // The mask is built for the first time here, so no rebuild is needed.
    const TPassabilityMask& mask = EnsurePassabilityMask(*room);
    for (const int column : {0, 1}) {
        int solid = 0;
        for (int x = 0; x < CellSize; ++x)
            for (int y = 0; y < CellSize; ++y)
                solid += mask.At(column * CellSize + x, y) == MaskSolid;
        EXPECT_EQ(solid, 300) << column;
    }
}

// The two conditional rules of bank 12 act on what earlier layers left.
struct TLayerOrderCase {
    const char* Name;
    std::uint8_t Tile;  // of tileset 1: 2 is opaque, 3 transparent
    std::vector<std::pair<std::uint8_t, std::uint8_t>> Layers;  // (bank, object) of layers 4, 5, ...
    TExpected Cell;
    friend void PrintTo(const TLayerOrderCase& c, std::ostream* os) { *os << c.Name; }
};

class LayerOrderTest : public PassabilityTest, public testing::WithParamInterface<TLayerOrderCase> {};

TEST_P(LayerOrderTest, Bank12RulesSeeEarlierLayers)
{
    Tile(3, 10, 5, GetParam().Tile);
    for (std::size_t i = 0; i < GetParam().Layers.size(); ++i)
        Object(4 + static_cast<int>(i), 10, 5, GetParam().Layers[i].first, GetParam().Layers[i].second);
    ExpectMask(InCell(10, 5, GetParam().Cell));
}

TExpected CellOf(std::uint8_t value)
{
    return [value](int, int) { return value; };
}

// Object 17 of bank 12 turns solid pixels left by earlier layers into MaskMarkedSolid and leaves
// passable ones alone. A later solid object overwrites the mark. Object 5 fills only empty pixels,
// and the pixels it fills are not marked afterwards. In the last case, object 1 of bank 1 makes
// rows 11 to 23 solid, and the mark reaches them across two empty layers.
INSTANTIATE_TEST_SUITE_P(
    Passability, LayerOrderTest,
    testing::Values(TLayerOrderCase{"SolidThenRemarked", 3, {{1, 7}, {12, 17}}, CellOf(MaskMarkedSolid)},
                    TLayerOrderCase{"RemarkedThenSolid", 3, {{12, 17}, {1, 7}}, CellOf(MaskSolid)},
                    TLayerOrderCase{"FilledOverTransparentTile", 3, {{12, 5}}, CellOf(MaskFilledEmpty)},
                    TLayerOrderCase{"FillLeavesOpaqueTile", 2, {{12, 5}}, CellOf(MaskSolid)},
                    TLayerOrderCase{"RemarkOverOpaqueTile", 2, {{12, 17}}, CellOf(MaskMarkedSolid)},
                    TLayerOrderCase{"RemarkOverTransparentTile", 3, {{12, 17}}, CellOf(MaskPassable)},
                    TLayerOrderCase{"FilledIsNotRemarked", 3, {{12, 5}, {12, 17}}, CellOf(MaskFilledEmpty)},
                    TLayerOrderCase{"RemarkAcrossEmptyLayers", 3, {{1, 1}, {0, 0}, {0, 0}, {12, 17}},
                                    [](int, int y) -> std::uint8_t { return y >= 11 ? MaskMarkedSolid : MaskPassable; }}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PassabilityTest, MaskIsKeptUntilDiscarded)
{
    EXPECT_EQ(room->PassabilityMask(), nullptr);
    const TPassabilityMask* first = &EnsurePassabilityMask(*room);
    EXPECT_EQ(room->PassabilityMask(), first);
    Tile(3, 0, 0, 2);
    // Changing the room's data does not rebuild a kept mask; the same object and its old value
    // come back.
    EXPECT_EQ(&EnsurePassabilityMask(*room), first);
    EXPECT_EQ(first->At(0, 0), MaskPassable);
    room->DiscardPassabilityMask();
    EXPECT_EQ(room->PassabilityMask(), nullptr);
    // Once discarded, the mask is rebuilt and shows the new opaque tile.
    EXPECT_EQ(EnsurePassabilityMask(*room).At(0, 0), MaskSolid);
}


// The edge bits are checked on the same rooms, with one reader for all of them, as a whole
// level's check keeps one.
TEST_F(PassabilityTest, EdgeLinesEqualTheEdgesOfTheWholeMaskAndTheEdgeBitsTheirSolidPixels)
{
    // One reader serves every trial and edge, so nothing it keeps between reads may leak into the
    // next result.
    TEdgeBits bits;
    // A fixed seed makes every run build the same twenty rooms.
    std::mt19937 random(12);
    const std::uint8_t tilesets[] = {1, 2, 3, 4, 6, 9};  // 9 is not loaded
    const std::uint8_t banks[] = {0, 1, 6, 12, 15, 16};
    for (int trial = 0; trial < 20; ++trial) {
        room->Data[TilesetA] = tilesets[random() % 6];
        room->Data[TilesetB] = tilesets[random() % 6];
        for (int cell = 0; cell < RoomCells; ++cell) {
            room->Data[TileOffset(3, cell)] = static_cast<std::uint8_t>(random());
            for (int layer = 4; layer < 8; ++layer) {
                const bool placed = random() % 3 == 0;
                // Objects 0 to 25 cover both the numbers that have shapes and some that have none.
                room->Data[ObjectOffset(layer, cell)] = placed ? static_cast<std::uint8_t>(random() % 26) : 0;
                room->Data[BankOffset(layer, cell)] = placed ? banks[random() % 6] : 0;
            }
        }
        const TPassabilityMask& mask = RebuiltMask();
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
            std::vector<std::uint8_t> line{1, 2, 3};  // what was in it before does not count
            // Left and right give the first and last columns from top to bottom; up and down give
            // the first and last rows from left to right.
            TPassabilityMask::EdgeLine(*room, edge, line);
            std::vector<std::uint8_t> expected;
            if (edge == EdgeLeft || edge == EdgeRight)
                for (int y = 0; y < RoomHeight; ++y)
                    expected.push_back(mask.At(edge == EdgeLeft ? 0 : RoomWidth - 1, y));
            else
                for (int x = 0; x < RoomWidth; ++x)
                    expected.push_back(mask.At(x, edge == EdgeUp ? 0 : RoomHeight - 1));
            EXPECT_EQ(line, expected) << "trial " << trial << " edge " << edge;

            // One bit per pixel. The 240 pixels of a side edge take 4 words (256 bits), and the
            // 600 pixels of a top or bottom edge take 10 words (640 bits).
            std::vector<std::uint64_t> words(line.size() / 64 + 1, 0);
            bits.Read(*room, edge, words.data());
            std::vector<std::uint8_t> solid;
            // Pixel p is bit p % 64 of word p / 64.
            for (std::size_t p = 0; p < words.size() * 64; ++p)
                solid.push_back(words[p / 64] >> (p % 64) & 1);
            // Bits past the line's end must read as 0. Any nonzero mask value, including the alpha
            // of 100, sets its bit.
            std::vector<std::uint8_t> expectedSolid(words.size() * 64, 0);
            for (std::size_t p = 0; p < line.size(); ++p)
                expectedSolid[p] = line[p] != 0;
            EXPECT_EQ(solid, expectedSolid) << "trial " << trial << " edge " << edge;
        }
    }
}

}  // namespace
}  // namespace rw
