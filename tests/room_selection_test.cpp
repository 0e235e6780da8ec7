/*
 * Tests TRoomSelection. SelectRange adds every room of a level lying inside a rectangle given by
 * two corners in either order. Rooms come in the level's order, and each room object is added
 * once, so a later overlapping range only appends rooms not yet selected. Follow keeps the
 * selection in step after rooms are removed or moved. Positions turns a selection into coordinates
 * so the expectations stay readable.
 */
#include <gtest/gtest.h>

#include "analysis/room_selection.h"
#include "level/level.h"

namespace rw {
namespace {

// Lists each selected room's X and Y in the selection's own order.
std::vector<std::pair<int, int>> Positions(const TRoomSelection& selection)
{
    std::vector<std::pair<int, int>> positions;
    for (const TPWRoom* room : selection.Rooms())
        positions.emplace_back(room->X(), room->Y());
    return positions;
}

TEST(RoomSelectionTest, RectangleAddsRoomsInRoomOrderEachOnce)
{
    TPWLevel level;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {0, 0}, {1, 1}, {5, 5}, {1, 2}, {1, 1}})
        level.AddRoom(x, y, TRoomData{});
    TRoomSelection selection;
    // Corners (2,2) and (0,1) span x 0..2 and y 1..2. That takes in (2,2), (1,1), (1,2) and the
    // second (1,1), but not (0,0) at y 0 or (5,5).
    selection.SelectRange(level, 2, 2, 0, 1);  // corners in any order
    EXPECT_EQ(Positions(selection), (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {1, 2}, {1, 1}}));
    // Identity, not position, tells rooms apart: the first (1,1) is the level's third room.
    EXPECT_EQ(selection.Rooms()[1], level.Rooms()[2].get());
    EXPECT_EQ(selection.Rooms()[3], level.Rooms()[5].get()) << "a second room at the same place is its own room";

    selection.SelectRange(level, 0, 0, 5, 5);  // overlaps: only new rooms are appended
    EXPECT_EQ(Positions(selection), (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {1, 2}, {1, 1}, {0, 0}, {5, 5}}));
    selection.Clear();
    EXPECT_TRUE(selection.Empty());
    // Corners at the ends of the int range still take in all six rooms.
    selection.SelectRange(level, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    EXPECT_EQ(selection.Rooms().size(), 6u);
}

TEST(RoomSelectionTest, FollowsRemovedAndMovedRoomsInItsOrder)
{
    TPWLevel level;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}})
        level.AddRoom(x, y, TRoomData{});
    TRoomSelection selection;
    selection.SelectRange(level, 0, 0, 3, 0);
    TPWRoom* moved = level.Rooms()[1].get();
    TPWRoom* deleted = level.Rooms()[2].get();
    auto detached = level.RemoveRooms({deleted});
    level.MoveRooms({moved}, 0, 5);
    // The deleted room drops out, while the moved room keeps its slot in the order and shows its
    // new coordinates.
    selection.Follow({deleted, moved}, {moved});
    EXPECT_EQ(Positions(selection), (std::vector<std::pair<int, int>>{{0, 0}, {1, 5}, {3, 0}}));
    EXPECT_TRUE(selection.ContainsPosition(1, 5));
    EXPECT_FALSE(selection.ContainsPosition(1, 0)) << "the moved room's old place is no longer selected";
    EXPECT_FALSE(selection.ContainsPosition(2, 0));
}

}  // namespace
}  // namespace rw
