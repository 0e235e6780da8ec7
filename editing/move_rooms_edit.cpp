/*
 * Plans a move of whole rooms once, with PlanRoomMove, and replays it through the document. Redo
 * applies the planned offset with each changed room's new lines. Undo applies the negated offset
 * with the old lines. Each passes the start position that belongs to its side.
 */
#include "editing/move_rooms_edit.h"

#include "level/level.h"

namespace rw {

std::unique_ptr<TMoveRoomsEdit> TMoveRoomsEdit::Make(const TLevelDocument& document, const std::vector<TPWRoom*>& rooms,
                                                     std::int32_t dx, std::int32_t dy)
{
    if (rooms.empty() || (dx == 0 && dy == 0))
        return nullptr;
    const TPWLevel& level = document.Level();
    TRoomMove move = PlanRoomMove(level, rooms, dx, dy);
    const TStartPosition before = document.Start();
    TStartPosition after = before;
    // The start follows its room: when the room under the start's map position is among the moved
    // ones, the start's map position shifts by the same offset.
    const TPWRoom* start = level.RoomAt(before.XMap, before.YMap);
    for (const TPWRoom* room : move.Rooms)
        if (room == start) {
            after.XMap += dx;
            after.YMap += dy;
        }
    return std::unique_ptr<TMoveRoomsEdit>(new TMoveRoomsEdit(std::move(move), before, after));
}

TMoveRoomsEdit::TMoveRoomsEdit(TRoomMove move, const TStartPosition& before, const TStartPosition& after)
    : move_(std::move(move)), startBefore_(before), startAfter_(after)
{
}

void TMoveRoomsEdit::Redo(TLevelDocument& document)
{
    std::vector<std::pair<TPWRoom*, const TStringList*>> lines;
    for (const TRoomLinesChange& change : move_.Lines)
        lines.emplace_back(change.Room, &change.After);
    document.MoveRooms(move_.Rooms, move_.Dx, move_.Dy, lines, startAfter_);
}

void TMoveRoomsEdit::Undo(TLevelDocument& document)
{
    std::vector<std::pair<TPWRoom*, const TStringList*>> lines;
    for (const TRoomLinesChange& change : move_.Lines)
        lines.emplace_back(change.Room, &change.Before);
    // The offset is negated in 64 bits, so the lowest 32-bit offset becomes its positive value
    // without overflowing.
    document.MoveRooms(move_.Rooms, -std::int64_t{move_.Dx}, -std::int64_t{move_.Dy}, lines, startBefore_);
}

}  // namespace rw
