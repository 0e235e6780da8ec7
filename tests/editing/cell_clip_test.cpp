/*
 * Tests the rectangular cell clipboard: copying chosen layers out of a room, the byte form used on
 * the clipboard, clamping a rectangle into the room, pasting with tileset remapping and edge
 * clipping, and clearing. Paste and clear return byte writes rather than changing a room. Written
 * applies those writes to a copy of a record, so results can be checked against the untouched
 * original.
 */
#include <gtest/gtest.h>

#include "editing/cell_clip.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw::test {
namespace {

// One flag per layer, all set. This is used where every layer must take part in the copy.
constexpr std::array<bool, LayerCount> AllLayers{true, true, true, true, true, true, true, true};

// Applies the writes to a copy of the record.
TRoomData Written(TRoomData data, const std::vector<TByteWrite>& writes)
{
    for (const TByteWrite& write : writes)
        data[static_cast<std::size_t>(write.Offset)] = write.Value;
    return data;
}

// Each test starts with a level holding one patterned room at 0,0, used as the copy source.
class CellClipTest : public testing::Test {
protected:
    TPWLevel level;
    TPWRoom& source = level.AddRoom(0, 0, PatternRoom(3));
};

TEST_F(CellClipTest, ACopyGoesThroughTheClipboardFormUnchangedAndDamagedFormsAreRefused)
{
    // The corners may come in any order: 7,5 and 3,2 give columns 3 to 7 and rows 2 to 5, so width
    // 5 and height 4. Banks[5][6] is row 1, column 1 of the clip, which is room cell column 4, row
    // 3.
    const TCellClip clip = CopyCells(source, *CellRectBetween(7, 5, 3, 2), {true, false, false, true, false, true, false, false});
    EXPECT_EQ(clip.Width, 5);
    EXPECT_EQ(clip.Height, 4);
    EXPECT_EQ(clip.Values[3][0], source.Data[static_cast<std::size_t>(TileOffset(3, 2 * RoomColumns + 3))]);
    EXPECT_EQ(clip.Banks[5][6], source.Data[static_cast<std::size_t>(BankOffset(5, 3 * RoomColumns + 4))]);
    const std::string bytes = SerializeClip(clip);
    EXPECT_EQ(ParseClip(bytes), clip);

    // Each damaged form alters one part of the serialized bytes: the leading bytes, the byte at
    // index 7, the byte at index 8, the length, or a shortened copy with byte 10 zeroed. ParseClip
    // must reject every one of them.
    std::string otherVersion = bytes;
    otherVersion[7] = 2;
    std::string noLayers = bytes.substr(0, 14);
    noLayers[10] = 0;
    std::string tooWide = bytes;
    tooWide[8] = 26;
    for (const std::string& damaged : {std::string(), std::string("RWCELLS"), "X" + bytes.substr(1), otherVersion,
                                       bytes.substr(0, bytes.size() - 1), bytes + "x", noLayers, tooWide})
        EXPECT_EQ(ParseClip(damaged), std::nullopt) << damaged.size();
    EXPECT_EQ(CellRectBetween(30, 12, 26, 11), std::nullopt) << "wholly outside the room";
    // A negative column clamps to 0 and row 20 clamps to row 9. A rectangle lying wholly outside
    // the room yields no rectangle at all.
    EXPECT_EQ(CellRectBetween(-3, 8, 2, 20), (TCellRect{0, 8, 2, 9}));
}

TEST_F(CellClipTest, APasteKeepsTilePicturesWhereTheRoomHasTheirTilesetAndCutsOffOutsideTheRoom)
{
    // Tile byte 0x05 uses the room's tileset A and 0x85 its tileset B, so the source tiles belong
    // to tilesets 4 and 9.
    source.Data[TilesetA] = 4;
    source.Data[TilesetB] = 9;
    source.Data[static_cast<std::size_t>(TileOffset(0, 0))] = 0x05;  // tileset A (4)
    source.Data[static_cast<std::size_t>(TileOffset(0, 1))] = 0x85;  // tileset B (9)
    source.Data[static_cast<std::size_t>(ObjectOffset(6, 1))] = 20;
    source.Data[static_cast<std::size_t>(BankOffset(6, 1))] = 3;
    // Copies the two cells of row 0, taking tile layer 0 and object layer 6.
    const TCellClip clip = CopyCells(source, {0, 0, 1, 0}, {true, false, false, false, false, false, true, false});

    struct TCase {
        std::uint8_t TargetA;
        std::uint8_t TargetB;
        std::uint8_t FirstTile;
        std::uint8_t SecondTile;
        int Foreign;
    };
    // Trace for target 4,4: the tileset-4 tile maps to A and stays 0x05. Tileset 9 is absent, so
    // 0x85 is kept as it is and counted as one foreign tile. With 1,2 neither tileset is present,
    // so both tiles are kept and both count as foreign.
    for (const TCase& c : {TCase{4, 9, 0x05, 0x85, 0}, TCase{9, 4, 0x85, 0x05, 0}, TCase{4, 4, 0x05, 0x85, 1},
                           TCase{9, 9, 0x05, 0x05, 1}, TCase{1, 2, 0x05, 0x85, 2}}) {
        // The target is added and then removed in every round, so each case starts from an empty
        // record at 1,0.
        TPWRoom& target = level.AddRoom(1, 0, TRoomData{});
        target.Data[TilesetA] = c.TargetA;
        target.Data[TilesetB] = c.TargetB;
        const TCellPaste paste = PasteCells(clip, target, 10, 4);
        const TRoomData after = Written(target.Data, paste.Writes);
        EXPECT_EQ(after[static_cast<std::size_t>(TileOffset(0, 4 * RoomColumns + 10))], c.FirstTile) << int(c.TargetA);
        EXPECT_EQ(after[static_cast<std::size_t>(TileOffset(0, 4 * RoomColumns + 11))], c.SecondTile) << int(c.TargetA);
        EXPECT_EQ(paste.ForeignTiles, c.Foreign) << int(c.TargetA) << "," << int(c.TargetB);
        EXPECT_EQ(after[static_cast<std::size_t>(ObjectOffset(6, 4 * RoomColumns + 11))], 20);
        EXPECT_EQ(after[static_cast<std::size_t>(BankOffset(6, 4 * RoomColumns + 11))], 3);
        level.RemoveRooms({&target});
    }

    // Pasting at the last column and row leaves only the clip's first cell inside the room.
    const TCellPaste edge = PasteCells(clip, source, RoomColumns - 1, RoomRows - 1);
    EXPECT_EQ(edge.Writes.size(), 3u) << "one cell: its tile, and its object and bank";
    EXPECT_EQ(PasteCells(CopyCells(source, {0, 0, 2, 1}, AllLayers), source, -2, 0).Writes.size(), 2u * 12u)
        << "one column of two rows of four tiles and four objects with their banks";
}

TEST_F(CellClipTest, ClearingZeroesTheCellsOfTheChosenLayersOnly)
{
    // Clears columns 2 to 3 and rows 1 to 2 on layers 1 and 7. The loop checks that those cells'
    // layer-1 tile and layer-7 object and bank are zeroed, and that everything else, including
    // layer 0 everywhere, is kept.
    const TRoomData after =
        Written(source.Data, ClearCells({2, 1, 3, 2}, {false, true, false, false, false, false, false, true}));
    for (int row = 0; row < RoomRows; ++row)
        for (int column = 0; column < RoomColumns; ++column) {
            const int cell = row * RoomColumns + column;
            const bool inside = column >= 2 && column <= 3 && row >= 1 && row <= 2;
            for (const int offset : {TileOffset(1, cell), ObjectOffset(7, cell), BankOffset(7, cell)})
                EXPECT_EQ(after[static_cast<std::size_t>(offset)], inside ? 0 : source.Data[static_cast<std::size_t>(offset)]);
            EXPECT_EQ(after[static_cast<std::size_t>(TileOffset(0, cell))], source.Data[static_cast<std::size_t>(TileOffset(0, cell))]);
        }
}

}  // namespace
}  // namespace rw::test
