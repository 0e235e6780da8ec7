#pragma once

#include <cstddef>
#include <mutex>

namespace rw {

// Blocks of one size carved from 2 MiB chunks that the kernel may back with huge pages. A level
// holds up to tens of thousands of rooms; taking their memory a huge page at a time instead of
// a small page at a time saves most of the cost of touching it for the first time. A chunk goes
// back to the system when its last block is freed, except for one kept empty: a small level
// closed and another opened would otherwise map and clear a whole chunk each time. Safe to use
// from several threads.
class TBlockPool {
public:
    explicit TBlockPool(std::size_t blockSize);
    TBlockPool(const TBlockPool&) = delete;
    TBlockPool& operator=(const TBlockPool&) = delete;
    // Every block must have been freed.
    ~TBlockPool();

    // Throws std::bad_alloc when the system has no memory left.
    void* Allocate();
    void Free(void* block) noexcept;

    std::size_t BlocksPerChunk() const { return capacity_; }

private:
    struct TChunk;
    static const std::size_t FirstBlockOffset;

    TChunk* NewChunk();
    void DeleteChunk(TChunk* chunk) noexcept;
    void Link(TChunk* chunk);
    void Unlink(TChunk* chunk);

    const std::size_t blockSize_;
    const std::size_t capacity_;
    std::mutex mutex_;
    TChunk* open_ = nullptr;  // chunks with a free block, most recently opened first
    TChunk* keptEmpty_ = nullptr;  // also among the open ones
};

}  // namespace rw
