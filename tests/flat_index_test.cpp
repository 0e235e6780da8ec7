#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "app/flat_index.h"
#include "level/map_position.h"

namespace rw {
namespace {

using TPositionIndex = TFlatIndex<std::size_t, PositionHash>;

// Positions over a large map, its extremes among them, through many growths of the table.
TEST(FlatIndexTest, FindsEveryPositionOfALargeMapAndNothingBesideIt)
{
    TPositionIndex index;
    std::vector<std::pair<std::int32_t, std::int32_t>> positions;
    for (std::int32_t y = -40; y < 60; ++y)  // a grid of 100 x 100, over the origin
        for (std::int32_t x = 990; x < 1090; ++x)
            positions.emplace_back(x - 1000, y);
    for (const auto& corner : {std::pair{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX},
                              {INT32_MAX, INT32_MIN}, {200, 0}, {0, 200}})
        positions.push_back(corner);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_TRUE(index.Add(PositionKey(positions[i].first, positions[i].second), i + 1));
    for (std::size_t i = 0; i < positions.size(); ++i)
        ASSERT_EQ(index.Find(PositionKey(positions[i].first, positions[i].second)), i + 1)
            << positions[i].first << "," << positions[i].second;
    EXPECT_EQ(index.Size(), positions.size());
    for (const auto& [x, y] : {std::pair{-11, 0}, {90, 0}, {0, -41}, {0, 60}, {INT32_MIN, 0}, {0, INT32_MAX}, {200, 200}})
        EXPECT_EQ(index.Find(PositionKey(x, y)), 0u) << x << "," << y;
}

TEST(FlatIndexTest, TheFirstValueUnderAKeyStaysUntilCleared)
{
    TPositionIndex index;
    index.Add(PositionKey(5, -5), 1);
    for (std::size_t i = 2; i < 200; ++i)  // enough to grow the table past its first size
        index.Add(PositionKey(static_cast<std::int32_t>(i), 0), i);
    EXPECT_FALSE(index.Add(PositionKey(5, -5), 999));
    EXPECT_EQ(index.Find(PositionKey(5, -5)), 1u);
    EXPECT_EQ(index.Find(PositionKey(-5, 5)), 0u);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(PositionKey(5, -5)), 0u);
    EXPECT_TRUE(index.Add(PositionKey(5, -5), 7));
    EXPECT_EQ(index.Find(PositionKey(5, -5)), 7u);
}

}  // namespace
}  // namespace rw
