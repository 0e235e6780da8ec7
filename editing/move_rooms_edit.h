#pragma once

#include <memory>
#include <vector>

#include "analysis/room_move.h"
#include "editing/edit_command.h"
#include "editing/level_document.h"

namespace rw {

// Moving rooms by a whole-room offset with the links that lead to them or from them, and the
// start when it lies in a moved room.
class TMoveRoomsEdit final : public TEditCommand {
public:
    // Throws TError as PlanRoomMove does, with the level unchanged; none when there is no room
    // or no offset.
    static std::unique_ptr<TMoveRoomsEdit> Make(const TLevelDocument& document, const std::vector<TPWRoom*>& rooms,
                                                std::int32_t dx, std::int32_t dy);

    std::string Name() const override { return "Move Rooms"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;

    std::size_t RoomCount() const { return move_.Rooms.size(); }

private:
    TMoveRoomsEdit(TRoomMove move, const TStartPosition& before, const TStartPosition& after);

    TRoomMove move_;
    TStartPosition startBefore_;
    TStartPosition startAfter_;
};

}  // namespace rw
