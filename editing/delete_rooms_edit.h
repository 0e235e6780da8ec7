#pragma once

#include <memory>
#include <vector>

#include "editing/edit_command.h"
#include "level/level.h"

namespace rw {

// Deleting rooms. Undo puts the same room objects back at their list places, with their lines.
class TDeleteRoomsEdit final : public TEditCommand {
public:
    // Throws TError when the start room is among the rooms; none when there is no room.
    static std::unique_ptr<TDeleteRoomsEdit> Make(const TLevelDocument& document, std::vector<TPWRoom*> rooms);

    std::string Name() const override { return "Delete Rooms"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;

    std::size_t RoomCount() const { return rooms_.size(); }

private:
    explicit TDeleteRoomsEdit(std::vector<TPWRoom*> rooms) : rooms_(std::move(rooms)) {}

    std::vector<TPWRoom*> rooms_;
    // The rooms while they are out of the level.
    std::vector<TDetachedRoom> detached_;
};

}  // namespace rw
