/*
 * Checks CheckLinks, which reports broken shift and warp links, a missing start room and a start
 * position outside its room. It also reports rooms that no path from the start reaches and rooms
 * hidden behind an earlier one at the same place. Findings come room by room in list order, each
 * room's kinds in a fixed order, then the level-wide ones. LinkCheckerTest adds rooms with their
 * script lines, refreshes every room, then runs the check.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "analysis/link_checker.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {

// gtest finds this by argument lookup in namespace rw, so mismatched findings print their fields
// instead of raw bytes.
void PrintTo(const TLinkFinding& f, std::ostream* out)
{
    *out << LinkKindName(f.Kind) << " room (" << f.RoomX << ", " << f.RoomY << ") at (" << f.X << ", " << f.Y << ") "
         << f.Index << " to (" << f.ToRoomX << ", " << f.ToRoomY << ") cell (" << f.ToX << ", " << f.ToY << ") edge "
         << f.Edge;
}

}  // namespace rw

namespace rw::test {
namespace {

// The object number one past ShiftObjectA, used here as shift B.
constexpr std::uint8_t ShiftObjectB = ShiftObjectA + 1;

using enum TLinkKind;

class LinkCheckerTest : public testing::Test {
protected:
    TPWRoom& Room(std::int32_t x, std::int32_t y, const TRoomData& data = {}, TStringList lines = {})
    {
        TPWRoom& room = level_.AddRoom(x, y, data);
        room.ScriptLines = std::move(lines);
        return room;
    }
    void Start(std::int32_t x, std::int32_t y, std::int32_t column = 0, std::int32_t row = 0)
    {
        level_.StartXMap = x;
        level_.StartYMap = y;
        level_.StartXPos = column;
        level_.StartYPos = row;
    }
    // Every room is refreshed from its data and lines, which are set after AddRoom, before
    // CheckLinks reads them.
    std::vector<TLinkFinding> Check()
    {
        for (const auto& room : level_.Rooms())
            room->UpdateFromData();
        return CheckLinks(level_);
    }

    TPWLevel level_;
};

TEST_F(LinkCheckerTest, ReportsEachRoomsKindsInOrderThenTheLevels)
{
    // The A keys have only a value that is not a number, so both A objects count as keyless. B
    // leads 5 rooms right to the empty (1005, 1000) and to column 30, outside the room. The C
    // object carries a fifth value of 1 and does not count, so C's keys are reported as lacking an
    // object.
    Room(1000, 1000,
         RoomWith({{5, 3, 2, ShiftObjectA}, {4, 7, 1, ShiftObjectA}, {4, 0, 0, ShiftObjectB}, {4, 1, 0, ShiftObjectC, 1}}),
         {"ShiftXMap(A)=x", "ShiftXMap(B)=5", "ShiftXPos(B)=30", "ShiftYPos(C)=1", "WarpX(L)=1"});
    // Key names match in any case, so shiftxmap(a) counts as an A key; it is reported for lacking
    // its object. The right warp leads to 1001 + 1 + 5 = 1007, where there is no room.
    Room(1001, 1000, RoomWith({{6, 0, 0, WarpObject}}),
         {"ShiftYPos(C)=2", "shiftxmap(a)=1", "ShiftYMap(C)=z", "WarpX(R)=5", "WarpY(U)=0"});
    // No neighbour, warp or shift leads to (1003, 1000), so it is unreachable.
    Room(1003, 1000);
    // A second room at (1000, 1000) is hidden behind the first.
    Room(1000, 1000);
    Start(1000, 1000, 25, 9);

    const std::vector<TLinkFinding> expected = {
        {.Kind = ShiftObjectWithoutKeys, .RoomX = 1000, .RoomY = 1000, .X = 7, .Y = 1, .Index = 'A'},
        {.Kind = ShiftObjectWithoutKeys, .RoomX = 1000, .RoomY = 1000, .X = 3, .Y = 2, .Index = 'A'},
        {.Kind = ShiftTargetMissing, .RoomX = 1000, .RoomY = 1000, .X = 0, .Y = 0, .Index = 'B', .ToRoomX = 1005, .ToRoomY = 1000},
        {.Kind = ShiftTargetOutsideRoom, .RoomX = 1000, .RoomY = 1000, .X = 0, .Y = 0, .Index = 'B', .ToX = 30, .ToY = 0},
        {.Kind = ShiftKeysWithoutObject, .RoomX = 1000, .RoomY = 1000, .Index = 'C'},
        {.Kind = WarpKeysWithoutObject, .RoomX = 1000, .RoomY = 1000},
        {.Kind = ShiftKeysWithoutObject, .RoomX = 1001, .RoomY = 1000, .Index = 'C'},
        {.Kind = ShiftKeysWithoutObject, .RoomX = 1001, .RoomY = 1000, .Index = 'A'},
        {.Kind = WarpTargetMissing, .RoomX = 1001, .RoomY = 1000, .Edge = EdgeRight},
        {.Kind = WarpTargetMissing, .RoomX = 1001, .RoomY = 1000, .Edge = EdgeUp},
        {.Kind = StartOutsideRoom, .X = 25, .Y = 9},
        {.Kind = UnreachableRoom, .RoomX = 1003, .RoomY = 1000},
        {.Kind = HiddenRoom, .RoomX = 1000, .RoomY = 1000},
    };
    EXPECT_EQ(Check(), expected);
}

TEST_F(LinkCheckerTest, KeysWhoseLastValueIsSpoiltCountAsAbsent)
{
    // Only a key's last value counts. A's last value is not a number, the leading space keeps B's
    // line from being a key, and WarpX(L) has no '='. So nothing is reported.
    Room(0, 0, {}, {"ShiftXMap(A)=1", "ShiftXMap(A)=z", " ShiftXMap(B)=1", "WarpX(L)"});
    Start(0, 0);
    EXPECT_EQ(Check(), std::vector<TLinkFinding>{});
}

TEST_F(LinkCheckerTest, ReachesRoomsThroughNeighboursWarpsAndShiftsOfReachedPositions)
{
    Room(0, 0, RoomWith({{4, 2, 3, ShiftObjectA}}), {"ShiftAbsoluteTarget(A)=", "ShiftXMap(A)=5", "ShiftYMap(A)=5"});
    Room(1, 0);
    Room(5, 5, RoomWith({{4, 0, 0, WarpObject}}), {"WarpX(R)=4", "WarpY(R)=5"});  // right leads to (10, 10)
    Room(10, 10);
    // Hidden behind (10, 10), yet its shift leaves from a reached position.
    Room(10, 10, RoomWith({{7, 0, 0, ShiftObjectB}}), {"ShiftXMap(B)=10", "ShiftYMap(B)=10"});
    Room(20, 20);
    // Reached only from a room nothing reaches.
    Room(30, 30);
    // C's offset of -10,-10 leads from the unreached (40, 40) to (30, 30), so both rooms stay
    // unreachable.
    Room(40, 40, RoomWith({{4, 0, 0, ShiftObjectC}}), {"ShiftYMap(C)=-10", "ShiftXMap(C)=-10"});
    // The neighbour of a room without the warp object, whatever its lines say.
    Room(2, 0, {}, {"WarpX(L)=7"});
    Start(0, 0);

    const std::vector<TLinkFinding> expected = {
        {.Kind = WarpKeysWithoutObject, .RoomX = 2, .RoomY = 0},
        {.Kind = UnreachableRoom, .RoomX = 30, .RoomY = 30},
        {.Kind = UnreachableRoom, .RoomX = 40, .RoomY = 40},
        {.Kind = HiddenRoom, .RoomX = 10, .RoomY = 10},
    };
    EXPECT_EQ(Check(), expected);
}

TEST_F(LinkCheckerTest, WithoutAStartRoomNothingCountsAsUnreachable)
{
    Room(0, 0);
    Room(0, 0);
    // With no room at (3, 3) reachability is not checked, so neither (0, 0) room counts as
    // unreachable, though the second is still hidden.
    Start(3, 3, -1, 10);
    const std::vector<TLinkFinding> expected = {
        {.Kind = StartRoomMissing, .X = 3, .Y = 3},
        {.Kind = StartOutsideRoom, .X = -1, .Y = 10},
        {.Kind = HiddenRoom, .RoomX = 0, .RoomY = 0},
    };
    EXPECT_EQ(Check(), expected);
}

TEST(LinkFieldsTest, EachKindCarriesItsOwnFields)
{
    // A warp finding carries only RoomX, RoomY and Edge, and it gives the edge by its name.
    const TLinkFinding warp{.Kind = WarpTargetMissing, .RoomX = 4, .RoomY = -2, .Edge = EdgeDown};
    const auto fields = Fields(warp);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].Name, "RoomX");
    EXPECT_EQ(std::get<std::int64_t>(fields[1].Value), -2);
    EXPECT_EQ(fields[2].Name, "Edge");
    EXPECT_EQ(std::get<std::string>(fields[2].Value), "Down");
    EXPECT_EQ(Fields({.Kind = ShiftTargetOutsideRoom}).size(), 7u);
    // StartRoomMissing concerns the whole level and belongs to no room.
    EXPECT_FALSE(HasRoom({.Kind = StartRoomMissing}));
    EXPECT_TRUE(HasRoom({.Kind = HiddenRoom}));
}

}  // namespace
}  // namespace rw::test
