/*
 * Checks TPositionTable, which maps signed 32-bit (x, y) positions to values. Add stores a value
 * only at a free position and reports whether it did. Find returns the stored value, or 0 when
 * there is none. Clear empties the table. The stored values are i + 1 so that 0 stays free to mean
 * not found.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "level/position_table.h"

namespace rw {
namespace {

// Positions over a large map, the blocks on both sides of 0 and the map's extremes among them.
TEST(PositionTableTest, FindsEveryPositionOfALargeMapAndNothingBesideIt)
{
    TPositionTable<std::size_t> table;
    std::vector<std::pair<std::int32_t, std::int32_t>> positions;
    // The grid holds 10,000 positions from (-10, -40) to (89, 59), crossing both axes; six
    // isolated positions are added after it.
    for (std::int32_t y = -40; y < 60; ++y)  // a grid of 100 x 100, over the origin
        for (std::int32_t x = -10; x < 90; ++x)
            positions.emplace_back(x, y);
    for (const auto& corner : {std::pair{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX},
                               {INT32_MAX, INT32_MIN}, {200, 0}, {0, 200}})
        positions.push_back(corner);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_TRUE(table.Add(positions[i].first, positions[i].second, i + 1));
    for (std::size_t i = 0; i < positions.size(); ++i)
        ASSERT_EQ(table.Find(positions[i].first, positions[i].second), i + 1)
            << positions[i].first << "," << positions[i].second;
    // Each probe is one step past an edge of the grid, next to an extreme, or beside an isolated
    // position.
    for (const auto& [x, y] : {std::pair{-11, 0}, {90, 0}, {0, -41}, {0, 60}, {INT32_MIN + 1, INT32_MIN},
                               {INT32_MAX - 1, INT32_MAX}, {201, 0}, {199, 0}, {200, 200}})
        EXPECT_EQ(table.Find(x, y), 0u) << x << "," << y;
}

TEST(PositionTableTest, TheFirstValueAtAPositionStaysUntilCleared)
{
    TPositionTable<std::size_t> table;
    EXPECT_TRUE(table.Add(5, -5, 1));
    EXPECT_TRUE(table.Add(4, -5, 2));  // same block
    // Adding to a taken position returns false and keeps the value 1.
    EXPECT_FALSE(table.Add(5, -5, 999));
    EXPECT_EQ(table.Find(5, -5), 1u);
    // Swapping the coordinates does not find the same entry.
    EXPECT_EQ(table.Find(-5, 5), 0u);
    EXPECT_EQ(table.Find(4, -5), 2u);
    table.Clear();
    EXPECT_EQ(table.Find(5, -5), 0u);
    // After Clear the position is free to take a new value.
    EXPECT_TRUE(table.Add(5, -5, 7));
    EXPECT_EQ(table.Find(5, -5), 7u);
}

}  // namespace
}  // namespace rw
