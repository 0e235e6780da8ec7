/*
 * Makes the undoable deletion of a set of rooms. Make refuses the start room up front, so Redo and
 * Undo cannot fail. The removed rooms are owned here from Redo until Undo puts them back.
 */
#include "editing/delete_rooms_edit.h"

#include <algorithm>

#include "app/error.h"
#include "editing/level_document.h"

namespace rw {

std::unique_ptr<TDeleteRoomsEdit> TDeleteRoomsEdit::Make(const TLevelDocument& document, std::vector<TPWRoom*> rooms)
{
    if (rooms.empty())
        return nullptr;
    const TPWLevel& level = document.Level();
    // When the start names no room, start is null and nothing blocks the deletion.
    const TPWRoom* start = level.RoomAt(level.StartXMap, level.StartYMap);
    if (start && std::ranges::find(rooms, start) != rooms.end())
        throw TError("The start position lies in room [" + std::to_string(start->X()) + ", " +
                     std::to_string(start->Y()) + "]: move the start to another room first");
    return std::unique_ptr<TDeleteRoomsEdit>(new TDeleteRoomsEdit(std::move(rooms)));
}

void TDeleteRoomsEdit::Redo(TLevelDocument& document) { detached_ = document.RemoveRooms(rooms_); }

void TDeleteRoomsEdit::Undo(TLevelDocument& document) { document.InsertRooms(std::move(detached_)); }

}  // namespace rw
