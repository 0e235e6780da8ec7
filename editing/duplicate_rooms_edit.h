#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/room_duplicator.h"
#include "editing/edit_command.h"
#include "level/level.h"

namespace rw {

// The copies one run of the room duplicator made. The command owns them while they are out of
// the level: undo takes exactly these rooms out, redo puts the same rooms back where they were.
class TDuplicateRoomsEdit final : public TEditCommand {
public:
    // Runs the duplicator on the document's level to make the copies and takes them out again
    // until the first Redo; none when it makes no copy. Throws TError as the duplicator does,
    // with the level unchanged.
    static std::unique_ptr<TDuplicateRoomsEdit> Make(TLevelDocument& document, TRoomDuplicator& duplicator, std::int32_t dx,
                                                     std::int32_t dy, const TRoomDuplicatorSettings& settings);

    std::string Name() const override { return "Duplicate Rooms"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;

    std::size_t RoomCount() const { return rooms_.size(); }

private:
    TDuplicateRoomsEdit(std::vector<TPWRoom*> rooms, std::vector<TDetachedRoom> detached)
        : rooms_(std::move(rooms)), detached_(std::move(detached))
    {
    }

    std::vector<TPWRoom*> rooms_;
    // The copies while they are not in the level.
    std::vector<TDetachedRoom> detached_;
};

}  // namespace rw
