/*
 * Builds the undoable Add Room command and finds free positions for new rooms. Make does
 * everything that can fail: it checks the position, loads tilesets and builds the detached room.
 * Redo and Undo then only move that same room object in and out of the level through the document.
 */
#include "editing/add_room_edit.h"

#include "app/error.h"
#include "editing/level_document.h"

namespace rw {

std::optional<TMapPosition> FreePositionRightOf(const TPWLevel& level, std::int32_t x, std::int32_t y)
{
    // A level holds fewer rooms than a row has positions, so the walk ends soon after the last
    // room in its way.
    for (std::int64_t step = 1;; ++step) {
        // OffsetPosition gives none past the map's edge, which ends the walk with no position.
        // Otherwise the first empty position is returned.
        const auto position = OffsetPosition(x, y, step, 0);
        if (!position || !level.RoomAt(position->X, position->Y))
            return position;
    }
}

std::unique_ptr<TAddRoomEdit> TAddRoomEdit::Make(TLevelDocument& document, TMapPosition position,
                                                 const TRoomParams& params, TGraphicsLoading graphics)
{
    TPWLevel& level = document.Level();
    if (level.RoomAt(position.X, position.Y))
        throw TError("There is a room at " + std::to_string(position.X) + "," + std::to_string(position.Y) + " already");
    if (graphics == TGraphicsLoading::Load)
        document.LoadTilesetsFor({{TilesetA, params[0]}, {TilesetB, params[1]}});
    // The room is built from zeroed data for the given parameters, and its derived state is
    // refreshed before it ever enters the level.
    auto room = std::make_unique<TPWRoom>(level, position.X, position.Y, EmptyRoomData(params));
    room->UpdateFromData();
    // The list index is the current room count, so the first Redo appends the room at the end of
    // the list.
    return std::unique_ptr<TAddRoomEdit>(new TAddRoomEdit({level.Rooms().size(), std::move(room)}));
}

void TAddRoomEdit::Redo(TLevelDocument& document) { document.InsertRooms(std::move(detached_)); }

void TAddRoomEdit::Undo(TLevelDocument& document) { detached_ = document.RemoveRooms({room_}); }

}  // namespace rw
