#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "level/level.h"
#include "level/room_index.h"

namespace rw {
namespace {

// Rooms are only compared by address here; the index never looks inside them.
TPWRoom* Tag(std::size_t n) { return reinterpret_cast<TPWRoom*>(n * 16 + 16); }

TEST(RoomIndexTest, FindsEveryRoomOfALargeMapAndNothingBesideIt)
{
    TRoomIndex index;
    std::vector<std::pair<std::int32_t, std::int32_t>> positions;
    for (std::int32_t y = -40; y < 60; ++y)  // a grid of 100 x 100, over the origin
        for (std::int32_t x = 990; x < 1090; ++x)
            positions.emplace_back(x - 1000, y);
    for (const auto& corner : {std::pair{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX},
                              {INT32_MAX, INT32_MIN}, {200, 0}, {0, 200}})
        positions.push_back(corner);
    for (std::size_t i = 0; i < positions.size(); ++i)
        index.Add(positions[i].first, positions[i].second, Tag(i));
    for (std::size_t i = 0; i < positions.size(); ++i)
        ASSERT_EQ(index.Find(positions[i].first, positions[i].second), Tag(i)) << positions[i].first << "," << positions[i].second;
    for (const auto& [x, y] : {std::pair{-11, 0}, {90, 0}, {0, -41}, {0, 60}, {INT32_MIN, 0}, {0, INT32_MAX}, {200, 200}})
        EXPECT_EQ(index.Find(x, y), nullptr) << x << "," << y;
}

TEST(RoomIndexTest, TheFirstRoomAtAPlaceStays)
{
    TRoomIndex index;
    index.Add(5, -5, Tag(1));
    for (std::size_t i = 2; i < 200; ++i)  // enough to grow the table past its first size
        index.Add(static_cast<std::int32_t>(i), 0, Tag(i));
    index.Add(5, -5, Tag(999));
    EXPECT_EQ(index.Find(5, -5), Tag(1));
    EXPECT_EQ(index.Find(-5, 5), nullptr);
}

}  // namespace
}  // namespace rw
