#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "app/block_pool.h"

namespace rw {
namespace {

// Blocks over several chunks keep their own contents through frees and reuse, and every
// freed place is handed out again.
TEST(BlockPoolTest, BlocksStayApartAcrossChunksAndAreReused)
{
    constexpr std::size_t Size = 3000;
    TBlockPool pool(Size);
    const std::size_t count = pool.BlocksPerChunk() * 2 + 5;
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(pool.Allocate());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, static_cast<int>(i & 0xFF), Size);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_TRUE(std::all_of(blocks[i], blocks[i] + Size, [i](unsigned char c) { return c == (i & 0xFF); })) << i;

    // Empty the first chunk entirely, and every third block elsewhere.
    std::set<unsigned char*> freed;
    for (std::size_t i = 0; i < count; ++i)
        if (i < pool.BlocksPerChunk() || i % 3 == 0) {
            pool.Free(blocks[i]);
            freed.insert(blocks[i]);
        }
    std::set<unsigned char*> again;
    for (std::size_t i = 0; i < freed.size(); ++i)
        again.insert(static_cast<unsigned char*>(pool.Allocate()));
    for (std::size_t i = 0; i < count; ++i)
        if (!freed.count(blocks[i])) {
            EXPECT_FALSE(again.count(blocks[i])) << "a block in use was handed out again";
            EXPECT_EQ(blocks[i][Size - 1], i & 0xFF);
        }
    EXPECT_EQ(again.size(), freed.size());
    for (unsigned char* block : again)
        pool.Free(block);
    for (std::size_t i = 0; i < count; ++i)
        if (!freed.count(blocks[i]))
            pool.Free(blocks[i]);
}

// The chunk of a pool that has been emptied is kept and carved again from its start.
TEST(BlockPoolTest, AnEmptiedPoolStartsAgainWhereItBegan)
{
    TBlockPool pool(100);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    pool.Free(first);
    pool.Free(second);
    void* again = pool.Allocate();
    EXPECT_EQ(again, first);
    std::memset(again, 1, 100);
    pool.Free(again);
}

}  // namespace
}  // namespace rw
