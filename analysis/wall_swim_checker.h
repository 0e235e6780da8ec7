#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "app/huge_pages.h"
#include "level/links.h"

namespace rw {

class TPWLevel;
class TPWLog;
class TPWRoom;
class TRoomEdges;

// A stretch of a room's edge that is open on this side while the room beyond is solid right at
// the border. Coordinates are the room's pixels; one of them is the edge's fixed column or row.
struct TWallSwim {
    TPWRoom* Room = nullptr;
    std::int32_t RoomX = 0;
    std::int32_t RoomY = 0;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    bool operator==(const TWallSwim&) const = default;
};

// Compares every room's edges with those of its neighbours (warps included) and records each
// possible wall swim, room by room, edge by edge, along each edge from low to high. Made for
// one run.
class TWallSwimChecker {
public:
    using TProgress = std::function<void(TWallSwimChecker& checker, int position, int total, const std::string& text)>;

    explicit TWallSwimChecker(TPWLog* log) : log_(log) {}

    // Stops between two rooms once `stop` is requested, with the findings up to there.
    void Check(TPWLevel& level, std::stop_token stop = {});
    // Readies the tilesets of the level's rooms for the check; Check does it too. Another thread
    // may check the level once the thread that renders it has done this.
    static void PrepareTilesets(TPWLevel& level);
    // Check's comparison alone, for the rooms from `first` up to `last` of the level's list,
    // with edges made from the level as it is; so a check may start before the level has its
    // neighbours, or be shared out.
    void CheckRooms(const TPWLevel& level, const TRoomEdges& edges, std::size_t first, std::size_t last,
                    std::stop_token stop = {});

    int Count() const { return static_cast<int>(findings_.size()); }
    const TWallSwim& operator[](int index) const { return findings_[static_cast<std::size_t>(index)]; }
    std::span<const TWallSwim> Findings() const { return findings_; }

    TProgress OnProgress;

private:
    void ScanEdge(TPWRoom& room, TEdge edge, std::span<const std::uint64_t> here, std::span<const std::uint64_t> there);

    TPWLog* log_;
    // A large level with many open edges has hundreds of thousands.
    std::vector<TWallSwim, THugePageAllocator<TWallSwim>> findings_;
};

}  // namespace rw
