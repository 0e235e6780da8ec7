/*
 * Tests TRoomEditTool's press, move and release logic without any window. The first test is a
 * table that maps a mode, a button, modifier keys and the layer kind to three things: the action a
 * press returns, the mode it leaves behind and whether a stroke starts. The second test drives one
 * tool through whole drags. It checks that a drag is ended by a left release, by a move with the
 * button no longer down, or by Interrupt.
 */
#include <gtest/gtest.h>

#include <utility>

#include "windows/room_edit_tool.h"

namespace rw::test {
namespace {

TEST(RoomEditTool, APressDoesWhatItsButtonAndModeSay)
{
    // One row per press: the state before, the inputs, then the three results observed afterwards.
    struct TCase {
        TToolMode Mode;
        TToolButton Button;
        TToolKeys Keys;
        bool TileLayer;
        TPressAction Action;
        TToolMode ModeAfter;
        bool Stroking;
    };
    // Ctrl fills only on a tile layer; on another layer the same press paints. The {true, true}
    // row sets the first two key fields and still expects Select. In SetStart and TestPlay a left
    // press acts once and returns to Edit, while a right press picks and keeps the mode.
    const TCase cases[] = {
        {TToolMode::Edit, TToolButton::Left, {}, true, TPressAction::Paint, TToolMode::Edit, true},
        {TToolMode::Edit, TToolButton::Left, {.Control = true}, true, TPressAction::Fill, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Left, {.Control = true}, false, TPressAction::Paint, TToolMode::Edit, true},
        {TToolMode::Edit, TToolButton::Left, {.Shift = true}, true, TPressAction::Select, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Left, {true, true}, true, TPressAction::Select, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Right, {.Shift = true}, true, TPressAction::Pick, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Other, {}, true, TPressAction::None, TToolMode::Edit, false},
        {TToolMode::SetStart, TToolButton::Left, {.Shift = true}, true, TPressAction::SetStart, TToolMode::Edit, false},
        {TToolMode::SetStart, TToolButton::Right, {}, true, TPressAction::Pick, TToolMode::SetStart, false},
        {TToolMode::TestPlay, TToolButton::Left, {.Control = true}, true, TPressAction::TestPlay, TToolMode::Edit, false},
    };
    for (const TCase& c : cases) {
        // A fresh tool per row, so no stroke or mode carries over into the next case.
        TRoomEditTool tool;
        tool.SetMode(c.Mode);
        // The starting mode is streamed as a number so a failure names its row.
        EXPECT_EQ(tool.Press(c.Button, c.Keys, c.TileLayer), c.Action) << static_cast<int>(c.Mode);
        EXPECT_EQ(tool.Mode(), c.ModeAfter);
        EXPECT_EQ(tool.Stroking(), c.Stroking);
    }
}

TEST(RoomEditTool, ADragEndsOnItsReleaseOrWhateverTookTheRelease)
{
    // The same sequence runs for a paint drag (no keys) and a select drag (Shift).
    for (const auto& [keys, drag] : {std::pair{TToolKeys{}, TDragAction::Paint}, std::pair{TToolKeys{.Shift = true}, TDragAction::Select}}) {
        TRoomEditTool tool;
        tool.Press(TToolButton::Left, keys, true);
        // Kept so the next press's stroke can be compared with it.
        const auto first = tool.Stroke();
        EXPECT_EQ(tool.Move(true), drag);
        // Releasing another button leaves the drag running.
        EXPECT_EQ(tool.Release(TToolButton::Right), TDragAction::None);
        EXPECT_EQ(tool.Release(TToolButton::Left), drag) << "the release acts on the drag's last cell";
        EXPECT_EQ(tool.Move(true), TDragAction::None) << "a move after the release does nothing";

        tool.Press(TToolButton::Left, keys, true);
        // For a select drag the comparison expects the stroke to stay unchanged.
        EXPECT_EQ(tool.Stroke() != first, drag == TDragAction::Paint) << "each stroke is an undo step of its own";
        // Move(false) reports the button no longer down, which ends the drag without any release.
        EXPECT_EQ(tool.Move(false), TDragAction::None) << "the release went to another window";
        EXPECT_EQ(tool.Move(true), TDragAction::None);

        tool.Press(TToolButton::Left, keys, true);
        // After Interrupt, both the move and the release return None.
        tool.Interrupt();
        EXPECT_EQ(tool.Move(true), TDragAction::None);
        EXPECT_EQ(tool.Release(TToolButton::Left), TDragAction::None);
    }
}

}  // namespace
}  // namespace rw::test
