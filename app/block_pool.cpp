/*
 * Hands out fixed-size blocks from chunks of ChunkSize bytes, all under one mutex. A block comes
 * from the head of the open list: first from that chunk's freed list, else carved from its
 * untouched tail. A chunk leaves the list when full and rejoins when a block is freed. A chunk
 * that empties is either reset as the single keptEmpty_ chunk or unmapped.
 */
#include "app/block_pool.h"

#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <new>

#include "app/huge_pages.h"

namespace rw {

namespace {

constexpr std::size_t ChunkSize = HugePageSize;
constexpr std::size_t BlockAlignment = alignof(std::max_align_t);

constexpr std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

// Lives at the start of its chunk, so that a block finds its chunk by rounding its address down.
struct TBlockPool::TChunk {
    TChunk* prev = nullptr;
    TChunk* next = nullptr;
    void* freed = nullptr;  // freed blocks, each holding the address of the next
    std::size_t carved = 0;  // blocks taken so far from the never-used end of the chunk
    std::size_t used = 0;
};

const std::size_t TBlockPool::FirstBlockOffset = RoundUp(sizeof(TChunk), BlockAlignment);

// Blocks are at least a pointer wide, since a freed block holds the next one's address, and
// rounded up to BlockAlignment. Where pointers are 8 bytes and the alignment 16, a 3-byte request
// becomes 16 bytes.
TBlockPool::TBlockPool(std::size_t blockSize)
    : blockSize_(RoundUp(blockSize < sizeof(void*) ? sizeof(void*) : blockSize, BlockAlignment)),
      capacity_((ChunkSize - FirstBlockOffset) / blockSize_)
{
    // A block too large to fit after the chunk header would leave every chunk without room.
    if (capacity_ == 0)
        throw std::bad_alloc();
}

TBlockPool::~TBlockPool()
{
    if (keptEmpty_) {
        Unlink(keptEmpty_);
        DeleteChunk(keptEmpty_);
    }
}

TBlockPool::TChunk* TBlockPool::NewChunk()
{
    const auto start = reinterpret_cast<std::uintptr_t>(MapHugePages(ChunkSize));
    auto* chunk = new (reinterpret_cast<void*>(start)) TChunk;
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(start) + FirstBlockOffset, ChunkSize - FirstBlockOffset);
    return chunk;
}

void TBlockPool::DeleteChunk(TChunk* chunk) noexcept
{
    chunk->~TChunk();
    // The next mapping at this address must not inherit the poison.
    ASAN_UNPOISON_MEMORY_REGION(chunk, ChunkSize);
    UnmapHugePages(chunk, ChunkSize);
}

void TBlockPool::Link(TChunk* chunk)
{
    chunk->prev = nullptr;
    chunk->next = open_;
    if (open_)
        open_->prev = chunk;
    open_ = chunk;
}

void TBlockPool::Unlink(TChunk* chunk)
{
    (chunk->prev ? chunk->prev->next : open_) = chunk->next;
    if (chunk->next)
        chunk->next->prev = chunk->prev;
}

void* TBlockPool::Allocate()
{
    const std::lock_guard lock(mutex_);
    if (!open_)
        Link(NewChunk());
    TChunk* chunk = open_;
    void* block;
    if (chunk->freed) {
        block = chunk->freed;
        ASAN_UNPOISON_MEMORY_REGION(block, blockSize_);
        chunk->freed = *static_cast<void**>(block);
    } else {
        block = reinterpret_cast<char*>(chunk) + FirstBlockOffset + chunk->carved++ * blockSize_;
        ASAN_UNPOISON_MEMORY_REGION(block, blockSize_);
    }
    // A kept empty chunk that hands out a block is no longer empty, so another chunk may be kept
    // later.
    if (chunk == keptEmpty_)
        keptEmpty_ = nullptr;
    if (++chunk->used == capacity_)
        Unlink(chunk);
    return block;
}

void TBlockPool::Free(void* block) noexcept
{
    if (!block)
        return;
    const std::lock_guard lock(mutex_);
    // Finds the chunk by clearing the low bits, which relies on each chunk starting at a multiple
    // of ChunkSize.
    auto* chunk = reinterpret_cast<TChunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(ChunkSize - 1));
    const bool wasFull = chunk->used == capacity_;
    if (--chunk->used == 0 && !keptEmpty_) {
        // Carved again from the start, so that the next level's rooms lie together.
        chunk->freed = nullptr;
        chunk->carved = 0;
        ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(chunk) + FirstBlockOffset, ChunkSize - FirstBlockOffset);
        // Only a chunk of one block can go from full to empty in one step, and it was unlinked
        // when it filled.
        if (wasFull)
            Link(chunk);
        keptEmpty_ = chunk;
        return;
    }
    // Another chunk is already kept, so this one goes back to the system.
    if (chunk->used == 0) {
        if (!wasFull)
            Unlink(chunk);
        DeleteChunk(chunk);
        return;
    }
    *static_cast<void**>(block) = chunk->freed;
    chunk->freed = block;
    ASAN_POISON_MEMORY_REGION(block, blockSize_);
    if (wasFull)
        Link(chunk);
}

}  // namespace rw
