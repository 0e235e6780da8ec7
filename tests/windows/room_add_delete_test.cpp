/*
 * Tests adding and deleting rooms from the main window. Ctrl+Shift+N opens a dialog prefilled with
 * the first free position right of the current room. The map's context menu adds a room at an
 * empty cell. Ctrl+Shift+Delete, or Delete on a focused map, removes the selection or the current
 * room; it asks when shifts or warps lead in and refuses the start room. Each result is checked
 * against the views, the status bar, the list windows, undo and redo, and the saved files.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "level/level.h"
#include "windows/link_list_window.h"
#include "windows/shift_list_window.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/room_view.h"

namespace rw::test {
namespace {

class RoomAddDeleteTest : public MainWindowTest {
protected:
    // Dereferences the current level, so it needs a level to be open.
    TPWLevel& Level() const { return *window->CurrentLevel(); }
    void Select(std::vector<std::pair<int, int>> positions)
    {
        std::vector<TPWRoom*> rooms;
        for (const auto& [x, y] : positions)
            rooms.push_back(Level().RoomAt(x, y));
        // Only the small map is set; the large map shares its selection.
        Find<TPWMapView>("mvMainSmall").SetSelectedRooms(rooms);
    }
    // Sent to the window itself, so the shortcut does not depend on which widget has focus.
    void PressCtrlShift(Qt::Key key) { QTest::keyClick(window.get(), key, Qt::ControlModifier | Qt::ShiftModifier); }
    // The files a save writes now.
    std::vector<std::string> Saved()
    {
        Action("actFileSave").trigger();
        return Files(meadow);
    }
};

TEST_F(RoomAddDeleteTest, CtrlShiftNAddsAnEmptyRoomRightOfTheCurrentOneThatBecomesCurrent)
{
    Open(meadow);
    const std::vector<std::string> before = Saved();
    const std::size_t rooms = Level().Rooms().size();
    window->GoToRoom(1001, 1001);
    // With chbLikeCurrent checked, the new room copies these parameters and gets EmptyRoomData for
    // them.
    const TRoomParams params = ParamsOf(window->CurrentRoom()->Data);
    driveDialog = [](QDialog& dialog) {
        auto& x = Child<QLineEdit>(dialog, "eX");
        EXPECT_EQ(QApplication::focusWidget(), &x);
        // 1004 is offered, so 1002 and 1003 on row 1001 are taken.
        EXPECT_EQ(x.text(), "1004") << "the first free position right of the current room, on its row";
        EXPECT_EQ(Child<QLineEdit>(dialog, "eY").text(), "1001");
        EXPECT_TRUE(Child<QCheckBox>(dialog, "chbLikeCurrent").isChecked());
        EXPECT_TRUE(Child<QLabel>(dialog, "lTaken").isHidden());
        QTest::keyClick(&x, Qt::Key_Return);
    };
    PressCtrlShift(Qt::Key_N);
    ASSERT_EQ(Level().Rooms().size(), rooms + 1);
    TPWRoom* added = Level().RoomAt(1004, 1001);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(window->CurrentRoom(), added);
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), added);
    EXPECT_EQ(ParamsOf(added->Data), params);
    EXPECT_EQ(added->Data, EmptyRoomData(params));
    EXPECT_TRUE(added->ScriptLines.empty());
    EXPECT_EQ(window->StatusText(2), QStringLiteral("Rooms: %1").arg(rooms + 1));
    const std::vector<std::string> after = Saved();

    // Undo removes the room and the count; redo brings back the same pointer and shows it again.
    window->UndoStack()->undo();
    EXPECT_EQ(Level().RoomAt(1004, 1001), nullptr);
    EXPECT_EQ(window->StatusText(2), QStringLiteral("Rooms: %1").arg(rooms));
    EXPECT_TRUE(Saved() == before);
    window->UndoStack()->redo();
    EXPECT_EQ(window->CurrentRoom(), added) << "redo puts back the same room and shows it";
    EXPECT_TRUE(Saved() == after);
}

TEST_F(RoomAddDeleteTest, ATakenPositionIsShownAndRefusedAndDefaultsReplaceTheCurrentRoomsParameters)
{
    Open(meadow);
    const std::size_t rooms = Level().Rooms().size();
    driveDialog = [](QDialog& dialog) {
        auto& x = Child<QLineEdit>(dialog, "eX");
        QTest::keyClicks(&x, "1003");
        EXPECT_TRUE(Child<QLabel>(dialog, "lTaken").isVisible());
        EXPECT_EQ(Child<QLabel>(dialog, "lTaken").text(), "Position taken");
        // Enter on a taken position is refused and the dialog stays open.
        QTest::keyClick(&x, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "OK does nothing on a taken position";
        Retype(x, "1000");
        Retype(Child<QLineEdit>(dialog, "eY"), "1003");
        EXPECT_TRUE(Child<QLabel>(dialog, "lTaken").isHidden());
        // Unchecking chbLikeCurrent makes the new room use DefaultRoomParams instead of the
        // current room's parameters.
        Click(Child<QCheckBox>(dialog, "chbLikeCurrent"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    PressCtrlShift(Qt::Key_N);
    ASSERT_EQ(Level().Rooms().size(), rooms + 1);
    ASSERT_NE(Level().RoomAt(1000, 1003), nullptr);
    EXPECT_EQ(ParamsOf(Level().RoomAt(1000, 1003)->Data), DefaultRoomParams);
}

TEST_F(RoomAddDeleteTest, TheMapMenuAddsARoomOnlyWhereNoneIs)
{
    Open(meadow);
    auto& map = Find<TPWMapView>("mvMainSmall");
    const auto pointOf = [&](int x, int y) {
        return QPoint(static_cast<int>(map.RoomToPixelX(x)) + 2, static_cast<int>(map.RoomToPixelY(y)) + 2);
    };
    auto& menu = Find<QMenu>("pmMap");
    QAction& here = Action("pmiAddRoomHere");
    // The menu item is enabled only when the requested cell has no room; the menu is hidden after
    // each request.
    emit map.customContextMenuRequested(pointOf(1001, 1000));
    EXPECT_FALSE(here.isEnabled()) << "a room is there";
    menu.hide();
    emit map.customContextMenuRequested(pointOf(1001, 1003));
    EXPECT_TRUE(here.isEnabled());
    menu.hide();
    // The room is added at the last requested position, (1001, 1003), and becomes current.
    here.trigger();
    ASSERT_NE(Level().RoomAt(1001, 1003), nullptr);
    EXPECT_EQ(window->CurrentRoom(), Level().RoomAt(1001, 1003));
}

TEST_F(RoomAddDeleteTest, DeletingAsksAboutTheLinksThatBreakAndGoesToTheNearestRoom)
{
    Open(meadow);
    const std::vector<std::string> before = Saved();
    const std::size_t rooms = Level().Rooms().size();
    window->GoToRoom(1010, 1000);
    Select({{1010, 1000}, {1011, 1000}});
    // confirmAnswer starts false, so this first attempt is cancelled after one question.
    PressCtrlShift(Qt::Key_Delete);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "1 shift and 1 warp lead into these rooms. Delete them anyway?");
    EXPECT_EQ(Level().Rooms().size(), rooms) << "cancelled";

    confirmAnswer = true;
    PressCtrlShift(Qt::Key_Delete);
    EXPECT_EQ(Level().Rooms().size(), rooms - 2);
    EXPECT_EQ(Level().RoomAt(1010, 1000), nullptr);
    EXPECT_TRUE(Find<TPWMapView>("mvMainSmall").SelectedRooms().Empty());
    EXPECT_TRUE(Find<TPWMapView>("mvMainLarge").SelectedRooms().Empty());
    // The nearest remaining room is (1011, 999), one step away on each axis.
    EXPECT_EQ(window->CurrentRoom(), Level().RoomAt(1011, 999)) << "one room away diagonally: |dx| + |dy| = 2";
    EXPECT_EQ(window->StatusText(0), "[1011, 999]");
    const std::vector<std::string> after = Saved();
    window->UndoStack()->undo();
    EXPECT_EQ(Level().Rooms().size(), rooms);
    EXPECT_TRUE(Saved() == before);
    window->UndoStack()->redo();
    EXPECT_TRUE(Saved() == after);
}

TEST_F(RoomAddDeleteTest, DeleteOnAFocusedMapDeletesTheCurrentRoomWithoutAQuestionWhenNothingLeadsThere)
{
    Open(meadow);
    window->GoToRoom(999, 1001);
    auto& map = Find<TPWMapView>("mvMainSmall");
    map.setFocus();
    // (999, 1001) has nothing leading into it, so it is deleted without a question.
    QTest::keyClick(&map, Qt::Key_Delete);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Level().RoomAt(999, 1001), nullptr);
    EXPECT_NE(window->CurrentRoom(), nullptr);

    // Delete in the script memo is the memo's.
    const std::size_t rooms = Level().Rooms().size();
    auto& memo = Find<QWidget>("mPallowenScriptSmall");
    memo.setFocus();
    // The memo consumes this Delete, so the room count is unchanged.
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(Level().Rooms().size(), rooms);
}

TEST_F(RoomAddDeleteTest, TheStartRoomIsNotDeleted)
{
    Open(meadow);
    const std::size_t rooms = Level().Rooms().size();
    Select({{1001, 1000}, {1000, 1000}});
    // The start room is in the selection, so nothing is deleted: a message names it and no undo
    // step is made.
    PressCtrlShift(Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("[1000, 1000]")) << messages[0].toStdString();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Level().Rooms().size(), rooms);
    EXPECT_FALSE(window->UndoStack()->canUndo());
}

TEST_F(RoomAddDeleteTest, TheListWindowsFollowDeletionsAndTheirUndo)
{
    Open(meadow);
    confirmAnswer = true;
    auto& shifts = Find<TfrmShiftList>("frmShiftList");
    auto& links = Find<TfrmLinkList>("frmLinkList");
    Action("actViewShifts").trigger();
    links.show();
    const int shiftRows = shifts.List().topLevelItemCount();
    ASSERT_EQ(links.List().topLevelItemCount(), 0) << "the demo level's links all lead somewhere";

    Select({{1010, 1000}, {1011, 1000}});
    PressCtrlShift(Qt::Key_Delete);
    // Deleting 1011 removes its shift C row, and links into the deleted rooms now appear; undo
    // reverses both.
    EXPECT_EQ(shifts.List().topLevelItemCount(), shiftRows - 1) << "the shift C of room 1011 went with it";
    EXPECT_GT(links.List().topLevelItemCount(), 0) << "links into the deleted room lead nowhere now";
    window->UndoStack()->undo();
    EXPECT_EQ(shifts.List().topLevelItemCount(), shiftRows);
    EXPECT_EQ(links.List().topLevelItemCount(), 0);
}

}  // namespace
}  // namespace rw::test
