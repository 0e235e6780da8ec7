/*
 * Wraps one run of the room duplicator as an undoable command. Make lets the duplicator add its
 * copies to the level, collects every room from the old room count onward, and detaches them at
 * once. Redo and Undo then move those same objects in and out through the document.
 */
#include "editing/duplicate_rooms_edit.h"

#include "editing/level_document.h"

namespace rw {

std::unique_ptr<TDuplicateRoomsEdit> TDuplicateRoomsEdit::Make(TLevelDocument& document, TRoomDuplicator& duplicator,
                                                               std::int32_t dx, std::int32_t dy,
                                                               const TRoomDuplicatorSettings& settings)
{
    TPWLevel& level = document.Level();
    const std::size_t before = level.Rooms().size();
    duplicator.AddCopies(dx, dy, settings);
    std::vector<TPWRoom*> copies;
    // Whatever the duplicator added past the old count is taken as a copy.
    for (std::size_t index = before; index < level.Rooms().size(); ++index)
        copies.push_back(level.Rooms()[index].get());
    if (copies.empty())
        return nullptr;
    // Out again without an announcement: the first Redo brings them in as the document's change.
    std::vector<TDetachedRoom> detached = level.RemoveRooms(copies);
    return std::unique_ptr<TDuplicateRoomsEdit>(new TDuplicateRoomsEdit(std::move(copies), std::move(detached)));
}

void TDuplicateRoomsEdit::Redo(TLevelDocument& document) { document.InsertRooms(std::move(detached_)); }

void TDuplicateRoomsEdit::Undo(TLevelDocument& document) { detached_ = document.RemoveRooms(rooms_); }

}  // namespace rw
