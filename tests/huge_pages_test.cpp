/*
 * Checks the huge-page allocator and the raw map and unmap calls. A vector filled past three huge
 * pages must keep every value through each reallocation and end on a huge-page boundary. Mapped
 * regions of several sizes must be aligned and writable up to their last byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/huge_pages.h"

namespace rw {
namespace {

// Growing from the heap into huge pages and on, moving the values each time.
TEST(HugePageAllocatorTest, AVectorKeepsItsValuesAcrossTheHeapAndHugePages)
{
    std::vector<std::uint64_t, THugePageAllocator<std::uint64_t>> values;
    // Five elements past three pages' worth, so the final buffer is not a whole number of pages.
    constexpr std::uint64_t Count = 3 * HugePageSize / sizeof(std::uint64_t) + 5;
    for (std::uint64_t i = 0; i < Count; ++i)
        values.push_back(i * 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % HugePageSize, 0u);
    for (std::uint64_t i = 0; i < Count; ++i)
        ASSERT_EQ(values[i], i * 0x9E3779B97F4A7C15ull) << i;
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 9 * 0x9E3779B97F4A7C15ull);
}

TEST(HugePageAllocatorTest, MappedMemoryIsWholeAlignedAndWritableToItsEnd)
{
    // Exactly one page, one byte over, and three bytes short of five pages, so most requested
    // sizes are not whole pages.
    for (const std::size_t bytes : {HugePageSize, HugePageSize + 1, 5 * HugePageSize - 3}) {
        auto* memory = static_cast<std::uint8_t*>(MapHugePages(bytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % HugePageSize, 0u) << bytes;
        memory[0] = 1;
        memory[bytes - 1] = 2;
        EXPECT_EQ(memory[0] + memory[bytes - 1], 3) << bytes;
        UnmapHugePages(memory, bytes);
    }
}

}  // namespace
}  // namespace rw
