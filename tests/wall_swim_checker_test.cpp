#include <gtest/gtest.h>

#include <random>
#include <stop_token>

#include "analysis/passability.h"
#include "analysis/room_edges.h"
#include "analysis/wall_swim_checker.h"
#include "app/log.h"
#include "level/level.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

// Tiles of tileset 1, each opaque except for these transparent rows (inside the cell):
enum TTile : std::uint8_t {
    Open = 0,         // tile 0 is always transparent
    Solid = 1,
    Gap10To13 = 2,    // a run of 4
    Gap19To23 = 3,    // 5 at the cell's bottom
    Gap20To23 = 4,    // 4 at the cell's bottom
    Gap10To12 = 5,    // a run of 3
};

bool Transparent(int tile, int y)
{
    switch (tile) {
    case Gap10To13: return y >= 10 && y <= 13;
    case Gap19To23: return y >= 19;
    case Gap20To23: return y >= 20;
    case Gap10To12: return y >= 10 && y <= 12;
    default: return tile != Solid;
    }
}

class WallSwimCheckerTest : public testing::Test {
protected:
    WallSwimCheckerTest()
    {
        test::WriteFileAt(game.Path(), "Data/Tilesets/Tileset1.png", test::EncodePng(test::TilesetPng([](int x, int y) {
                              const int tile = y / CellSize * 16 + x / CellSize;
                              return Transparent(tile, y % CellSize) ? TRgba{255, 0, 255, 255} : TRgba{90, 60, 30, 255};
                          })));
        level.LoadTileset(1);
    }

    // A room whose collision column `column` holds these tiles, row by row; all else open.
    TPWRoom& Room(std::int32_t x, std::int32_t y, int column = -1, std::vector<std::uint8_t> tiles = {})
    {
        TRoomData data{};
        data[TilesetA] = 1;
        for (std::size_t row = 0; row < tiles.size(); ++row)
            data[TileOffset(3, static_cast<int>(row) * RoomColumns + column)] = tiles[row];
        return level.AddRoom(x, y, data);
    }

    std::vector<TWallSwim> Check()
    {
        for (const auto& room : level.Rooms())
            room->UpdateFromData();
        TWallSwimChecker checker(&log);
        checker.OnProgress = [this](TWallSwimChecker&, int position, int total, const std::string& text) {
            progress.push_back(std::to_string(position) + "/" + std::to_string(total) + " " + text);
        };
        checker.Check(level);
        return {checker.Findings().begin(), checker.Findings().end()};
    }

    static TWallSwim Finding(TPWRoom& room, int x1, int y1, int x2, int y2)
    {
        return {&room, room.X(), room.Y(), x1, y1, x2, y2};
    }

    test::TTempFolder game;
    TPWLevel level{nullptr, game.Path()};
    TPWLog log{1000};
    std::vector<std::string> progress;
};

const std::vector<std::uint8_t> SolidColumn(RoomRows, Solid);

TEST_F(WallSwimCheckerTest, OpenSideAgainstSolidSideIsOneFindingOnTheOpenSideOnly)
{
    TPWRoom& open = Room(1000, 1000);
    Room(1001, 1000, 0, SolidColumn);
    EXPECT_EQ(Check(), std::vector<TWallSwim>{Finding(open, 599, 0, 599, 239)});
    EXPECT_EQ(progress, (std::vector<std::string>{"0/2 Searching for possible wallswims", "1/2 Searching for possible wallswims"}));
    EXPECT_EQ(log.Pending(), (TStringList{"1000\tProcessing room [1000, 1000]", "1000\tProcessing room [1001, 1000]"}));
}

TEST_F(WallSwimCheckerTest, RunsCountFromFourPixelsOrFiveAtTheEdgesEnd)
{
    // Column 24 of the left room: solid but for the gaps; the right room's column 0 solid.
    TPWRoom& gaps = Room(0, 0, 24, {Gap10To13, Gap10To12, Solid, Solid, Solid, Solid, Solid, Solid, Solid, Gap19To23});
    Room(1, 0, 0, SolidColumn);
    Room(0, 5, 24, {Solid, Solid, Solid, Solid, Solid, Solid, Solid, Solid, Solid, Gap20To23});
    Room(1, 5, 0, SolidColumn);
    EXPECT_EQ(Check(), (std::vector<TWallSwim>{Finding(gaps, 599, 10, 599, 14), Finding(gaps, 599, 235, 599, 239)}));
}

TEST_F(WallSwimCheckerTest, FindingsComeRoomByRoomEdgeByEdgeAndFollowWarps)
{
    // A room open all round, its left edge warped five rooms to the right.
    TPWRoom& middle = Room(10, 10);
    middle.Data[ObjectOffset(4, 0)] = WarpObject;
    middle.ScriptLines = {"WarpX(L)=5"};
    Room(9, 10, 24, SolidColumn);   // the plain left neighbour: not compared
    Room(14, 10, 24, SolidColumn);  // the warp target's right column faces the left edge
    Room(11, 10, 0, SolidColumn);
    TRoomData ceiling{};
    ceiling[TilesetA] = 1;
    for (int column = 0; column < RoomColumns; ++column)
        ceiling[TileOffset(3, 9 * RoomColumns + column)] = Solid;
    level.AddRoom(10, 9, ceiling);
    EXPECT_EQ(Check(), (std::vector<TWallSwim>{Finding(middle, 0, 0, 0, 239), Finding(middle, 599, 0, 599, 239),
                                               Finding(middle, 0, 0, 599, 0)}));
}

TEST_F(WallSwimCheckerTest, RoomsWithoutNeighboursGiveNoFindings)
{
    Room(0, 0);
    Room(5, 5, 0, SolidColumn);
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(WallSwimCheckerTest, AStopEndsTheCheckBeforeTheNextRoom)
{
    TPWRoom& first = Room(0, 0);
    Room(1, 0, 0, SolidColumn);
    TPWRoom& second = Room(0, 5);
    Room(1, 5, 0, SolidColumn);
    ASSERT_EQ(Check(), (std::vector<TWallSwim>{Finding(first, 599, 0, 599, 239), Finding(second, 599, 0, 599, 239)}));
    const struct {
        int StopAt;  // the progress position that asks to stop; -1: asked before the check
        std::size_t Findings;
        int Rooms;
    } cases[] = {{-1, 0, 0}, {0, 1, 1}, {1, 1, 2}, {2, 2, 3}};
    for (const auto& c : cases) {
        std::stop_source stop;
        if (c.StopAt < 0)
            stop.request_stop();
        TWallSwimChecker checker(nullptr);
        int rooms = 0;
        checker.OnProgress = [&](TWallSwimChecker&, int position, int, const std::string&) {
            ++rooms;
            if (position == c.StopAt)
                stop.request_stop();
        };
        checker.Check(level, stop.get_token());
        EXPECT_EQ(checker.Findings().size(), c.Findings) << c.StopAt;
        EXPECT_EQ(rooms, c.Rooms) << c.StopAt;
    }
}

// The findings the plain reading of the rule gives: the whole masks of each room and its
// neighbour, compared pixel by pixel along the edge.
std::vector<TWallSwim> FindingsFromWholeMasks(const TPWLevel& level)
{
    std::vector<TWallSwim> findings;
    for (const auto& room : level.Rooms()) {
        const TPassabilityMask here(*room);
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
            if (!room->Neighbor[edge])
                continue;
            const TPassabilityMask there(*room->Neighbor[edge]);
            const bool vertical = edge == EdgeLeft || edge == EdgeRight;
            const int length = vertical ? RoomHeight : RoomWidth;
            const int fixed = edge == EdgeRight ? RoomWidth - 1 : edge == EdgeDown ? RoomHeight - 1 : 0;
            const int facing = edge == EdgeLeft ? RoomWidth - 1 : edge == EdgeUp ? RoomHeight - 1 : 0;
            const auto record = [&](int start, int end) {
                findings.push_back(vertical ? TWallSwim{room.get(), room->X(), room->Y(), fixed, start, fixed, end}
                                            : TWallSwim{room.get(), room->X(), room->Y(), start, fixed, end, fixed});
            };
            int last = -1;
            for (int p = 0; p < length; ++p) {
                const std::uint8_t mine = vertical ? here.At(fixed, p) : here.At(p, fixed);
                const std::uint8_t theirs = vertical ? there.At(facing, p) : there.At(p, facing);
                if (mine != 0 || theirs == 0) {
                    if (p - last > 4)
                        record(last + 1, p);
                    last = p;
                }
            }
            if (length - 1 - last > 4)
                record(last + 1, length - 1);
        }
    }
    return findings;
}

// Random tiles and objects in a block of rooms with a warp, so that runs start and end
// everywhere along the edges, across the boundaries of the checker's 64-bit words as well.
// Rooms with random collision tiles and objects that alter passage, and a warp.
void AddRandomRooms(TPWLevel& level)
{
    std::mt19937 random(7);
    const std::uint8_t tiles[] = {Open, Open, Solid, Gap10To13, Gap19To23, Gap20To23, Gap10To12};
    const std::pair<std::uint8_t, std::uint8_t> objects[] = {{1, 1}, {1, 24}, {6, 10}, {6, 11}, {12, 5},
                                                             {12, 17}, {16, 9}, {16, 15}, {16, 16}, {3, 1}};
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 4; ++x) {
            TRoomData data{};
            data[TilesetA] = 1;
            for (int cell = 0; cell < RoomCells; ++cell) {
                data[TileOffset(3, cell)] = tiles[random() % std::size(tiles)];
                if (random() % 4 == 0) {
                    const auto [bank, object] = objects[random() % std::size(objects)];
                    const int layer = 4 + static_cast<int>(random() % 4);
                    data[ObjectOffset(layer, cell)] = object;
                    data[BankOffset(layer, cell)] = bank;
                }
            }
            level.AddRoom(x, y, data);
        }
    TPWRoom& warped = *level.Rooms()[5];
    warped.Data[ObjectOffset(4, 0)] = WarpObject;
    warped.Data[BankOffset(4, 0)] = 0;
    warped.ScriptLines = {"WarpX(U)=2", "WarpY(U)=2"};
}

TEST_F(WallSwimCheckerTest, FindingsEqualThoseOfTheWholeMasks)
{
    AddRandomRooms(level);
    const std::vector<TWallSwim> findings = Check();
    EXPECT_GT(findings.size(), 20u);
    EXPECT_EQ(findings, FindingsFromWholeMasks(level));
}

// Parts of the rooms checked apart, one after another, give the findings of one check.
TEST_F(WallSwimCheckerTest, RoomsCheckedInPartsGiveTheFindingsOfOneCheck)
{
    AddRandomRooms(level);
    const std::vector<TWallSwim> whole = Check();
    const TRoomEdges edges(level);
    std::vector<TWallSwim> parts;
    for (const auto& [first, last] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 5}, {5, 6}, {6, 6}, {6, 12}}) {
        TWallSwimChecker part(nullptr);
        part.CheckRooms(level, edges, first, last);
        parts.insert(parts.end(), part.Findings().begin(), part.Findings().end());
    }
    EXPECT_EQ(parts, whole);
}

}  // namespace
}  // namespace rw
