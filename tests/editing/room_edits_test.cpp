/*
 * Tests the helpers that turn brush strokes, object placement, flood fill, picking and tileset
 * stepping into byte writes for a room of 25 columns by 10 rows. They read a room or its layout
 * and return writes without changing anything.
 */
#include <gtest/gtest.h>

#include "editing/room_edits.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

TEST(RoomEditsTest, TheBrushLandsWithItsTopLeftTileOnTheCellAndIsCutAtTheEdges)
{
    // Tileset B, tile rows 1-2, columns 4-6, at the room's last column but one of its last row.
    const auto writes = BrushWrites(1, {1, 1, 3, 4, 7}, 23, 9);
    // Three columns from column 23 leave two inside the row, and the second brush row falls below
    // row 9, so only two writes remain.
    EXPECT_EQ(writes, (std::vector<TByteWrite>{{TileOffset(1, 9 * 25 + 23), 148}, {TileOffset(1, 9 * 25 + 24), 149}}));
    EXPECT_TRUE(BrushWrites(4, {}, 0, 0).empty()) << "no tiles on an object layer";
    // Layers 0-3 hold tiles and 4 onwards objects, and each helper writes nothing on the other
    // kind.
    EXPECT_TRUE(ObjectWrites(3, 0, 0, 2, 2).empty()) << "no objects on a tile layer";
    // Cell 249 is row 9, column 24; the bank byte is written before the object byte.
    EXPECT_EQ(ObjectWrites(5, 24, 9, 2, 3),
              (std::vector<TByteWrite>{{BankOffset(5, 249), 2}, {ObjectOffset(5, 249), 3}}));
}

TEST(RoomEditsTest, FillTakesTheCellsJoinedThroughTheSameByte)
{
    TPWLevel level;
    TRoomData data{};
    for (int row = 0; row < 10; ++row)
        data[TileOffset(2, row * 25 + 5)] = 9;  // a wall down column 5
    data[TileOffset(2, 0 * 25 + 7)] = 9;       // an island right of it
    TPWRoom& room = level.AddRoom(0, 0, data);

    const auto left = FillWrites(room, 2, 0, 0, 1);
    // Without crossing the wall the fill reaches columns 0-4 of all 10 rows: 5 times 10 is 50
    // cells.
    EXPECT_EQ(left.size(), 50u) << "columns 0-4 of every row";
    for (const TByteWrite& write : left)
        EXPECT_LT((write.Offset - TileOffset(2, 0)) % 25, 5);
    // Starting on the wall at column 5, row 3 gives its 10 cells; the island at column 7 touches
    // it nowhere.
    EXPECT_EQ(FillWrites(room, 2, 5, 3, 1).size(), 10u) << "the wall, not the island";
    EXPECT_TRUE(FillWrites(room, 2, 0, 0, 0).empty()) << "filling with what is there changes nothing";
    // Column 25 is outside the room, so nothing is filled.
    EXPECT_TRUE(FillWrites(room, 2, 25, 0, 1).empty());
}

TEST(RoomEditsTest, PickingAndStepping)
{
    TPWLevel level;
    TRoomData data{};
    data[TileOffset(0, 26)] = 0xB5;  // tileset B, row 3, column 5
    data[ObjectOffset(6, 26)] = 17;
    data[BankOffset(6, 26)] = 12;
    data[TilesetA] = 255;
    data[TilesetB] = 3;
    TPWRoom& room = level.AddRoom(0, 0, data);
    // Picking the tile at cell (1, 1), offset 26, and brushing it back gives the same byte.
    const TTileBrush brush = TileBrushAt(room, 0, 1, 1);
    EXPECT_EQ(BrushWrites(0, brush, 1, 1), (std::vector<TByteWrite>{{TileOffset(0, 26), 0xB5}}));
    // The pair is bank then object.
    EXPECT_EQ(ObjectAt(room, 6, 1, 1), (std::pair<std::uint8_t, std::uint8_t>{12, 17}));
    // Tileset numbers wrap in a byte: A at 255 plus 1 gives 0, and B at 3 minus 8 gives 251.
    EXPECT_EQ(TilesetStepWrites(room, 0, 1), (std::vector<TByteWrite>{{TilesetA, 0}}));
    EXPECT_EQ(TilesetStepWrites(room, 1, -8), (std::vector<TByteWrite>{{TilesetB, 251}}));
}

}  // namespace
}  // namespace rw
