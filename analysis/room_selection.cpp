/*
 * Keeps the selected rooms in the order they were added, each with its position beside it, index
 * for index. Membership goes through firstAt_, which holds the first selected room at each
 * position, and stacked_, which holds by address any further selected room at an occupied
 * position. Contains therefore costs a table lookup whatever the selection's size. Follow rebuilds
 * everything from a copy, keeping the order.
 */
#include "analysis/room_selection.h"

#include <algorithm>

#include "level/level.h"
#include "level/map_position.h"

namespace rw {

void TRoomSelection::SelectRange(const TPWLevel& level, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2)
{
    // Corners may come in any order: (3,5) and (1,2) give the inclusive box x 1 to 3, y 2 to 5.
    const std::int32_t minX = std::min(x1, x2);
    const std::int32_t maxX = std::max(x1, x2);
    const std::int32_t minY = std::min(y1, y2);
    const std::int32_t maxY = std::max(y1, y2);
    const auto& positions = level.RoomPositions();
    const auto inside = [&](const TMapPosition& p) { return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY; };
    // Counted first, so that a drag over a large map fills its lists without growing them step by step.
    const auto count = static_cast<std::size_t>(std::count_if(positions.begin(), positions.end(), inside));
    rooms_.reserve(rooms_.size() + count);
    roomPositions_.reserve(roomPositions_.size() + count);
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (inside(positions[i]))
            Add(*level.Rooms()[i], positions[i]);
}

void TRoomSelection::Add(TPWRoom& room) { Add(room, {room.X(), room.Y()}); }

void TRoomSelection::Add(TPWRoom& room, TMapPosition position)
{
    // A room already first at its position returns here. A second room at an occupied position is
    // appended only when stacked_.Add takes its address, so no room enters the lists twice.
    const TPWRoom* first = firstAt_.Find(position.X, position.Y);
    if (first == &room)
        return;
    if (!first)
        firstAt_.Add(position.X, position.Y, &room);
    else if (!stacked_.Add(reinterpret_cast<std::uintptr_t>(&room), true))
        return;
    rooms_.push_back(&room);
    roomPositions_.push_back(position);
}

bool TRoomSelection::Contains(const TPWRoom& room) const
{
    // Looks the room up at its current position, so after rooms move the selection finds them only
    // once Follow has taken their new positions.
    const TPWRoom* first = firstAt_.Find(room.X(), room.Y());
    return first == &room || (first && stacked_.Find(reinterpret_cast<std::uintptr_t>(&room)));
}

bool TRoomSelection::ContainsPosition(std::int32_t x, std::int32_t y) const
{
    return firstAt_.Find(x, y) != nullptr;
}

std::vector<TPWRoom*> TRoomSelection::InListOrder(const TPWLevel& level) const
{
    std::vector<TPWRoom*> rooms;
    rooms.reserve(rooms_.size());
    for (const auto& room : level.Rooms())
        if (Contains(*room))
            rooms.push_back(room.get());
    return rooms;
}

void TRoomSelection::Remove(const std::vector<TPWRoom*>& rooms) { Follow(rooms, {}); }

void TRoomSelection::Follow(const std::vector<TPWRoom*>& removed, const std::vector<TPWRoom*>& inserted)
{
    const auto key = [](const TPWRoom* room) { return reinterpret_cast<std::uintptr_t>(room); };
    TFlatIndex<bool> leaving;
    for (const TPWRoom* room : removed)
        leaving.Add(key(room), true);
    TFlatIndex<bool> back;
    for (const TPWRoom* room : inserted)
        back.Add(key(room), true);
    const std::vector<TPWRoom*> kept = rooms_;
    const std::vector<TMapPosition> keptPositions = roomPositions_;
    Clear();
    // Selection [A, B, C] with B and C removed and only C inserted again, say moved, becomes [A,
    // C], with C at its new position. A room inserted that was not selected stays out.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!leaving.Find(key(kept[i])))
            Add(*kept[i], keptPositions[i]);
        else if (back.Find(key(kept[i])))
            Add(*kept[i]);
    }
}

void TRoomSelection::Clear()
{
    rooms_.clear();
    roomPositions_.clear();
    firstAt_.Clear();
    stacked_.Clear();
}

}  // namespace rw
