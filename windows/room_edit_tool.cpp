/*
 * Keeps the room view's mouse state. Press picks the action and starts a drag only in edit mode;
 * Move and Release end the drag, and stroke_ counts paint strokes.
 */
#include "windows/room_edit_tool.h"

namespace rw {

void TRoomEditTool::SetMode(TToolMode mode)
{
    mode_ = mode;
    // Changing the mode drops any drag in progress.
    drag_ = TDragAction::None;
}

TPressAction TRoomEditTool::Press(TToolButton button, TToolKeys keys, bool tileLayer)
{
    // Every press first ends the last drag, so a right or other press in mid-drag stops it.
    drag_ = TDragAction::None;
    if (button == TToolButton::Right)
        return TPressAction::Pick;
    if (button != TToolButton::Left)
        return TPressAction::None;
    switch (mode_) {
    case TToolMode::SetStart:
        mode_ = TToolMode::Edit;
        return TPressAction::SetStart;
    case TToolMode::TestPlay:
        mode_ = TToolMode::Edit;
        return TPressAction::TestPlay;
    case TToolMode::Edit:
        break;
    }
    if (keys.Shift) {
        drag_ = TDragAction::Select;
        return TPressAction::Select;
    }
    // Fill starts no drag and no new stroke.
    if (keys.Control && tileLayer)
        return TPressAction::Fill;
    drag_ = TDragAction::Paint;
    // Raised before the stroke's first paint, so every command of this stroke carries the new
    // number.
    ++stroke_;
    return TPressAction::Paint;
}

TDragAction TRoomEditTool::Move(bool leftHeld)
{
    if (!leftHeld)
        drag_ = TDragAction::None;
    return drag_;
}

TDragAction TRoomEditTool::Release(TToolButton button)
{
    if (button != TToolButton::Left)
        return TDragAction::None;
    // The drag is returned before it is cleared, so the release still acts on its cell.
    const TDragAction last = drag_;
    drag_ = TDragAction::None;
    return last;
}

}  // namespace rw
