#include <gtest/gtest.h>

#include "windows/room_edit_tool.h"

namespace rw::test {
namespace {

TEST(RoomEditTool, APressDoesWhatItsButtonAndModeSay)
{
    struct TCase {
        TToolMode Mode;
        TToolButton Button;
        bool Control;
        bool TileLayer;
        TPressAction Action;
        TToolMode ModeAfter;
        bool Stroking;
    };
    const TCase cases[] = {
        {TToolMode::Edit, TToolButton::Left, false, true, TPressAction::Paint, TToolMode::Edit, true},
        {TToolMode::Edit, TToolButton::Left, true, true, TPressAction::Fill, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Left, true, false, TPressAction::Paint, TToolMode::Edit, true},
        {TToolMode::Edit, TToolButton::Right, false, true, TPressAction::Pick, TToolMode::Edit, false},
        {TToolMode::Edit, TToolButton::Other, false, true, TPressAction::None, TToolMode::Edit, false},
        {TToolMode::SetStart, TToolButton::Left, false, true, TPressAction::SetStart, TToolMode::Edit, false},
        {TToolMode::SetStart, TToolButton::Right, false, true, TPressAction::Pick, TToolMode::SetStart, false},
        {TToolMode::TestPlay, TToolButton::Left, true, true, TPressAction::TestPlay, TToolMode::Edit, false},
    };
    for (const TCase& c : cases) {
        TRoomEditTool tool;
        tool.SetMode(c.Mode);
        EXPECT_EQ(tool.Press(c.Button, c.Control, c.TileLayer), c.Action) << static_cast<int>(c.Mode);
        EXPECT_EQ(tool.Mode(), c.ModeAfter);
        EXPECT_EQ(tool.Stroking(), c.Stroking);
    }
}

TEST(RoomEditTool, AStrokeEndsOnItsReleaseOrWhateverTookTheRelease)
{
    TRoomEditTool tool;
    tool.Press(TToolButton::Left, false, true);
    const auto first = tool.Stroke();
    EXPECT_TRUE(tool.Move(true));
    EXPECT_FALSE(tool.Release(TToolButton::Right));
    EXPECT_TRUE(tool.Release(TToolButton::Left)) << "the release paints the stroke's last cell";
    EXPECT_FALSE(tool.Move(true)) << "a move after the release paints nothing";

    tool.Press(TToolButton::Left, false, true);
    EXPECT_NE(tool.Stroke(), first) << "each stroke is an undo step of its own";
    EXPECT_FALSE(tool.Move(false)) << "the release went to another window";
    EXPECT_FALSE(tool.Move(true));

    tool.Press(TToolButton::Left, false, true);
    tool.Interrupt();
    EXPECT_FALSE(tool.Move(true));
    EXPECT_FALSE(tool.Release(TToolButton::Left));
}

}  // namespace
}  // namespace rw::test
