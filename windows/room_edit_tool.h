#pragma once

#include <cstdint>

namespace rw {

// What a left press on the room view does: paint, or pick the cell where the level starts or
// where a test-play begins.
enum class TToolMode { Edit, SetStart, TestPlay };

enum class TToolButton { Left, Right, Other };

// The keys held with a press.
struct TToolKeys {
    bool Control = false;
    bool Shift = false;
};

// What the press asks of the window.
enum class TPressAction { None, Pick, Fill, Paint, Select, SetStart, TestPlay };

// What a move or a release asks of the window: paint its cell, or stretch the cell selection
// to it.
enum class TDragAction { None, Paint, Select };

// The room view's mouse tool: its mode and its drag. A drag starts with a left press in the
// edit mode (Shift held: a cell selection, else a stroke of paint) and ends on the release, on
// a move without the left button (its release went to another window), or when a modal window,
// a lost grab or a lost focus interrupts it. The commands of one stroke carry its number, so
// that one drag is one undo step.
class TRoomEditTool {
public:
    TToolMode Mode() const { return mode_; }
    void SetMode(TToolMode mode);

    // A picking mode takes one press and returns to editing.
    TPressAction Press(TToolButton button, TToolKeys keys, bool tileLayer);
    // The drag goes on only while the left button is held.
    TDragAction Move(bool leftHeld);
    // The release acts on its cell, the drag's last one.
    TDragAction Release(TToolButton button);
    void Interrupt() { drag_ = TDragAction::None; }

    bool Stroking() const { return drag_ == TDragAction::Paint; }
    std::uint64_t Stroke() const { return stroke_; }

private:
    TToolMode mode_ = TToolMode::Edit;
    TDragAction drag_ = TDragAction::None;
    std::uint64_t stroke_ = 0;
};

}  // namespace rw
