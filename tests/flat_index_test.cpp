#include <gtest/gtest.h>

#include <cstdint>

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
    EXPECT_EQ(index.Find(0xBEEF), 0u);
    index.Clear();
    EXPECT_EQ(index.Find(199ull << 40), 0u);
    EXPECT_EQ(index.Find(0xDEADBEEF), 0u);
    EXPECT_TRUE(index.Add(0xDEADBEEF, 7));
    EXPECT_EQ(index.Find(0xDEADBEEF), 7u);
}

}  // namespace
}  // namespace rw
