/*
 * Checks how the main window moves between rooms and what each move refreshes. Covered are arrow
 * keys with and without modifiers from whichever widget has focus, and GoToRoom refilling the room
 * view, tileset views, memos and maps. Also covered are the shift and fixed-room commands, clicks
 * and drags on both maps, the status bar's pointer readout, and the Go To Room dialog with next
 * and previous room order. KeyTest is parameterised by TKeyCase: each case starts at From, sends
 * one key to the script memo and expects the window at To.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <ostream>

#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/room_view.h"
#include "views/tile_selection.h"
#include "views/tileset_view.h"

namespace rw::test {
namespace {

struct TKeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QPoint From;
    QPoint To;
    // Makes GoogleTest print a case by its Name instead of dumping the struct's bytes.
    friend void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }
};

class KeyTest : public MainWindowTest, public testing::WithParamInterface<TKeyCase> {};

// Meadow: row 1000 holds rooms 998 to 1004, 1010 and 1011; 1004's right edge warps to 1010.
TEST_P(KeyTest, ArrowKeysMoveWhicheverWidgetHasTheFocus)
{
    const TKeyCase& c = GetParam();
    Open(meadow);
    window->GoToRoom(c.From.x(), c.From.y());
    ASSERT_EQ(window->CurrentX(), c.From.x());
    auto& memo = Find<QPlainTextEdit>("mPallowenScriptSmall");
    // A text editor has the focus, so the arrow key must navigate rooms rather than move the text
    // cursor.
    memo.setFocus();
    QTest::keyClick(&memo, c.Key, c.Modifiers);
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), c.To);
    EXPECT_EQ(window->StatusText(0), QStringLiteral("[%1, %2]").arg(c.To.x()).arg(c.To.y()));
}

// The final lambda names each generated test after its case. ShiftRightJumpsTen goes from 1001 to
// 1011, and ShiftLeftToNoRoomStays would reach 990, where no room is, so it stays at 1000.
INSTANTIATE_TEST_SUITE_P(
    Navigation, KeyTest,
    testing::Values(TKeyCase{"PlainLeft", Qt::Key_Left, {}, {1000, 1000}, {999, 1000}},
                    TKeyCase{"PlainDown", Qt::Key_Down, {}, {1000, 1000}, {1000, 1001}},
                    TKeyCase{"AltLeftIsAPlainLeft", Qt::Key_Left, Qt::AltModifier, {1000, 1000}, {999, 1000}},
                    TKeyCase{"ShiftCtrlUpIsAPlainUp", Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, {1000, 1000}, {1000, 999}},
                    TKeyCase{"ShiftRightJumpsTen", Qt::Key_Right, Qt::ShiftModifier, {1001, 1000}, {1011, 1000}},
                    TKeyCase{"ShiftLeftToNoRoomStays", Qt::Key_Left, Qt::ShiftModifier, {1000, 1000}, {1000, 1000}},
                    TKeyCase{"CtrlRightFollowsTheWarp", Qt::Key_Right, Qt::ControlModifier, {1004, 1000}, {1010, 1000}},
                    TKeyCase{"CtrlLeftWithoutANeighbourStays", Qt::Key_Left, Qt::ControlModifier, {998, 1000}, {998, 1000}},
                    TKeyCase{"PlainRightToNoRoomStays", Qt::Key_Right, {}, {1004, 1000}, {1004, 1000}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(MainWindowTest, ArrowKeysWhereTheWindowPutsTheFocusMoveTheRoomAndNotThePage)
{
    Open(meadow);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Falls back to the window itself when activation leaves no widget focused.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), Qt::Key_Right);
    EXPECT_EQ(window->CurrentX(), 1001);
    // The Tiles page stays current, so the key moved the room and did not switch pages.
    EXPECT_EQ(Find<QTabWidget>("pcMain").currentWidget(), &Find("tsTiles"));
}

TEST_F(MainWindowTest, GoingToARoomFillsTheViewsAndMemosAndDropsTheBrush)
{
    Open(meadow);
    DragBrush("tvMainA", {1, 1}, {2, 2});
    ASSERT_FALSE(Find<TPWTilesetView>("tvMainA").Shapes().empty());
    auto& small = Find<QPlainTextEdit>("mPallowenScriptSmall");
    auto& large = Find<QPlainTextEdit>("mPallowenScript");
    EXPECT_TRUE(small.toPlainText().startsWith("Message=Welcome to the meadow!"));
    {
        // Text the memos show without telling the window.
        const QSignalBlocker smallQuiet(small);
        const QSignalBlocker largeQuiet(large);
        small.setPlainText("stale");
        large.setPlainText("stale");
    }
    // The window already shows (1000, 1000) after Open, yet going there again still replaces the
    // stale memo text and drops the brush.
    window->GoToRoom(1000, 1000);
    EXPECT_TRUE(small.toPlainText().startsWith("Message=Welcome"));
    EXPECT_EQ(large.toPlainText(), small.toPlainText());
    EXPECT_TRUE(Find<TPWTilesetView>("tvMainA").Shapes().empty());
    EXPECT_EQ(Find("lTilesetA").property("text").toString(), "Tileset: 1");
    EXPECT_EQ(Find("lTilesetB").property("text").toString(), "Tileset: 2");
    EXPECT_EQ(Find<TPWMapView>("mvMainSmall").CenterX(), 1000);

    // Moving to another room rebinds the room view and tileset view to that room's own data.
    window->GoToRoom(1000, 1001);
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), window->CurrentRoom());
    EXPECT_EQ(Find<TPWTilesetView>("tvMainA").Tileset(), window->CurrentRoom()->TilesetRefA);
    EXPECT_EQ(Find<TPWMapView>("mvMainLarge").CenterY(), 1001);
    EXPECT_EQ(window->StatusText(3), "T: 3 / 4");
}

TEST_F(MainWindowTest, GoToAndShiftCommandsGoToTheirRooms)
{
    Open(meadow);
    // From the start room, shift A leads to (1002, 1001).
    Action("actFollowShiftA").trigger();
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1002, 1001));
    Action("actGotoLevelStart").trigger();
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1000, 1000));
    window->GoToRoom(1003, 1000);
    // Room (1003, 1000) has no shift A but does have a shift B, and that shift B leads to (1010,
    // 1000).
    EXPECT_FALSE(Action("actFollowShiftA").isEnabled());
    ASSERT_TRUE(Action("actFollowShiftB").isEnabled());
    Action("actFollowShiftB").trigger();
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1010, 1000));
    Action("actGotoX1000Y1000").trigger();
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1000, 1000));
}

TEST_F(MainWindowTest, MapsGoToTheClickedRoomAndKeepEqualSelections)
{
    Open(meadow);
    auto& small = Find<TPWMapView>("mvMainSmall");
    auto& large = Find<TPWMapView>("mvMainLarge");
    // The 4-pixel nudge puts the click inside the cell for (1001, 1000) rather than on its edge.
    const QPoint right(static_cast<int>(small.RoomToPixelX(1001)) + 4, static_cast<int>(small.RoomToPixelY(1000)) + 4);
    QTest::mouseClick(&small, Qt::LeftButton, {}, right);
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1001, 1000));

    auto& pages = Find<QTabWidget>("pcMain");
    // The large map's page is shown before clicking it; after the click the window returns to the
    // Tiles page.
    pages.setCurrentWidget(&Find("tsLargeMap"));
    const QPoint below(static_cast<int>(large.RoomToPixelX(1001)) + 4, static_cast<int>(large.RoomToPixelY(1001)) + 4);
    QTest::mouseClick(&large, Qt::LeftButton, {}, below);
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1001, 1001));
    EXPECT_EQ(pages.currentWidget(), &Find("tsTiles"));

    // The drag spans (999, 1000) to (1000, 1001), a 2 by 2 block, and all 4 cells hold rooms; the
    // large map mirrors the selection.
    const QPoint from(static_cast<int>(small.RoomToPixelX(999)) + 4, static_cast<int>(small.RoomToPixelY(1000)) + 4);
    const QPoint to(static_cast<int>(small.RoomToPixelX(1000)) + 4, static_cast<int>(small.RoomToPixelY(1001)) + 4);
    QTest::mousePress(&small, Qt::LeftButton, {}, from);
    QTest::mouseMove(&small, to);
    QTest::mouseRelease(&small, Qt::LeftButton, {}, to);
    EXPECT_EQ(small.SelectedRooms().Rooms().size(), 4u);
    EXPECT_EQ(large.SelectedRooms().Rooms(), small.SelectedRooms().Rooms());
}

TEST_F(MainWindowTest, TheStatusBarNamesTheCellUnderThePointerOrNoHit)
{
    Open(meadow);
    auto& view = Find<TPWRoomView>("rvMain");
    QTest::mouseMove(&view, {10, 100});
    EXPECT_EQ(window->StatusText(4), "[24, 3], (10, 3)");
    const auto paintedBefore = window->CurrentRoom()->Data;
    // Clicking with no brush chosen leaves the room's data unchanged.
    QTest::mouseClick(&view, Qt::LeftButton, {}, {10, 100});
    EXPECT_EQ(window->CurrentRoom()->Data, paintedBefore);
    // At (998, 1000) the same spot, one pixel lower, reads "No hit".
    window->GoToRoom(998, 1000);
    QTest::mouseMove(&view, {10, 101});
    EXPECT_EQ(window->StatusText(4), "No hit");
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(MainWindowTest, GoToRoomTakesTheTypedPositionAndSaysWhenNoRoomIsThere)
{
    Open(meadow);
    const auto typeAndEnter = [this](const char* x, const char* y) {
        driveDialog = [x, y](QDialog& dialog) {
            dialog.activateWindow();
            // The dialog opens with focus on eX; Tab moves to eY, and Ctrl+A selects its text so
            // that the typed y replaces it.
            EXPECT_EQ(dialog.focusWidget(), &Child<QLineEdit>(dialog, "eX"));
            QTest::keyClicks(dialog.focusWidget(), QString::fromLatin1(x));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget(), &Child<QLineEdit>(dialog, "eY"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.focusWidget(), QString::fromLatin1(y));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        };
        Action("actGotoRoom").trigger();
    };
    typeAndEnter("1003", "1000");
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1003, 1000));
    // No room is at (5, 5), so the window stays at (1003, 1000) and says so in the status bar.
    typeAndEnter("5", "5");
    EXPECT_EQ(QPoint(window->CurrentX(), window->CurrentY()), QPoint(1003, 1000));
    EXPECT_EQ(window->statusBar()->currentMessage(), "There is no room at [5, 5]");

    const auto& rooms = window->CurrentLevel()->Rooms();
    // Finds the current room's index in Rooms(); next and previous step through that order, and
    // the ASSERT_LT ensures a next room exists.
    const auto castle = static_cast<std::size_t>(
        std::find_if(rooms.begin(), rooms.end(), [this](const auto& room) { return room.get() == window->CurrentRoom(); })
        - rooms.begin());
    ASSERT_LT(castle + 1, rooms.size());
    Action("actGotoNextRoom").trigger();
    EXPECT_EQ(window->CurrentRoom(), rooms[castle + 1].get());
    Action("actGotoPreviousRoom").trigger();
    EXPECT_EQ(window->CurrentRoom(), rooms[castle].get());
}

}  // namespace
}  // namespace rw::test
