#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rw {

class TPWRoom;

// Rooms by map position, for lookups that take the same short time however large the level
// grows: one flat table, a few bytes a room, in which rooms of a row that lie side by side
// usually share a cache line. The first room added at a position is the one found there.
class TRoomIndex {
public:
    TRoomIndex();

    // Does nothing when a room is at that position already.
    void Add(std::int32_t x, std::int32_t y, TPWRoom* room);
    TPWRoom* Find(std::int32_t x, std::int32_t y) const;

private:
    struct TSlot {
        std::uint64_t key = 0;
        TPWRoom* room = nullptr;  // none: the slot is free
    };

    std::size_t Home(std::uint64_t key) const;
    // The slot that holds the key, or the free slot where it belongs.
    TSlot& Probe(std::uint64_t key);
    void Grow();

    std::vector<TSlot> slots_;  // a power of two, never more than half full
    std::size_t count_ = 0;
    std::uint64_t seed_;
};

}  // namespace rw
