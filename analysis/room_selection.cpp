#include "analysis/room_selection.h"

#include <algorithm>

#include "level/level.h"
#include "level/map_position.h"

namespace rw {

void TRoomSelection::SelectRange(const TPWLevel& level, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2)
{
    const auto [minX, maxX] = std::minmax(x1, x2);
    const auto [minY, maxY] = std::minmax(y1, y2);
    for (const auto& room : level.Rooms())
        if (room->X() >= minX && room->X() <= maxX && room->Y() >= minY && room->Y() <= maxY)
            Add(*room);
}

void TRoomSelection::Add(TPWRoom& room)
{
    if (members_.insert(&room).second) {
        rooms_.push_back(&room);
        positions_.insert(PositionKey(room.X(), room.Y()));
    }
}

bool TRoomSelection::ContainsPosition(std::int32_t x, std::int32_t y) const
{
    return positions_.count(PositionKey(x, y)) != 0;
}

void TRoomSelection::Clear()
{
    rooms_.clear();
    members_.clear();
    positions_.clear();
}

}  // namespace rw
