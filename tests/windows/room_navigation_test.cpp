/*
 * Tests TRoomNavigation against a document built by TDocumentFixture. It covers moving by
 * coordinates, single steps, neighbours, script shifts and the room list. It also covers how the
 * position reacts when the document removes, reinserts or moves rooms, or edits a room's script.
 * The fixture class wires the navigation to the document and counts its two callbacks, so each
 * test can check how many room changes and current-room edits were announced.
 */
#include <gtest/gtest.h>

#include "tests/editing/document_fixture.h"
#include "windows/room_navigation.h"

namespace rw::test {
namespace {

class RoomNavigationTest : public testing::Test {
protected:
    RoomNavigationTest()
    {
        navigation.SetDocument(fixture.document.get());
        // Each callback bumps its counter; tests compare or reset the counters after acting.
        navigation.OnRoomChanged = [this] { ++changes; };
        navigation.OnRoomEdited = [this] { ++edits; };
    }

    TDocumentFixture fixture;
    TLevelDocument& document = *fixture.document;
    TRoomNavigation navigation;
    int changes = 0;
    int edits = 0;
};

TEST_F(RoomNavigationTest, MovesOnlyOntoRooms)
{
    EXPECT_TRUE(navigation.GoTo(1000, 1000));
    EXPECT_FALSE(navigation.GoTo(1002, 1000));
    // A step of 2 from x 1000 lands on 1002, where GoTo just found no room, so it fails and the
    // position stays put.
    EXPECT_FALSE(navigation.Step(2, 0));
    EXPECT_EQ(navigation.Room(), &fixture.Room(1000, 1000));
    EXPECT_TRUE(navigation.GoToNeighbor(EdgeDown));
    EXPECT_EQ(navigation.Room(), &fixture.Room(1000, 1001));
    EXPECT_FALSE(navigation.FollowShift(0)) << "its shift leads where no room is";
    // A ShiftYMap of -1 from y 1001 leads to 1000, where a room exists.
    document.SetScriptLines(fixture.Room(1000, 1001), {"ShiftYMap(A)=-1"});
    EXPECT_TRUE(navigation.FollowShift(0));
    EXPECT_EQ(navigation.Room(), &fixture.Room(1000, 1000));
    // Three successful moves: GoTo, the neighbour step and the shift; the failed calls announce
    // nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(RoomNavigationTest, StepsWalkTheRoomListAndStopAtItsEnds)
{
    const auto& rooms = document.Level().Rooms();
    // With no current room, a forward step goes to the first room in the list.
    EXPECT_TRUE(navigation.StepInList(1)) << "from no room, the first";
    EXPECT_EQ(navigation.Room(), rooms.front().get());
    EXPECT_FALSE(navigation.StepInList(-1));
    EXPECT_TRUE(navigation.StepInList(1));
    EXPECT_EQ(navigation.Room(), rooms[1].get());
    navigation.GoTo(rooms.back()->X(), rooms.back()->Y());
    EXPECT_FALSE(navigation.StepInList(1));
    EXPECT_EQ(navigation.Room(), rooms.back().get());
}

TEST_F(RoomNavigationTest, ThePositionOutlivesItsRoomAndTakesItBack)
{
    navigation.GoTo(1003, 1000);
    // Reset so that only the removal and the reinsertion are counted.
    changes = 0;
    auto removed = document.RemoveRooms({&fixture.Room(1003, 1000)});
    EXPECT_EQ(navigation.Room(), nullptr);
    // The coordinates survive the removal, which is how the reinserted room becomes current again.
    EXPECT_EQ(navigation.X(), 1003);
    document.InsertRooms(std::move(removed));
    EXPECT_EQ(navigation.Room(), &fixture.Room(1003, 1000));
    EXPECT_EQ(changes, 2);
}

TEST_F(RoomNavigationTest, AMovedRoomTakesThePositionAlong)
{
    navigation.GoTo(1003, 1000);
    TPWRoom* moved = &fixture.Room(1003, 1000);
    // A move by (2, 5) takes the room from (1003, 1000) to (1005, 1005), and the position goes
    // with it.
    document.MoveRooms({moved}, 2, 5, {}, document.Start());
    EXPECT_EQ(navigation.Room(), moved);
    EXPECT_EQ(navigation.X(), 1005);
    EXPECT_EQ(navigation.Y(), 1005);
}

TEST_F(RoomNavigationTest, ShiftsToFollowFollowTheRoomsLines)
{
    navigation.GoTo(1000, 1001);
    // In the fixture, the room at (1000, 1001) has only the first of the three shifts to follow.
    EXPECT_EQ(navigation.ShiftsToFollow(), (std::array<bool, 3>{true, false, false}));
    document.SetScriptLines(fixture.Room(1000, 1001), {});
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(navigation.ShiftsToFollow(), (std::array<bool, 3>{}));
    document.SetScriptLines(fixture.Room(1000, 1000), {});
    EXPECT_EQ(edits, 1) << "another room's edit is not the current room's";
}

TEST(RoomNavigationNearestTest, GoesToTheNearestRoomAndTheEarliestOfEquallyNearOnes)
{
    // Adding order decides ties. From (1001, 1001), both (1002, 1002) and (1000, 1000) lie 2 away,
    // and the first one added wins.
    TDocumentFixture fixture([](TPWLevel& level) {
        for (const TMapPosition position : {TMapPosition{1001, 1001}, {1002, 1002}, {1000, 1000}, {1004, 1001}})
            level.AddRoom(position.X, position.Y, TRoomData{});
    });
    TRoomNavigation navigation;
    navigation.SetDocument(fixture.document.get());
    ASSERT_TRUE(navigation.GoTo(1001, 1001));
    fixture.document->RemoveRooms({&fixture.Room(1001, 1001)});
    ASSERT_TRUE(navigation.GoToNearest());
    EXPECT_EQ(navigation.Room(), &fixture.Room(1002, 1002)) << "two rooms lie 2 away; the earlier in the list wins";
    // Distances are now measured from (1002, 1002): (1004, 1001) lies 3 away and (1000, 1000) lies
    // 4 away.
    fixture.document->RemoveRooms({navigation.Room()});
    ASSERT_TRUE(navigation.GoToNearest());
    EXPECT_EQ(navigation.Room(), &fixture.Room(1004, 1001)) << "3 away beats 4 away, whatever the list order";
    fixture.document->RemoveRooms({&fixture.Room(1000, 1000), navigation.Room()});
    // With no rooms left the call fails and the current room becomes null.
    EXPECT_FALSE(navigation.GoToNearest());
    EXPECT_EQ(navigation.Room(), nullptr);
}

}  // namespace
}  // namespace rw::test
