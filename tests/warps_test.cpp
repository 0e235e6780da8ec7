/*
 * Tests how a room's WarpX and WarpY script lines, keyed by an edge letter and read in any case,
 * set HasWarp, the per-edge offsets and the neighbour each edge resolves to. The lines count only
 * in a room whose data holds WarpObject. A warped edge's neighbour is the plain adjacent position
 * shifted by that edge's WarpX and WarpY. Further cases cover RewriteWarps, the parsing of odd
 * values, offsets that would leave the 32-bit map, and neighbour resolution after SaveAndLoad.
 */
#include <gtest/gtest.h>

#include <limits>

#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw::test {
namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// The warp object in this room's data is what lets warp lines take effect.
const TRoomData WarpRoom = RoomWith({{6, 12, 5, WarpObject}});

std::optional<TMapPosition> NeighborAt(const TPWRoom& room, TEdge edge)
{
    if (!room.Neighbor[edge])
        return std::nullopt;
    return TMapPosition{room.Neighbor[edge]->X(), room.Neighbor[edge]->Y()};
}

// A 7 x 3 block of rooms around (1000, 1000), the first of them at (1000, 1000).
class WarpLevelTest : public testing::Test {
protected:
    // Covers x 997 to 1003 and y 999 to 1001. The centre is added first, so it is Rooms()[0]; the
    // other rooms are empty.
    TPWRoom& AddBlock(const TRoomData& centre)
    {
        TPWRoom& room = level_.AddRoom(1000, 1000, centre);
        for (int y = 999; y <= 1001; ++y)
            for (int x = 997; x <= 1003; ++x)
                if (x != 1000 || y != 1000)
                    level_.AddRoom(x, y, TRoomData{});
        return room;
    }

    TPWLevel level_;
};

TEST_F(WarpLevelTest, WarpLinesCountOnlyInARoomWithTheWarpObject)
{
    TPWRoom& room = AddBlock(TRoomData{});
    // Set before the room has the warp object, so the lines are kept but ignored.
    room.SetScriptLines({"WarpX(L)=-2", "WarpY(D)=-2"});
    EXPECT_EQ(room.HasWarp, (std::array<bool, EdgeCount>{}));
    EXPECT_EQ(NeighborAt(room, EdgeLeft), (TMapPosition{999, 1000}));
    EXPECT_EQ(NeighborAt(room, EdgeRight), (TMapPosition{1001, 1000}));
    EXPECT_EQ(NeighborAt(room, EdgeUp), (TMapPosition{1000, 999}));
    EXPECT_EQ(NeighborAt(room, EdgeDown), (TMapPosition{1000, 1001}));

    room.Data = WarpRoom;
    room.UpdateFromData();
    // HasWarp runs Left, Right, Up, Down. Left: 1000 - 1 - 2 = 997; down: 1000 + 1 - 2 = 999.
    EXPECT_EQ(room.HasWarp, (std::array<bool, EdgeCount>{true, false, false, true}));
    EXPECT_EQ(NeighborAt(room, EdgeLeft), (TMapPosition{997, 1000}));
    EXPECT_EQ(NeighborAt(room, EdgeDown), (TMapPosition{1000, 999}));
}

TEST_F(WarpLevelTest, EachEdgeStepsFromItsOwnOffsets)
{
    TPWRoom& room = AddBlock(WarpRoom);
    // Right: (1001 + 2, 1000 + 1); up: (1000 - 3, 999 + 2); down: (1000 + 1, 1001 - 2). The left
    // edge has no line and keeps its plain neighbour.
    room.SetScriptLines({"WarpX(R)=2", "warpy(r)=1", "WARPX(U)=-3", "WarpY(U)=2", "WarpX(D)=1", "WarpY(D)=-2"});
    EXPECT_EQ(room.HasWarp, (std::array<bool, EdgeCount>{false, true, true, true}));
    EXPECT_EQ(room.WarpX, (std::array<std::int32_t, EdgeCount>{0, 2, -3, 1}));
    EXPECT_EQ(room.WarpY, (std::array<std::int32_t, EdgeCount>{0, 1, 2, -2}));
    EXPECT_EQ(NeighborAt(room, EdgeLeft), (TMapPosition{999, 1000}));
    EXPECT_EQ(NeighborAt(room, EdgeRight), (TMapPosition{1003, 1001}));
    EXPECT_EQ(NeighborAt(room, EdgeUp), (TMapPosition{997, 1001}));
    EXPECT_EQ(NeighborAt(room, EdgeDown), (TMapPosition{1001, 999}));
}

TEST_F(WarpLevelTest, ZeroOffsetWarpsTheEdgeWithoutMovingTheNeighbour)
{
    TPWRoom& room = AddBlock(WarpRoom);
    room.SetScriptLines({"warpx(l)=00"});
    EXPECT_TRUE(room.HasWarp[EdgeLeft]);
    EXPECT_EQ(NeighborAt(room, EdgeLeft), (TMapPosition{999, 1000}));
    room.RewriteWarps();
    // The value is written back in canonical form.
    EXPECT_EQ(room.ScriptLines, TStringList{"WarpX(L)=0"});
}

TEST_F(WarpLevelTest, RewriteWarpsDeletesLinesOfUnwarpedEdgesAndAddsNone)
{
    TPWRoom& room = AddBlock(WarpRoom);
    room.SetScriptLines({"WarpX(U)=1", "Message=hello", "warpy(u)=2", "WarpX(D)=4", "wArPx(U)=3", "WarpY(L)=1"});
    room.HasWarp[EdgeUp] = false;
    room.WarpX[EdgeDown] = 2;
    room.WarpY[EdgeDown] = -1;  // no WarpY(D) line: holds in memory only
    room.WarpX[EdgeRight] = 2;  // no lines and no warp on this edge, yet the offset counts
    room.RewriteWarps();
    // The lines of the unwarped up edge go in every spelling, and the other lines keep their
    // order. WarpX(D) takes the in-memory 2, and no WarpY(D) line is added for -1.
    EXPECT_EQ(room.ScriptLines, (TStringList{"Message=hello", "WarpX(D)=2", "WarpY(L)=1"}));
    // Down: (1000 + 2, 1001 - 1); right: (1001 + 2, 1000), even though the right edge has no warp.
    EXPECT_EQ(NeighborAt(room, EdgeDown), (TMapPosition{1002, 1000})) << "from the offsets, not the lines";
    EXPECT_EQ(NeighborAt(room, EdgeRight), (TMapPosition{1003, 1000}));
}

struct TWarpValueCase {
    const char* Line;
    std::int32_t Expected;
};

// Quotes keep blanks at the end visible in the test's name.
void PrintTo(const TWarpValueCase& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.Line)); }

class WarpValueTest : public testing::TestWithParam<TWarpValueCase> {};

TEST_P(WarpValueTest, AnyValueWarpsTheEdge)
{
    TPWLevel level;
    TPWRoom& room = level.AddRoom(0, 0, WarpRoom);
    room.SetScriptLines({GetParam().Line});
    EXPECT_TRUE(room.HasWarp[EdgeRight]);
    EXPECT_EQ(room.WarpX[EdgeRight], GetParam().Expected);
}

// Every value, however malformed, still warps the edge. The cases cover signs, blanks, trailing
// text, missing digits, and values beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(Lines, WarpValueTest,
                         testing::Values(TWarpValueCase{"WarpX(R)=3", 3},
                                         TWarpValueCase{"WarpX(R)=-3", -3},
                                         TWarpValueCase{"WarpX(R)=+3", 3},
                                         TWarpValueCase{"warpx(r)=  -3 ", -3},
                                         TWarpValueCase{"WarpX(R)=-2147483648", Min32},
                                         TWarpValueCase{"WarpX(R)=3x", 3},
                                         TWarpValueCase{"WarpX(R)=-3x", 3},
                                         TWarpValueCase{"WarpX(R)=12 4", 12},
                                         TWarpValueCase{"WarpX(R)=x3", 0},
                                         TWarpValueCase{"WarpX(R)=-", 0},
                                         TWarpValueCase{"WarpX(R)=", 0},
                                         TWarpValueCase{"WarpX(R)=99999999999", Max32},
                                         TWarpValueCase{"WarpX(R)=-99999999999", Max32}));

TEST(WarpEdges, NoNeighbourPastTheEdgeOfThe32BitMap)
{
    TTempFolder folder;
    TPWLevel level;
    level.AddRoom(Max32, 0, TRoomData{});
    level.AddRoom(Min32, 0, TRoomData{});
    level.AddRoom(0, Max32, TRoomData{});
    level.AddRoom(0, Min32, TRoomData{});
    // Each offset takes its edge past the end of the map: right is 0 + 1 + Max32, and left is 0 -
    // 1 + Min32.
    level.AddRoom(0, 0, WarpRoom).ScriptLines = {"WarpX(R)=2147483647", "WarpX(L)=-2147483648", "WarpY(U)=-2147483648",
                                                  "WarpY(D)=2147483647"};
    level.AddRoom(5, 0, WarpRoom).ScriptLines = {"WarpX(R)=2147483642", "WarpX(L)=2147483642"};
    level.AddRoom(Max32 - 1, 0, TRoomData{});
    // The neighbours are checked on the reloaded level, where loading resolves them anew.
    const auto loaded = SaveAndLoad(level, folder.Path());
    const auto& rooms = loaded->Rooms();
    ASSERT_EQ(rooms.size(), 7u);

    EXPECT_EQ(NeighborAt(*rooms[0], EdgeRight), std::nullopt);
    // The room at Max32 - 1, added last, is still found as the plain left neighbour.
    EXPECT_EQ(NeighborAt(*rooms[0], EdgeLeft), (TMapPosition{Max32 - 1, 0}));
    EXPECT_EQ(NeighborAt(*rooms[1], EdgeLeft), std::nullopt);
    EXPECT_EQ(NeighborAt(*rooms[2], EdgeDown), std::nullopt);
    EXPECT_EQ(NeighborAt(*rooms[3], EdgeUp), std::nullopt);
    for (int edge = 0; edge < EdgeCount; ++edge)
        EXPECT_EQ(rooms[4]->Neighbor[edge], nullptr) << "edge " << edge << " would wrap round onto a room";
    EXPECT_EQ(NeighborAt(*rooms[5], EdgeRight), std::nullopt) << "5 + 2147483642 + 1 is one past the edge";
    // 5 - 1 + 2147483642 = 2147483646, which is Max32 - 1.
    EXPECT_EQ(NeighborAt(*rooms[5], EdgeLeft), (TMapPosition{Max32 - 1, 0}));
}

TEST(WarpEdges, LoadingResolvesNeighboursThroughWarpsOverAllRooms)
{
    TTempFolder folder;
    TPWLevel level;
    level.AddRoom(1000, 1000, WarpRoom).ScriptLines = {"WarpX(L)=-2"};
    level.AddRoom(997, 1000, TRoomData{});  // added after the room that warps to it
    level.AddRoom(999, 1000, TRoomData{});
    const auto loaded = SaveAndLoad(level, folder.Path());
    const TPWRoom& room = *loaded->Rooms()[0];
    EXPECT_EQ(room.WarpX[EdgeLeft], -2);
    EXPECT_EQ(room.Neighbor[EdgeLeft], loaded->Rooms()[1].get());
    // The plain right neighbour of (999, 1000) is the warping room at (1000, 1000).
    EXPECT_EQ(loaded->Rooms()[2]->Neighbor[EdgeRight], &room);
}

}  // namespace
}  // namespace rw::test
