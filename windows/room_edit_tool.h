#pragma once

#include <cstdint>

namespace rw {

// What a left press on the room view does: paint, or pick the cell where the level starts or
// where a test-play begins.
enum class TToolMode { Edit, SetStart, TestPlay };

enum class TToolButton { Left, Right, Other };

// What the press asks of the window.
enum class TPressAction { None, Pick, Fill, Paint, SetStart, TestPlay };

// The room view's mouse tool: its mode and its stroke. A stroke starts with a left press in the
// edit mode and ends on the release, on a move without the left button (its release went to
// another window), or when a modal window, a lost grab or a lost focus interrupts it. The
// commands of one stroke carry its number, so that one drag is one undo step.
class TRoomEditTool {
public:
    TToolMode Mode() const { return mode_; }
    void SetMode(TToolMode mode);

    // A picking mode takes one press and returns to editing.
    TPressAction Press(TToolButton button, bool control, bool tileLayer);
    // Whether the move paints: the stroke goes on only while the left button is held.
    bool Move(bool leftHeld);
    // Whether the release paints its cell, the stroke's last one.
    bool Release(TToolButton button);
    void Interrupt() { state_ = TStrokeState::Idle; }

    bool Stroking() const { return state_ == TStrokeState::Painting; }
    std::uint64_t Stroke() const { return stroke_; }

private:
    enum class TStrokeState { Idle, Painting };

    TToolMode mode_ = TToolMode::Edit;
    TStrokeState state_ = TStrokeState::Idle;
    std::uint64_t stroke_ = 0;
};

}  // namespace rw
