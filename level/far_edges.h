#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "level/map_position.h"

namespace rw {

class TPWRoom;

// The rooms of a level whose edges lead further than next door, by the positions they lead
// to: the few rooms that a change at a position may concern although they lie far from it.
class TFarEdgeIndex {
public:
    // Records the positions the room's far edges lead to, in place of what was recorded for it;
    // none forgets the room.
    void Set(TPWRoom* room, const std::vector<TMapPosition>& targets);
    // The rooms recorded with an edge that leads to the position, a room once per such edge.
    const std::vector<TPWRoom*>& LeadingTo(TMapPosition position) const;

private:
    std::unordered_map<const TPWRoom*, std::vector<TMapPosition>> targets_;
    std::unordered_map<std::uint64_t, std::vector<TPWRoom*>> sources_;
};

}  // namespace rw
