#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/room_move.h"
#include "level/level.h"

namespace rw {
namespace {

using TPositions = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Three rooms in a row, one below the first, and one at the left edge of the map.
TEST(MoveCollisionTest, OnlyARoomThatStaysStandsInTheWay)
{
    TPWLevel level;
    for (const auto& [x, y] : TPositions{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {Min, 0}})
        level.AddRoom(x, y, {});
    const struct {
        TPositions Moving;
        std::int32_t Dx;
        std::int32_t Dy;
        std::optional<std::pair<std::int32_t, std::int32_t>> Collision;  // the room that runs into one
    } cases[] = {
        {{}, 1, 0, std::nullopt},
        {{{0, 0}}, 0, 0, std::nullopt},
        {{{0, 0}}, 1, 0, {{0, 0}}},
        {{{0, 0}, {1, 0}}, 1, 0, {{1, 0}}},
        {{{1, 0}, {0, 0}, {2, 0}}, 1, 0, std::nullopt},
        {{{2, 0}, {1, 0}}, -2, 1, {{2, 0}}},
        {{{2, 0}, {1, 0}}, -1, 1, {{1, 0}}},
        {{{0, 0}, {0, 1}}, 0, -1, std::nullopt},
        {{{0, 0}, {0, 1}}, 0, 1, std::nullopt},
        {{{0, 0}}, 5, 5, std::nullopt},
        // Past the edge of the map a room lands nowhere, not on a room wrapped round to.
        {{{1, 0}}, Max, 0, std::nullopt},
        {{{0, 0}}, Min, 0, {{0, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<TPWRoom*> rooms;
        for (const auto& [x, y] : c.Moving)
            rooms.push_back(level.RoomAt(x, y));
        const TPWRoom* expected = c.Collision ? level.RoomAt(c.Collision->first, c.Collision->second) : nullptr;
        EXPECT_EQ(FirstMoveCollision(level, rooms, c.Dx, c.Dy), expected) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace rw
