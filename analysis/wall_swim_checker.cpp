#include "analysis/wall_swim_checker.h"

#include <algorithm>
#include <array>
#include <bit>

#include "analysis/room_edges.h"
#include "app/log.h"
#include "level/level.h"

namespace rw {

namespace {

// Shorter runs of open pixels are too narrow to swim through.
constexpr int ShortestRun = 4;

TEdge Opposite(TEdge edge)
{
    switch (edge) {
    case EdgeLeft: return EdgeRight;
    case EdgeRight: return EdgeLeft;
    case EdgeUp: return EdgeDown;
    case EdgeDown: break;
    }
    return EdgeUp;
}

// The first position from `from` on whose bit is set in the words `word` gives, or `length`.
template <typename TWords>
int NextSet(TWords word, int from, int length)
{
    constexpr int Bits = TRoomEdges::WordBits;
    for (int index = from / Bits; index * Bits < length; ++index) {
        std::uint64_t bits = word(static_cast<std::size_t>(index));
        if (index == from / Bits)
            bits &= ~std::uint64_t{0} << (from % Bits);
        if (bits)
            return std::min(length, index * Bits + std::countr_zero(bits));
    }
    return length;
}

}  // namespace

void TWallSwimChecker::PrepareTilesets(TPWLevel& level)
{
    for (const auto& room : level.Rooms())
        for (TPWTileset* tileset : {room->TilesetRefA, room->TilesetRefB})
            if (tileset)
                tileset->PrepareTransparency();
}

void TWallSwimChecker::Check(TPWLevel& level, std::stop_token stop)
{
    PrepareTilesets(level);
    CheckRooms(level, TRoomEdges(level), 0, level.Rooms().size(), stop);
}

void TWallSwimChecker::CheckRooms(const TPWLevel& level, const TRoomEdges& edges, std::size_t first,
                                  std::size_t last, std::stop_token stop)
{
    const auto& rooms = level.Rooms();
    // Few edges have more than one finding. Room for one an edge spares copying the list as it
    // grows, and capacity that is never written takes no memory.
    findings_.reserve(findings_.size() + (last - first) * EdgeCount);
    // Levels are mostly rows of rooms in list order, so the neighbour on an edge mostly lies as
    // far from its room in the list as the last room's did: look there before in the index.
    std::array<std::size_t, EdgeCount> step{};
    const auto indexOf = [&](std::size_t i, TEdge edge, const TPWRoom& neighbor) {
        const std::size_t guess = i + step[edge];
        if (guess < rooms.size() && rooms[guess].get() == &neighbor)
            return guess;
        const std::size_t index = edges.IndexOf(neighbor);
        step[edge] = index - i;
        return index;
    };
    const int total = static_cast<int>(rooms.size());
    for (std::size_t i = first; i < last && !stop.stop_requested(); ++i) {
        TPWRoom& room = *rooms[i];
        if (log_)
            log_->Add(LogInfo, "Processing room [" + std::to_string(room.X()) + ", " + std::to_string(room.Y()) + "]");
        if (OnProgress)
            OnProgress(*this, static_cast<int>(i), total, "Searching for possible wallswims");
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            if (const TPWRoom* neighbor = room.Neighbor[edge])
                ScanEdge(room, edge, edges.Edge(i, edge), edges.Edge(indexOf(i, edge, *neighbor), Opposite(edge)));
    }
}

void TWallSwimChecker::ScanEdge(TPWRoom& room, TEdge edge, std::span<const std::uint64_t> here,
                                std::span<const std::uint64_t> there)
{
    const bool vertical = edge == EdgeLeft || edge == EdgeRight;
    const int length = vertical ? RoomHeight : RoomWidth;
    const auto record = [&](int start, int end) {
        TWallSwim finding{&room, room.X(), room.Y(), start, start, end, end};
        if (vertical)
            finding.X1 = finding.X2 = edge == EdgeLeft ? 0 : RoomWidth - 1;
        else
            finding.Y1 = finding.Y2 = edge == EdgeUp ? 0 : RoomHeight - 1;
        findings_.push_back(finding);
    };
    // Candidates are open here and solid there; every other position blocks.
    const auto candidates = [&](std::size_t word) { return ~here[word] & there[word]; };
    for (int start = NextSet(candidates, 0, length); start < length;) {
        const int end = NextSet([&](std::size_t word) { return ~candidates(word); }, start, length);
        // A run that a blocking pixel ends is recorded up to that pixel, one past the run; a
        // run that reaches the end of the edge must be one pixel longer.
        if (end < length && end - start >= ShortestRun)
            record(start, end);
        else if (end == length && end - start > ShortestRun)
            record(start, length - 1);
        start = NextSet(candidates, end, length);
    }
}

}  // namespace rw
