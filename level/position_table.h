#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/flat_index.h"
#include "level/map_position.h"

namespace rw {

// Values by map position; the first value added at a position stays until it is removed. Eight
// positions of a row share a block, and blocks lie in the order they were first needed: work
// that goes along the rows of a level, as loading and whole-level scans do, finds most
// positions in the block it used last instead of at a random place of a large table, so its
// time grows with the number of rooms alone and not with how far they outgrow the cache.
// A value-initialised TValue means none and is never stored.
template <typename TValue>
class TPositionTable {
public:
    bool Add(std::int32_t x, std::int32_t y, const TValue& value)
    {
        const std::uint64_t key = BlockKey(x, y);
        std::uint32_t block = blocks_.Find(key);
        if (block == 0) {
            cells_.emplace_back();
            block = static_cast<std::uint32_t>(cells_.size());
            blocks_.Add(key, block);
        }
        TValue& cell = cells_[block - 1][Slot(x)];
        if (cell != TValue{})
            return false;
        cell = value;
        return true;
    }

    // Frees the position for the next Add. Its block stays, ready for rooms that come back.
    void Remove(std::int32_t x, std::int32_t y)
    {
        if (const std::uint32_t block = blocks_.Find(BlockKey(x, y)))
            cells_[block - 1][Slot(x)] = TValue{};
    }

    TValue Find(std::int32_t x, std::int32_t y) const
    {
        const std::uint32_t block = blocks_.Find(BlockKey(x, y));
        return block == 0 ? TValue{} : cells_[block - 1][Slot(x)];
    }

    void Clear()
    {
        blocks_.Clear();
        cells_.clear();
    }

private:
    static constexpr int BlockBits = 3;

    // Floor division, so that x = -1 lies in the block left of x = 0.
    static std::uint64_t BlockKey(std::int32_t x, std::int32_t y) { return PositionKey(x >> BlockBits, y); }
    static std::size_t Slot(std::int32_t x) { return static_cast<std::uint32_t>(x) & ((1u << BlockBits) - 1); }

    TFlatIndex<std::uint32_t> blocks_;  // block number + 1
    std::vector<std::array<TValue, 1u << BlockBits>> cells_;
};

}  // namespace rw
