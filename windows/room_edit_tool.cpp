#include "windows/room_edit_tool.h"

namespace rw {

void TRoomEditTool::SetMode(TToolMode mode)
{
    mode_ = mode;
    state_ = TStrokeState::Idle;
}

TPressAction TRoomEditTool::Press(TToolButton button, bool control, bool tileLayer)
{
    state_ = TStrokeState::Idle;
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
    if (control && tileLayer)
        return TPressAction::Fill;
    state_ = TStrokeState::Painting;
    ++stroke_;
    return TPressAction::Paint;
}

bool TRoomEditTool::Move(bool leftHeld)
{
    if (!leftHeld)
        state_ = TStrokeState::Idle;
    return Stroking();
}

bool TRoomEditTool::Release(TToolButton button)
{
    if (button != TToolButton::Left)
        return false;
    const bool painted = Stroking();
    state_ = TStrokeState::Idle;
    return painted;
}

}  // namespace rw
