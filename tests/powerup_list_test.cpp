/*
 * Checks TPowerupList, which scans a TPWLevel and lists each powerup object with its kind, room
 * position, layer, column and row. Place writes an object id and a bank number into a room's data
 * at the offsets for one layer and cell. The expected results show that only bank-0 objects of
 * powerup kinds are listed. They come in the order the rooms were added, then by layer and by cell
 * within a room.
 */
#include <gtest/gtest.h>

#include "analysis/powerup_list.h"
#include "level/level.h"

namespace rw {
namespace {

void Place(TRoomData& data, int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
{
    // Cells are numbered row-major within a room.
    const int cell = row * RoomColumns + column;
    data[static_cast<std::size_t>(ObjectOffset(layer, cell))] = object;
    data[static_cast<std::size_t>(BankOffset(layer, cell))] = bank;
}

TEST(PowerupListTest, ListsEveryPowerupInScanOrderAndNothingElse)
{
    TPWLevel level;
    TRoomData first{};
    Place(first, 7, 24, 9, 0, 21);  // last cell of the last layer
    Place(first, 4, 3, 2, 0, 3);
    Place(first, 5, 3, 2, 0, 3);    // the same cell of another layer counts again
    for (const std::uint8_t notPowerup : {2, 11, 20, 25})
        Place(first, 6, notPowerup, 0, 0, notPowerup);
    Place(first, 6, 0, 5, 1, 3);    // bank 1
    TRoomData second{};
    Place(second, 4, 0, 0, 0, 10);
    TRoomData third{};  // each the only one of its layer, at the ends of the ranges
    Place(third, 5, 7, 3, 0, 24);
    Place(third, 6, 12, 0, 1, 24);
    level.AddRoom(1000, 1000, first);
    level.AddRoom(999, 1000, second);
    level.AddRoom(998, 1000, third);

    TPowerupList list;
    list.Scan(level);
    list.Scan(level);  // a second scan replaces the first
    // Each entry reads: kind, room x, room y, layer, column, row. The bank-1 objects and ids 2,
    // 11, 20 and 25 do not appear.
    EXPECT_EQ(list.Entries(), (std::vector<TPowerup>{
                                  {3, 1000, 1000, 4, 3, 2},
                                  {3, 1000, 1000, 5, 3, 2},
                                  {21, 1000, 1000, 7, 24, 9},
                                  {10, 999, 1000, 4, 0, 0},
                                  {24, 998, 1000, 5, 7, 3},
                              }));
    TPWLevel empty;
    // Scanning an empty level replaces the list with nothing.
    list.Scan(empty);
    EXPECT_EQ(list.Count(), 0);
}

// A large level is scanned in two halves at once; the list keeps the rooms' order.
TEST(PowerupListTest, ALargeLevelListsItsPowerupsInRoomOrder)
{
    TPWLevel level;
    std::vector<TPowerup> expected;
    // The 4999 rooms are laid out 97 per row. When index % 3 == 0 the object is 0 and nothing is
    // listed; for example, index 100 goes to layer 4 in room (3, 1) with kind
    // PowerupKindOfPower(100 % PowerCount).
    for (int index = 0; index < 4999; ++index) {
        TRoomData data{};
        const int layer = 4 + index % 4;
        const int cell = index % RoomCells;
        const auto kind = static_cast<std::uint8_t>(index % 3 ? PowerupKindOfPower(index % PowerCount) : 0);
        Place(data, layer, cell % RoomColumns, cell / RoomColumns, 0, kind);
        level.AddRoom(index % 97, index / 97, data);
        if (kind)
            expected.push_back({kind, index % 97, index / 97, layer, cell % RoomColumns, cell / RoomColumns});
    }
    TPowerupList list;
    list.Scan(level);
    EXPECT_EQ(list.Entries(), expected);
}

TEST(PowerupListTest, NamesFollowTheStartingPowers)
{
    const char* names[] = {"Run", "WallClimb", "DblJump", "HighJump", "Eye", "Detector",
                           "Umbrella", "Hologram", "Red key", "Yellow key", "Blue key", "Purple key"};
    for (int power = 0; power < PowerCount; ++power)
        EXPECT_EQ(PowerupName(PowerupKindOfPower(power)), names[power]);
    // Power 8, "Red key" in the names list, is object kind 21.
    EXPECT_EQ(PowerupKindOfPower(8), 21);
    // Kinds that map to no power, including negative ones, have an empty name.
    EXPECT_EQ(PowerupName(20), "");
    EXPECT_EQ(PowerupName(-3), "");
}

}  // namespace
}  // namespace rw
