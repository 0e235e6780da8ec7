/*
 * Checks TRoomDuplicator, which copies all rooms, or only the selected ones, by an offset (dx, dy)
 * and rewrites the copies' shift and warp lines. A duplicator is built over a level and a
 * selection. DefaultOffset, IsFree and IsSource answer where copies may land, and Execute adds the
 * copies and returns how many it made. Rooms are refreshed with UpdateFromData before duplicating,
 * and copies are found afterwards by their position.
 */
#include <gtest/gtest.h>

#include "analysis/room_duplicator.h"
#include "analysis/room_selection.h"
#include "app/error.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::RoomWith;

class RoomDuplicatorTest : public testing::Test {
protected:
    // Adds a room at (x, y) with the given data and replaces its script lines with lines.
    TPWRoom& Room(std::int32_t x, std::int32_t y, TStringList lines = {}, TRoomData data = {})
    {
        TPWRoom& room = level.AddRoom(x, y, data);
        room.ScriptLines = std::move(lines);
        return room;
    }

    // Duplicates with the default settings and returns the copy of the room at (x, y).
    TPWRoom& CopyOf(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, bool selectionOnly = false)
    {
        // Every room is refreshed from its data before the duplicator is built, as CopiedLines
        // also does.
        for (const auto& room : level.Rooms())
            room->UpdateFromData();
        // TRoomDuplicatorSettings{} gives the default settings; the copy is whichever room stands
        // at (x + dx, y + dy) afterwards.
        TRoomDuplicator duplicator(level, selectionOnly, selection);
        duplicator.Execute(dx, dy, TRoomDuplicatorSettings{});
        TPWRoom* copy = nullptr;
        for (const auto& room : level.Rooms())
            if (room->X() == x + dx && room->Y() == y + dy)
                copy = room.get();
        EXPECT_NE(copy, nullptr);
        return *copy;
    }

    TPWLevel level;
    TRoomSelection selection;
};

// Each constant holds one object placed by RoomWith; ShiftA, ShiftB and ShiftC go with the lines
// named (A), (B) and (C) below, and Warp with the (R) warp lines.
const TRoomData ShiftA = RoomWith({{4, 2, 3, ShiftObjectA}});
const TRoomData ShiftB = RoomWith({{5, 2, 3, ShiftObjectA + 1}});
const TRoomData ShiftC = RoomWith({{6, 2, 3, ShiftObjectC}});
const TRoomData Warp = RoomWith({{7, 0, 0, WarpObject}});

TEST_F(RoomDuplicatorTest, DefaultOffsetPlacesTheCopyBelowTheWholeLevel)
{
    TRoomDuplicator empty(level, false, selection);
    // With no rooms at all the offset is (0, 0).
    EXPECT_EQ(empty.DefaultOffset(), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    for (const std::int32_t y : {1000, 998, 1002})
        Room(5, y);
    selection.SelectRange(level, 5, 1000, 5, 1000);
    // The level spans y 998 to 1002, which is five rows, so even with only (5, 1000) selected the
    // offset is (0, 5), putting the copy at y 1005, below the lowest room.
    EXPECT_EQ(TRoomDuplicator(level, true, selection).DefaultOffset(), (std::pair<std::int32_t, std::int32_t>{0, 5}));
}

TEST_F(RoomDuplicatorTest, IsFreeAndIsSourceFollowTheSourceRooms)
{
    Room(0, 0);
    Room(1, 0);
    Room(0, 1);
    TRoomDuplicator all(level, false, selection);
    // IsFree(dx, dy) asks whether every source, shifted by the offset, lands on an empty place.
    // (0, 0) and (1, 0) hit the sources themselves or their neighbour, while (0, 2) moves all
    // three rooms to the empty rows 2 and 3.
    EXPECT_FALSE(all.IsFree(0, 0));
    EXPECT_FALSE(all.IsFree(1, 0));
    EXPECT_TRUE(all.IsFree(0, 2));
    // Without a selection, every place counts as a source.
    EXPECT_TRUE(all.IsSource(50, 50));
    selection.SelectRange(level, 1, 0, 1, 0);
    TRoomDuplicator selected(level, true, selection);
    EXPECT_TRUE(selected.IsFree(0, 1)) << "(1, 1) is empty";
    // With only (1, 0) selected, offset (-1, 1) lands on (0, 1), which is taken.
    EXPECT_FALSE(selected.IsFree(-1, 1));
    EXPECT_TRUE(selected.IsSource(1, 0));
    EXPECT_FALSE(selected.IsSource(0, 0));
    EXPECT_TRUE(selected.IsFree(INT32_MAX, 0)) << "past the map's edge stands no room";
}

TEST_F(RoomDuplicatorTest, CopiesCarryRecordAndLinesAndMarkTheLevelChanged)
{
    const TRoomData data = test::PatternRoom(4);
    Room(1000, 1000, {"Message=hi", "Other=1"}, data);
    Room(1001, 1000);
    TRoomDuplicator duplicator(level, false, selection);
    // Execute returns the number of copies, 2 here; the copies are appended after the originals in
    // the same order, so the second one stands at (1001, 1005).
    EXPECT_EQ(duplicator.Execute(0, 5, TRoomDuplicatorSettings{}), 2);
    ASSERT_EQ(level.Rooms().size(), 4u);
    EXPECT_EQ(level.Rooms()[2]->Data, data);
    EXPECT_EQ(level.Rooms()[2]->ScriptLines, (TStringList{"Message=hi", "Other=1"}));
    EXPECT_EQ(level.Rooms()[3]->X(), 1001);
    EXPECT_EQ(level.Rooms()[3]->Y(), 1005);
    EXPECT_TRUE(level.Modified);

    level.Modified = false;
    TRoomSelection none;
    // With selectionOnly set and an empty selection, nothing is copied and Execute returns 0.
    EXPECT_EQ(TRoomDuplicator(level, true, none).Execute(0, 9, TRoomDuplicatorSettings{}), 0);
    EXPECT_EQ(level.Rooms().size(), 4u);
    EXPECT_TRUE(level.Modified) << "the change is announced even when nothing was copied";
}

// Copies the room at (1000, 1000) with the default settings by (0, 5), with or without the room
// at (1001, 1000) among the selected sources, and returns the copy's lines.
TStringList CopiedLines(const TStringList& lines, const TRoomData& data, bool targetSelected)
{
    TPWLevel level;
    level.AddRoom(1000, 1000, data).ScriptLines = lines;
    level.AddRoom(1001, 1000, {});
    for (const auto& room : level.Rooms())
        room->UpdateFromData();
    TRoomSelection selection;
    // Selecting up to x 1001 puts the room at (1001, 1000) among the sources, which decides
    // whether a shift target lies inside the copied set.
    selection.SelectRange(level, 1000, 1000, targetSelected ? 1001 : 1000, 1000);
    TRoomDuplicator(level, true, selection).Execute(0, 5, TRoomDuplicatorSettings{});
    return level.RoomAt(1000, 1005)->ScriptLines;
}

TEST(RoomDuplicatorShiftTest, ShiftLinesFollowTheSettings)
{
    // An absolute target moves with the copy only when it is among the sources, so 1000 becomes
    // 1005. A relative target outside the sources is kept by subtracting the offset: from the copy
    // at (1000, 1005), ShiftYMap(C)=1 would point at y 1006, so the line becomes 1 - 5 = -4 to
    // still reach (1003, 1001). Without a shift object the lines stay as written.
    const struct {
        const char* what;
        TStringList lines;
        TRoomData data;
        bool targetSelected;
        TStringList copied;
    } cases[] = {
        {"absolute contained follows the copy",
         {"ShiftXMap(A)=1001", "ShiftYMap(A)=1000", "ShiftAbsoluteTarget(A)=True"}, ShiftA, true,
         {"ShiftXMap(A)=1001", "ShiftYMap(A)=1005", "ShiftAbsoluteTarget(A)=True"}},
        {"absolute outgoing stays",
         {"shiftxmap(a)=1001", "ShiftYMap(A)=1000", "ShiftAbsoluteTarget(A)="}, ShiftA, false,
         {"shiftxmap(a)=1001", "ShiftYMap(A)=1000", "ShiftAbsoluteTarget(A)="}},
        {"absolute without an X line gets none",
         {"ShiftYMap(B)=1000", "ShiftAbsoluteTarget(B)=1"}, ShiftB, false, {"ShiftYMap(B)=1005", "ShiftAbsoluteTarget(B)=1"}},
        {"relative outgoing keeps its target",
         {"ShiftXMap(C)=3", "ShiftYMap(C)=1"}, ShiftC, false, {"ShiftXMap(C)=3", "ShiftYMap(C)=-4"}},
        {"relative contained stays", {"ShiftXMap(C)=1", "ShiftYMap(C)=0"}, ShiftC, true, {"ShiftXMap(C)=1", "ShiftYMap(C)=0"}},
        {"no shift object, no shift", {"ShiftXMap(A)=1", "ShiftYMap(A)=2"}, {}, false, {"ShiftXMap(A)=1", "ShiftYMap(A)=2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopiedLines(c.lines, c.data, c.targetSelected), c.copied) << c.what;
}

TEST_F(RoomDuplicatorTest, ContainedWarpKeepsLeadingToTheSourcesNeighbour)
{
    // The copy lands 5 rows lower, so its Y line becomes 0 - 5 = -5 to keep leading to the room at
    // (1003, 1000), and the rewritten key takes the spelling WarpY(R).
    Room(1000, 1000, {"WarpX(R)=2", "warpy(r)=0"}, Warp);
    TPWRoom& target = Room(1003, 1000);
    TPWRoom& copy = CopyOf(1000, 1000, 0, 5);
    EXPECT_EQ(copy.ScriptLines, (TStringList{"WarpX(R)=2", "WarpY(R)=-5"}));
    EXPECT_EQ(copy.Neighbor[EdgeRight], &target);
}

TEST_F(RoomDuplicatorTest, WarpWithoutAYLineKeepsOnlyWhatItsLinesSay)
{
    // With no WarpY line, none is added, so after refreshing, the copy's right neighbour is the
    // copy of the target, at (1003, 1005).
    Room(1000, 1000, {"WarpX(R)=2"}, Warp);
    Room(1003, 1000);
    TPWRoom& copy = CopyOf(1000, 1000, 0, 5);
    EXPECT_EQ(copy.ScriptLines, TStringList{"WarpX(R)=2"});
    copy.UpdateFromData();
    EXPECT_EQ(copy.Neighbor[EdgeRight], level.RoomAt(1003, 1005));
}

TEST_F(RoomDuplicatorTest, WarpLinesOfARoomWithoutTheWarpObjectAreCopiedAsTheyAre)
{
    Room(1000, 1000, {"warpx(r)=2", "WarpY(R)=0"});
    Room(1003, 1000);
    // A room without the warp object keeps its warp lines verbatim, lower-case key included.
    EXPECT_EQ(CopyOf(1000, 1000, 0, 5).ScriptLines, (TStringList{"warpx(r)=2", "WarpY(R)=0"}));
}

TEST_F(RoomDuplicatorTest, OffsetPastTheMapsEdgeIsRefusedBeforeAnythingChanges)
{
    Room(0, 0);
    // A room one below INT32_MAX cannot move down by 2; Execute throws TError before adding any
    // room or marking the level changed.
    Room(0, INT32_MAX - 1);
    TRoomDuplicator duplicator(level, false, selection);
    EXPECT_THROW(duplicator.Execute(0, 2, TRoomDuplicatorSettings{}), TError);
    EXPECT_EQ(level.Rooms().size(), 2u);
    EXPECT_FALSE(level.Modified);

    TPWLevel linked;
    // Moving by 1 in x pushes the room at INT32_MAX, which is also the shift line's absolute
    // target, past the edge; again no room is added.
    linked.AddRoom(0, 0, ShiftA).ScriptLines = {"ShiftXMap(A)=2147483647", "ShiftAbsoluteTarget(A)=1"};
    linked.AddRoom(INT32_MAX, 0, {});
    EXPECT_THROW(TRoomDuplicator(linked, false, selection).Execute(1, 0, TRoomDuplicatorSettings{}), TError);
    EXPECT_EQ(linked.Rooms().size(), 2u);
}

// Copies side by side see each other, and a room that stood beside the copies' place sees them.
TEST_F(RoomDuplicatorTest, EveryRoomBesideACopySeesIt)
{
    Room(0, 0);
    Room(1, 0);
    TPWRoom& waiting = Room(0, 3);  // below where the first copy lands
    // Copying (0, 0) and (1, 0) two rows down puts them at (0, 2) and (1, 2), directly above the
    // existing room at (0, 3).
    CopyOf(0, 0, 0, 2);
    TPWRoom* first = level.RoomAt(0, 2);
    TPWRoom* second = level.RoomAt(1, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Neighbor[EdgeRight], second) << "the first copy sees the one added after it";
    EXPECT_EQ(second->Neighbor[EdgeLeft], first);
    EXPECT_EQ(first->Neighbor[EdgeDown], &waiting);
    EXPECT_EQ(waiting.Neighbor[EdgeUp], first) << "an existing room sees the copy above it";
}

}  // namespace
}  // namespace rw
