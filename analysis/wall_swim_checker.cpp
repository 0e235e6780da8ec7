#include "analysis/wall_swim_checker.h"

#include "analysis/passability.h"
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

}  // namespace

void TWallSwimChecker::Check(TPWLevel& level)
{
    const auto& rooms = level.Rooms();
    for (const auto& room : rooms)
        for (TPWTileset* tileset : {room->TilesetRefA, room->TilesetRefB})
            if (tileset)
                tileset->PrepareTransparency();
    const int total = static_cast<int>(rooms.size());
    std::vector<std::uint8_t> here;
    std::vector<std::uint8_t> there;
    for (int i = 0; i < total; ++i) {
        TPWRoom& room = *rooms[static_cast<std::size_t>(i)];
        if (log_)
            log_->Add(LogInfo, "Processing room [" + std::to_string(room.X()) + ", " + std::to_string(room.Y()) + "]");
        if (OnProgress)
            OnProgress(*this, i, total, "Searching for possible wallswims");
        // Lines are made afresh for each pair: that costs less than keeping them.
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
            const TPWRoom* neighbor = room.Neighbor[edge];
            if (!neighbor)
                continue;
            TPassabilityMask::EdgeLine(room, edge, here);
            TPassabilityMask::EdgeLine(*neighbor, Opposite(edge), there);
            ScanEdge(room, edge, here, there);
        }
    }
}

void TWallSwimChecker::ScanEdge(TPWRoom& room, TEdge edge, const std::vector<std::uint8_t>& here,
                                const std::vector<std::uint8_t>& there)
{
    const int length = static_cast<int>(here.size());
    const auto record = [&](int start, int end) {
        TWallSwim finding{&room, room.X(), room.Y(), start, start, end, end};
        if (edge == EdgeLeft || edge == EdgeRight)
            finding.X1 = finding.X2 = edge == EdgeLeft ? 0 : RoomWidth - 1;
        else
            finding.Y1 = finding.Y2 = edge == EdgeUp ? 0 : RoomHeight - 1;
        findings_.push_back(finding);
    };
    int lastBlocking = -1;
    for (int p = 0; p < length; ++p) {
        const bool blocking = here[static_cast<std::size_t>(p)] != 0 || there[static_cast<std::size_t>(p)] == 0;
        if (!blocking)
            continue;
        // The recorded end is the blocking pixel, one past the open run.
        if (p - lastBlocking > ShortestRun)
            record(lastBlocking + 1, p);
        lastBlocking = p;
    }
    if ((length - 1) - lastBlocking > ShortestRun)
        record(lastBlocking + 1, length - 1);
}

}  // namespace rw
