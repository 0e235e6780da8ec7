#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/huge_pages.h"
#include "level/links.h"

namespace rw {

class TPWLevel;
class TPWRoom;

// Which pixels along the four edges of every room of a level are solid (mask value not 0),
// one bit a pixel, made in one pass over the rooms in list order. The wall-swim check needs
// no more than this, and at some 200 bytes a room it keeps large levels in the cache. The
// rooms' tilesets must not change while it is in use.
class TRoomEdges {
public:
    static constexpr std::size_t WordBits = 64;

    explicit TRoomEdges(const TPWLevel& level);

    // The bits of one edge of the room at `index` in the level's list, from the edge's start:
    // bit p of the line is bit p % 64 of word p / 64.
    std::span<const std::uint64_t> Edge(std::size_t index, TEdge edge) const;
    // The room's index in the level's list; the room must belong to the level.
    std::size_t IndexOf(const TPWRoom& room) const;

private:
    struct TPlace {
        std::uintptr_t address;
        std::size_t index;
    };

    // Each room's bits one after another; a large level's come from huge pages, as fresh
    // memory is costly to touch a small page at a time.
    std::vector<std::uint64_t, THugePageAllocator<std::uint64_t>> bits_;
    // The rooms by their addresses. Rooms are made one after another, so their addresses
    // mostly ascend with the list and this is quick to sort; and unlike a hash table it is
    // written in order, where a hash table's every entry would miss the cache.
    std::vector<TPlace> places_;
};

}  // namespace rw
