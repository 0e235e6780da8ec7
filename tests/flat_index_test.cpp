/*
 * Tests the flat index that maps 64-bit keys to values, with Find returning 0 for an absent key,
 * so stored values here are never 0. Add keeps the first value under a key and returns false on a
 * duplicate, Remove reports whether a key was there, and Clear empties the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "app/flat_index.h"

namespace rw {
namespace {

TEST(FlatIndexTest, TheFirstValueUnderAKeyStaysUntilCleared)
{
    TFlatIndex<std::size_t> index;
    index.Add(0xDEADBEEF, 1);
    for (std::uint64_t key = 2; key < 200; ++key)  // enough to grow the table past its first size
        EXPECT_TRUE(index.Add(key << 40, key));
    EXPECT_FALSE(index.Add(0xDEADBEEF, 999));
    EXPECT_EQ(index.Find(0xDEADBEEF), 1u);
    EXPECT_EQ(index.Find(199ull << 40), 199u);
    // A key that was never added finds 0.
    EXPECT_EQ(index.Find(0xBEEF), 0u);
    index.Clear();
    EXPECT_EQ(index.Find(199ull << 40), 0u);
    EXPECT_EQ(index.Find(0xDEADBEEF), 0u);
    EXPECT_TRUE(index.Add(0xDEADBEEF, 7));
    EXPECT_EQ(index.Find(0xDEADBEEF), 7u);
}

// Keys from a narrow range crowd the probe runs, so removals must close gaps inside them.
TEST(FlatIndexTest, RandomAddsAndRemovesAgreeWithAPlainMap)
{
    TFlatIndex<std::uint32_t> index;
    std::unordered_map<std::uint64_t, std::uint32_t> model;
    std::mt19937_64 random(99);
    for (std::uint32_t step = 1; step <= 20000; ++step) {
        // Only 300 distinct keys over 20000 steps, so keys are added and removed many times.
        const std::uint64_t key = random() % 300;
        if (random() % 2) {
            EXPECT_EQ(index.Add(key, step), model.emplace(key, step).second);
        } else {
            EXPECT_EQ(index.Remove(key), model.erase(key) == 1);
        }
        // Every 97 steps each of the 300 keys is checked against the map.
        if (step % 97 == 0)
            for (std::uint64_t probe = 0; probe < 300; ++probe) {
                const auto found = model.find(probe);
                ASSERT_EQ(index.Find(probe), found == model.end() ? 0u : found->second) << "step " << step;
            }
    }
}

}  // namespace
}  // namespace rw
