#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/sanitizers.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

// What the level must hold: rooms in list order with their positions and warp offsets.
struct TModelRoom {
    TPWRoom* Room;
    std::int32_t X, Y;
    std::int32_t WarpRight;  // warp offset of the right edge; 0 without a warp
};

constexpr int StepX[EdgeCount] = {-1, 1, 0, 0};
constexpr int StepY[EdgeCount] = {0, 0, -1, 1};

TPWRoom* FirstAt(const std::vector<TModelRoom>& model, std::int32_t x, std::int32_t y)
{
    for (const TModelRoom& room : model)
        if (room.X == x && room.Y == y)
            return room.Room;
    return nullptr;
}

void ExpectLevelMatches(const TPWLevel& level, const std::vector<TModelRoom>& model, int step)
{
    ASSERT_EQ(level.Rooms().size(), model.size()) << "step " << step;
    for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(level.Rooms()[i].get(), model[i].Room) << "step " << step << " index " << i;
        ASSERT_EQ(level.RoomPositions()[i], (TMapPosition{model[i].X, model[i].Y})) << "step " << step;
    }
    for (std::int32_t y = -1; y <= 6; ++y)
        for (std::int32_t x = -1; x <= 9; ++x)
            ASSERT_EQ(level.RoomAt(x, y), FirstAt(model, x, y)) << "step " << step << " at " << x << "," << y;
    for (const TModelRoom& room : model)
        for (int edge = 0; edge < EdgeCount; ++edge) {
            const std::int32_t warp = edge == EdgeRight ? room.WarpRight : 0;
            ASSERT_EQ(room.Room->Neighbor[edge], FirstAt(model, room.X + StepX[edge] + warp, room.Y + StepY[edge]))
                << "step " << step << " room " << room.X << "," << room.Y << " edge " << edge;
        }
}

// Random additions, removals and undone removals on a small map, where rooms often share a
// position and warps lead across it, checked after every step against a plain list.
TEST(LevelRoomsTest, RemovingAndPuttingBackRoomsKeepsIndexPositionsAndNeighborsRight)
{
    const TRoomData warpRoom = test::RoomWith({{4, 0, 0, WarpObject}});
    TPWLevel level;
    std::vector<TModelRoom> model;
    std::vector<std::pair<std::vector<TDetachedRoom>, std::vector<TModelRoom>>> undo;
    std::mt19937 random(1234);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    for (int step = 0; step < 600; ++step) {
        const int action = pick(10);
        if (action < 5 || model.empty()) {
            const std::int32_t x = pick(8), y = pick(6);
            const bool warped = pick(4) == 0;
            TPWRoom& room = level.AddRoom(x, y, warped ? warpRoom : TRoomData{});
            const std::int32_t warp = warped ? pick(5) - 2 : 0;
            if (warped)
                room.ScriptLines = {"WarpX(R)=" + std::to_string(warp)};
            room.UpdateFromData();
            level.ResolveNeighborsAround({{x, y}});
            model.push_back({&room, x, y, warp});
            undo.clear();  // as a new edit drops what could be undone before it
        } else if (action < 8) {
            std::vector<TPWRoom*> leaving;
            std::vector<TModelRoom> kept, gone;
            for (const TModelRoom& room : model)
                (pick(3) == 0 ? gone : kept).push_back(room);
            for (const TModelRoom& room : gone)
                leaving.push_back(room.Room);
            std::shuffle(leaving.begin(), leaving.end(), random);
            std::vector<TDetachedRoom> detached = level.RemoveRooms(leaving);
            ASSERT_EQ(detached.size(), gone.size());
            undo.emplace_back(std::move(detached), model);
            model = std::move(kept);
        } else if (!undo.empty()) {
            level.InsertRooms(std::move(undo.back().first));
            model = std::move(undo.back().second);
            undo.pop_back();
        }
        ExpectLevelMatches(level, model, step);
    }
}

TEST(LevelRoomsTest, PutBackRoomsAreTheSameObjectsAtTheirOldPlaces)
{
    TPWLevel level;
    TPWRoom& a = level.AddRoom(0, 0, {});
    TPWRoom& b = level.AddRoom(1, 0, {});
    TPWRoom& c = level.AddRoom(0, 0, {});
    std::vector<TDetachedRoom> detached = level.RemoveRooms({&a});
    ASSERT_EQ(detached.size(), 1u);
    EXPECT_EQ(detached[0].Index, 0u);
    EXPECT_EQ(level.RoomAt(0, 0), &c) << "the later room at the same place steps in";
    EXPECT_EQ(b.Neighbor[EdgeLeft], &c);
    level.InsertRooms(std::move(detached));
    EXPECT_EQ(level.Rooms()[0].get(), &a);
    EXPECT_EQ(level.RoomAt(0, 0), &a);
    EXPECT_EQ(b.Neighbor[EdgeLeft], &a);
    EXPECT_EQ(a.Neighbor[EdgeRight], &b);
}

#if defined(__SANITIZE_ADDRESS__)
// Several, so that a stale copy of one address cannot hide them all; the stack they were made
// on is overwritten before the leak check scans it.
[[gnu::noinline]] void LoseRooms(TPWLevel& level)
{
    for (int i = 0; i < 8; ++i)
        new TPWRoom(level, i, 0, TRoomData{});
}

[[gnu::noinline]] void OverwriteStack()
{
    volatile char bytes[1 << 16];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = 0;
}

// Rooms removed by an edit live on in its undo command; the sanitizers must see any use of one
// after it is freed, and any that is never freed.
TEST(RoomMemoryDeathTest, SanitizersSeeRoomsUsedAfterFreeAndLost)
{
    static_assert(UnderMemorySanitizer);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TPWLevel level;
            TPWRoom* room = &level.AddRoom(0, 0, TRoomData{});
            level.RemoveRooms({room});
            std::printf("%d\n", room->Data[0]);
        },
        "heap-use-after-free");
    EXPECT_EXIT(
        {
            TPWLevel level;
            LoseRooms(level);
            OverwriteStack();
            std::_Exit(__lsan_do_recoverable_leak_check() != 0 ? 3 : 0);
        },
        testing::ExitedWithCode(3), "");
}
#endif

}  // namespace
}  // namespace rw
