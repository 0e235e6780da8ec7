#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editing/edit_command.h"
#include "level/level.h"

namespace rw {

// The first position right of (x, y) on its row that holds no room; none when every position
// up to the map's edge holds one.
std::optional<TMapPosition> FreePositionRightOf(const TPWLevel& level, std::int32_t x, std::int32_t y);

// One new room at the end of the room list: every layer byte 0, no script lines. The command
// owns the room while it is out of the level: undo takes exactly this room out, redo puts the
// same room back at the same place in the list.
class TAddRoomEdit final : public TEditCommand {
public:
    // The room, made but not in the level before the first Redo. With `graphics` Load, reads the
    // tilesets the parameters name first. Throws TError, changing nothing, when the position
    // holds a room or such a tileset cannot be read.
    static std::unique_ptr<TAddRoomEdit> Make(TLevelDocument& document, TMapPosition position, const TRoomParams& params,
                                              TGraphicsLoading graphics);

    std::string Name() const override { return "Add Room"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;
    std::optional<TMapPosition> Room() const override { return position_; }

private:
    explicit TAddRoomEdit(TDetachedRoom room) : room_(room.Room.get()), position_{room_->X(), room_->Y()}
    {
        detached_.push_back(std::move(room));
    }

    TPWRoom* room_;
    TMapPosition position_;
    // The room while it is not in the level.
    std::vector<TDetachedRoom> detached_;
};

}  // namespace rw
