#include "app/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace rw {

namespace {

constexpr std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

void* MapHugePages(std::size_t bytes)
{
    const std::size_t size = RoundUp(bytes, HugePageSize);
    if (size < bytes)
        throw std::bad_alloc();
    // A huge page more, so that an aligned start fits inside; the rest goes back.
    void* mapped = ::mmap(nullptr, size + HugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = RoundUp(begin, HugePageSize);
    if (start > begin)
        ::munmap(mapped, start - begin);
    if (start + size < begin + size + HugePageSize)
        ::munmap(reinterpret_cast<void*>(start + size), begin + HugePageSize - start);
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the memory works as well, only slower to fill.
    ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(start);
}

void UnmapHugePages(void* start, std::size_t bytes) noexcept { ::munmap(start, RoundUp(bytes, HugePageSize)); }

}  // namespace rw
