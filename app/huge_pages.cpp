/*
 * Maps anonymous memory aligned to HugePageSize and advises the kernel to back it with huge pages.
 * THugeBuffer chooses between this memory and new[] by capacity and frees with the matching call.
 * Release drops whole huge pages that are no longer needed.
 */
#include "app/huge_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace rw {

namespace {

constexpr std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

void* MapHugePages(std::size_t bytes)
{
    const std::size_t size = RoundUp(bytes, HugePageSize);
    // A smaller rounded size means the rounding wrapped around.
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
    // Trims the excess: if begin lies 1 MiB past a huge-page boundary, 1 MiB is unmapped before
    // start and 1 MiB after start + size.
    if (start + size < begin + size + HugePageSize)
        ::munmap(reinterpret_cast<void*>(start + size), begin + HugePageSize - start);
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the memory works as well, only slower to fill.
    ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(start);
}

void UnmapHugePages(void* start, std::size_t bytes) noexcept { ::munmap(start, RoundUp(bytes, HugePageSize)); }

// mapped_ tells the destructor which release to use; capacities below HugePageSize come from
// new[].
THugeBuffer::THugeBuffer(std::size_t capacity) : capacity_(capacity), mapped_(capacity >= HugePageSize)
{
    data_ = mapped_ ? static_cast<std::uint8_t*>(MapHugePages(capacity)) : new std::uint8_t[capacity];
}

THugeBuffer::THugeBuffer(THugeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)), mapped_(std::exchange(other.mapped_, false))
{
}

THugeBuffer::~THugeBuffer()
{
    if (mapped_)
        UnmapHugePages(data_, capacity_);
    else
        delete[] data_;
}

void THugeBuffer::Release(std::size_t offset, std::size_t bytes)
{
    const std::size_t start = RoundUp(offset, HugePageSize);
    // Start rounds up and end rounds down, so only whole pages inside the range are released:
    // offset 1 MiB with 5 MiB of bytes releases 2 to 6 MiB. Heap buffers are left alone.
    const std::size_t end = std::min(offset + bytes, capacity_) / HugePageSize * HugePageSize;
    if (mapped_ && start < end)
        ::madvise(data_ + start, end - start, MADV_DONTNEED);
}

}  // namespace rw
