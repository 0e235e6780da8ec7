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
    const auto& positions = level.RoomPositions();
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i].X >= minX && positions[i].X <= maxX && positions[i].Y >= minY && positions[i].Y <= maxY)
            Add(*level.Rooms()[i]);
}

void TRoomSelection::Add(TPWRoom& room)
{
    if (members_.insert(&room).second) {
        rooms_.push_back(&room);
        roomPositions_.push_back({room.X(), room.Y()});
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
    roomPositions_.clear();
    members_.clear();
    positions_.clear();
}

}  // namespace rw
