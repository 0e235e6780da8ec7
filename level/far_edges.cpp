/*
 * Keeps two maps in step: each room to the far positions it leads to, and each position to the
 * rooms leading there. Set replaces a room's whole entry after first taking its old targets out of
 * the reverse map.
 */
#include "level/far_edges.h"

#include <algorithm>

namespace rw {

void TFarEdgeIndex::Set(TPWRoom* room, const std::vector<TMapPosition>& targets)
{
    const auto recorded = targets_.find(room);
    if (recorded == targets_.end()) {
        if (targets.empty())
            return;
    } else {
        // Each recorded target was pushed into sources_ with this room, so the lookup and find
        // succeed; a list left empty is dropped so LeadingTo misses.
        for (const TMapPosition& target : recorded->second) {
            const auto sources = sources_.find(PositionKey(target.X, target.Y));
            const auto at = std::find(sources->second.begin(), sources->second.end(), room);
            sources->second.erase(at);
            if (sources->second.empty())
                sources_.erase(sources);
        }
        targets_.erase(recorded);
    }
    // A room leading twice to one position is listed twice there and removed twice later.
    for (const TMapPosition& target : targets)
        sources_[PositionKey(target.X, target.Y)].push_back(room);
    if (!targets.empty())
        targets_.emplace(room, targets);
}

const std::vector<TPWRoom*>& TFarEdgeIndex::LeadingTo(TMapPosition position) const
{
    // A static empty list lets a miss return a reference without allocating.
    static const std::vector<TPWRoom*> none;
    const auto sources = sources_.find(PositionKey(position.X, position.Y));
    return sources == sources_.end() ? none : sources->second;
}

}  // namespace rw
