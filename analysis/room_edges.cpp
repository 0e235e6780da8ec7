#include "analysis/room_edges.h"

#include <algorithm>
#include <cassert>

#include "analysis/passability.h"
#include "level/level.h"

namespace rw {

namespace {

constexpr std::size_t Words(int pixels) { return (static_cast<std::size_t>(pixels) + TRoomEdges::WordBits - 1) / TRoomEdges::WordBits; }

constexpr std::size_t ColumnWords = Words(RoomHeight);
constexpr std::size_t RowWords = Words(RoomWidth);
// Where each edge's words start within a room's; indexed by TEdge.
constexpr std::size_t EdgeStart[EdgeCount] = {0, ColumnWords, 2 * ColumnWords, 2 * ColumnWords + RowWords};
constexpr std::size_t EdgeWords[EdgeCount] = {ColumnWords, ColumnWords, RowWords, RowWords};
constexpr std::size_t RoomWords = 2 * ColumnWords + 2 * RowWords;

// The rooms of a large level are long out of the cache when their edges are read, and the
// cells along an edge lie scattered over the collision and object layers, too scattered for
// the processor to fetch them ahead by itself: so ask for a room's layers a few rooms early.
constexpr std::size_t PrefetchAhead = 4;
constexpr std::size_t CacheLine = 64;

void PrefetchEdgeCells(const TPWRoom& room)
{
    const std::uint8_t* data = room.Data.data();
    for (std::size_t offset = TileOffset(3, 0); offset < RoomDataSize; offset += CacheLine)
        __builtin_prefetch(data + offset);
}

}  // namespace

TRoomEdges::TRoomEdges(const TPWLevel& level) : bits_(level.Rooms().size() * RoomWords)
{
    const auto& rooms = level.Rooms();
    TEdgeBits reader;
    places_.reserve(rooms.size());
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        if (index + PrefetchAhead < rooms.size())
            PrefetchEdgeCells(*rooms[index + PrefetchAhead]);
        const TPWRoom& room = *rooms[index];
        std::uint64_t* words = bits_.data() + index * RoomWords;
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            reader.Read(room, edge, words + EdgeStart[edge]);
        places_.push_back({reinterpret_cast<std::uintptr_t>(&room), index});
    }
    std::sort(places_.begin(), places_.end(), [](const TPlace& a, const TPlace& b) { return a.address < b.address; });
}

std::span<const std::uint64_t> TRoomEdges::Edge(std::size_t index, TEdge edge) const
{
    return {bits_.data() + index * RoomWords + EdgeStart[edge], EdgeWords[edge]};
}

std::size_t TRoomEdges::IndexOf(const TPWRoom& room) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(&room);
    const auto place = std::lower_bound(places_.begin(), places_.end(), address,
                                        [](const TPlace& place, std::uintptr_t wanted) { return place.address < wanted; });
    assert(place != places_.end() && place->address == address);
    return place->index;
}

}  // namespace rw
