#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "level/map_position.h"

namespace rw {

class TPWLevel;
class TPWRoom;

// Rooms chosen for the bulk tools, in the order they were added, each room at most once.
class TRoomSelection {
public:
    // Adds the rooms whose position lies in the rectangle (corners in any order, inclusive),
    // in room order, as a drag on the map does.
    void SelectRange(const TPWLevel& level, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Add(TPWRoom& room);
    void Clear();

    bool Contains(const TPWRoom& room) const { return members_.count(&room) != 0; }
    // Whether a selected room stands at that map position.
    bool ContainsPosition(std::int32_t x, std::int32_t y) const;
    bool Empty() const { return rooms_.empty(); }
    const std::vector<TPWRoom*>& Rooms() const { return rooms_; }
    // The positions of Rooms(), index for index.
    const std::vector<TMapPosition>& Positions() const { return roomPositions_; }

private:
    std::vector<TPWRoom*> rooms_;
    std::vector<TMapPosition> roomPositions_;
    std::unordered_set<const TPWRoom*> members_;
    std::unordered_set<std::uint64_t> positions_;
};

}  // namespace rw
