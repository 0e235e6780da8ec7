#pragma once

#include <cstdint>
#include <vector>

#include "app/flat_index.h"
#include "level/map_position.h"
#include "level/position_table.h"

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
    // Drops those of the rooms that are selected, keeping the others in order; the rooms dropped
    // are compared only, so they may be gone already.
    void Remove(const std::vector<TPWRoom*>& rooms);
    // Follows a change of the level: drops the removed rooms that were not inserted again and
    // takes the new positions of those that were (moved rooms), keeping the order.
    void Follow(const std::vector<TPWRoom*>& removed, const std::vector<TPWRoom*>& inserted);
    void Clear();

    bool Contains(const TPWRoom& room) const;
    // Whether a selected room stands at that map position.
    bool ContainsPosition(std::int32_t x, std::int32_t y) const;
    bool Empty() const { return rooms_.empty(); }
    // The selected rooms in the level's list order.
    std::vector<TPWRoom*> InListOrder(const TPWLevel& level) const;
    const std::vector<TPWRoom*>& Rooms() const { return rooms_; }
    // The positions of Rooms(), index for index.
    const std::vector<TMapPosition>& Positions() const { return roomPositions_; }

private:
    // The position is the room's, passed in so that a scan over a level's positions need not
    // look into every room.
    void Add(TPWRoom& room, TMapPosition position);

    std::vector<TPWRoom*> rooms_;
    std::vector<TMapPosition> roomPositions_;
    // The first selected room at each position, and by address the others selected where one
    // is already, which only maps with rooms on top of each other have.
    TPositionTable<const TPWRoom*> firstAt_;
    TFlatIndex<bool> stacked_;
};

}  // namespace rw
