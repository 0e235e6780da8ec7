/*
 * Drives the Move Rooms dialog through the main-window fixture. Each test gives driveDialog a
 * function that works the dialog opened by Ctrl+M or actEditMoveRooms, then checks the level,
 * views, undo stack and saved files. The offsets typed into eOffsetX and eOffsetY shift the
 * selected rooms, or the current room when nothing is selected. lCollision shows while a moved
 * room would land on a room that stays put, and OK is held back while it shows. Saved() writes the
 * level and reads its files back, so the before, after, undo and redo states are compared by what
 * a save produces.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <limits>

#include "level/level.h"
#include "tests/views/held_keys.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/room_view.h"
#include "views/thin_ico_button.h"
#include "windows/link_list_window.h"

namespace rw::test {
namespace {

using TRoomList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Meadow's rooms lie at x 998 to 1004 and rows 999 to 1002, its hidden garden apart at
// (1010, 1000), (1011, 1000) and (1011, 999); the start is in (1000, 1000).
class MoveRoomsTest : public MainWindowTest {
protected:
    // Looks up each position in the given order, so the result compares element by element with a
    // selection. A position with no room still keeps its slot.
    std::vector<TPWRoom*> RoomsAt(const TRoomList& positions) const
    {
        std::vector<TPWRoom*> rooms;
        for (const auto& [x, y] : positions)
            rooms.push_back(window->CurrentLevel()->RoomAt(x, y));
        return rooms;
    }
    // Saves first, so the files returned reflect the level as it is in memory now, not as it was
    // when opened.
    std::vector<std::string> Saved()
    {
        Action("actFileSave").trigger();
        return Files(meadow);
    }
    // Returned as one QPoint so that a failed comparison prints both coordinates together.
    QPoint Current() const { return {window->CurrentX(), window->CurrentY()}; }
};

// A drag over the dialog's map from one map position to another.
void DragOnMap(TPWMapView& map, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
    // The 3-pixel nudge moves the point off the cell's corner and into the cell for that map
    // position.
    const auto point = [&](std::int32_t x, std::int32_t y) {
        return QPoint(static_cast<int>(map.RoomToPixelX(x)) + 3, static_cast<int>(map.RoomToPixelY(y)) + 3);
    };
    // A press, a single move and a release make one drag. In the test below, dragging from (1000,
    // 1000) to (1001, 1000) selects exactly those two rooms.
    QTest::mousePress(&map, Qt::LeftButton, {}, point(fromX, fromY));
    QTest::mouseMove(&map, point(toX, toY));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, point(toX, toY));
}

// The garden moved by (-12, 3) lands at (998, 1003), (999, 1003) and (999, 1002); the warning
// stays hidden, so none of those positions holds a room.
TEST_F(MoveRoomsTest, CtrlMATypedOffsetAndEnterMoveTheSelectedRoomsAsOneUndoStep)
{
    Open(meadow);
    const TRoomList garden = {{1010, 1000}, {1011, 1000}, {1011, 999}};
    window->GoToRoom(1010, 1000);
    const std::vector<TPWRoom*> rooms = RoomsAt(garden);
    // The dialog takes its rooms from this selection on the small main map, so its own map shows
    // all 3 of them.
    Find<TPWMapView>("mvMainSmall").SetSelectedRooms(rooms);
    const auto before = Saved();
    driveDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Move Rooms:");
        auto& x = Child<QLineEdit>(dialog, "eOffsetX");
        EXPECT_EQ(dialog.focusWidget(), &x);
        // The offset field opens holding "0" with all of it selected, so typing "-12" replaces the
        // 0 instead of appending to it.
        EXPECT_EQ(x.selectedText(), "0");
        auto& map = Child<TPWMapView>(dialog, "mvRooms");
        EXPECT_EQ(map.SelectedRooms().Rooms().size(), 3u);
        EXPECT_EQ(QPoint(map.CenterX(), map.CenterY()), QPoint(1010, 1000));
        QTest::keyClicks(&x, "-12");
        Retype(Child<QLineEdit>(dialog, "eOffsetY"), "3");
        EXPECT_TRUE(Child<QLabel>(dialog, "lCollision").isHidden());
        // Held on: the window behind must not get it when the dialog has closed.
        QTest::keyPress(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    };
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    // The streamed front() is only evaluated when the assertion fails, that is, when Messages is
    // not empty.
    ASSERT_TRUE(errors.Messages.empty()) << errors.Messages.front();
    auto& memo = Find<QPlainTextEdit>("mPallowenScriptSmall");
    const QString script = memo.toPlainText();
    memo.setFocus();
    RepeatAndRelease(memo, Qt::Key_Return);

    // The moved rooms keep their identity: the same pointers are now found at the new positions.
    EXPECT_EQ(RoomsAt({{998, 1003}, {999, 1003}, {999, 1002}}), rooms);
    for (const char* map : {"mvMainSmall", "mvMainLarge"}) {
        EXPECT_EQ(Find<TPWMapView>(map).SelectedRooms().Rooms(), rooms) << map << ": moved rooms stay selected";
        EXPECT_TRUE(Find<TPWMapView>(map).SelectedRooms().ContainsPosition(998, 1003)) << map;
    }
    // The three rooms move as one command, so a single undo takes all of them back.
    EXPECT_EQ(window->UndoStack()->count(), 1);
    EXPECT_EQ(window->CurrentRoom(), rooms[0]) << "the room shown moved along";
    EXPECT_EQ(Current(), QPoint(998, 1003));
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), rooms[0]);
    EXPECT_EQ(memo.toPlainText(), script);
    EXPECT_EQ(window->StatusText(0), "[998, 1003]");
    for (const char* name : {"mvMainSmall", "mvMainLarge"})
        EXPECT_EQ(QPoint(Find<TPWMapView>(name).CenterX(), Find<TPWMapView>(name).CenterY()), QPoint(998, 1003)) << name;

    const auto after = Saved();
    // Compared whole: their bytes are no use in a failure message.
    ASSERT_FALSE(after == before);
    // Two rounds show that undo and redo can be repeated: each undo restores the saved bytes and
    // position (1010, 1000), and each redo restores the moved ones.
    for (int round = 0; round < 2; ++round) {
        window->UndoStack()->undo();
        EXPECT_TRUE(Saved() == before) << round;
        EXPECT_EQ(Current(), QPoint(1010, 1000)) << round;
        window->UndoStack()->redo();
        EXPECT_TRUE(Saved() == after) << round;
        EXPECT_EQ(Current(), QPoint(998, 1003)) << round;
    }
}

// Without a selection the current room moves. The warning follows every keystroke; while it
// shows, neither Enter nor OK moves anything.
TEST_F(MoveRoomsTest, TheCollisionWarningFollowsTheTypingAndHoldsOKBack)
{
    Open(meadow);
    bool stayedOpen = false;
    driveDialog = [&](QDialog& dialog) {
        auto& x = Child<QLineEdit>(dialog, "eOffsetX");
        auto& y = Child<QLineEdit>(dialog, "eOffsetY");
        auto& warning = Child<QLabel>(dialog, "lCollision");
        EXPECT_EQ(Child<TPWMapView>(dialog, "mvRooms").SelectedRooms().Rooms(), RoomsAt({{1000, 1000}}));
        EXPECT_TRUE(warning.isHidden());
        // Each entry names a field, the text put into it and whether lCollision must show
        // afterwards. For example, x = 1 moves the start room (1000, 1000) onto the room at (1001,
        // 1000), so the warning shows.
        ExpectWarningAfterEachStep(warning, {
            {&x, "1", true},  {&x, "1x", true},  {&y, "5", false},        {&y, "", false},
            {&x, "0", false}, {&y, "-1", true},  {&y, "$FFFFFFFE", false}, {&y, "$FFFFFFFF", true},
        });
        // The last step left the warning showing, so neither this Enter nor the OK click may close
        // the dialog.
        QTest::keyClick(&y, Qt::Key_Return);
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
        stayedOpen = dialog.isVisible();
        // Escape closes the dialog without moving anything, which is why the undo stack stays
        // empty and the level stays unmodified.
        QTest::keyClick(&y, Qt::Key_Escape);
    };
    Action("actEditMoveRooms").trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(errors.Messages.empty());
    EXPECT_EQ(window->UndoStack()->count(), 0);
    EXPECT_FALSE(window->CurrentLevel()->Modified);
}

// A selection drawn on the dialog's map is what moves; one that catches no room gives the
// current room back.
TEST_F(MoveRoomsTest, ASelectionDrawnOnTheDialogsMapIsWhatMoves)
{
    Open(meadow);
    // The second pass redraws the selection over empty cells, to check that the dialog falls back
    // to the current room.
    for (const bool drawnEmpty : {false, true}) {
        driveDialog = [&](QDialog& dialog) {
            auto& map = Child<TPWMapView>(dialog, "mvRooms");
            auto& warning = Child<QLabel>(dialog, "lCollision");
            DragOnMap(map, 1000, 1000, 1001, 1000);
            EXPECT_EQ(map.SelectedRooms().Rooms(), RoomsAt({{1000, 1000}, {1001, 1000}}));
            Retype(Child<QLineEdit>(dialog, "eOffsetX"), "1");
            EXPECT_FALSE(warning.isHidden()) << "(1001, 1000) lands on (1002, 1000)";
            if (drawnEmpty) {
                // The cells from (1005, 1002) to (1006, 1003) hold no room, so the selection
                // reverts to the current room alone.
                DragOnMap(map, 1005, 1002, 1006, 1003);
                EXPECT_EQ(map.SelectedRooms().Rooms(), RoomsAt({{1000, 1000}}));
                EXPECT_FALSE(warning.isHidden()) << "(1000, 1000) lands on (1001, 1000)";
            }
            // An offset of (1, 3) sends (1000, 1000) to (1001, 1003) and (1001, 1000) to (1002,
            // 1003); neither spot is taken, so the warning clears.
            Retype(Child<QLineEdit>(dialog, "eOffsetY"), "3");
            EXPECT_TRUE(warning.isHidden());
            Click(Child<TThinIcoButton>(dialog, "tlOK"));
        };
        const std::vector<TPWRoom*> start = RoomsAt({{1000, 1000}, {1001, 1000}});
        Action("actEditMoveRooms").trigger();
        const TPWLevel& level = *window->CurrentLevel();
        EXPECT_EQ(level.RoomAt(1001, 1003), start[0]) << drawnEmpty;
        // In the empty-drawn pass only the current room moved, so (1002, 1003) stays empty.
        EXPECT_EQ(level.RoomAt(1002, 1003), drawnEmpty ? nullptr : start[1]) << drawnEmpty;
        EXPECT_EQ(QPoint(level.StartXMap, level.StartYMap), QPoint(1001, 1003)) << "the start moved with its room";
        // The undo restores the original layout before the next pass draws its selection.
        window->UndoStack()->undo();
    }
}

// Past the edge of the 32-bit map there is no room to collide with, but no place either: the
// error shows and the dialog stays for another offset.
TEST_F(MoveRoomsTest, AnOffsetPastTheEdgeOfTheMapIsShownAsAnErrorAndTheDialogStays)
{
    Open(meadow);
    bool stayedOpen = false;
    driveDialog = [&](QDialog& dialog) {
        // 1000 plus the largest int32 lies beyond the 32-bit range, so no room can collide there
        // and the warning stays hidden; OK reports an error instead.
        Retype(Child<QLineEdit>(dialog, "eOffsetX"), QString::number(std::numeric_limits<std::int32_t>::max()));
        EXPECT_TRUE(Child<QLabel>(dialog, "lCollision").isHidden());
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
        stayedOpen = dialog.isVisible();
        Retype(Child<QLineEdit>(dialog, "eOffsetX"), "-2000");
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    };
    Action("actEditMoveRooms").trigger();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_NE(errors.Messages[0].find("past the edge of the map"), std::string::npos) << errors.Messages[0];
    EXPECT_EQ(Current(), QPoint(-1000, 1000)) << "the second offset fits";
    EXPECT_EQ(window->UndoStack()->count(), 1);
}

// The rows of a check name rooms by position; after a move they name the rooms where they are.
TEST_F(MoveRoomsTest, UnassignedEventsFollowTheRoomsThatMove)
{
    Open(meadow);
    // Nothing leads to this new room, so the unassigned-events check lists it as UnreachableRoom.
    window->CurrentLevel()->AddRoom(5000, 5000, {}).UpdateFromData();  // a room nothing leads to
    Action("actCheckUnassignedEvents").trigger();
    auto& list = Find<TfrmLinkList>("frmLinkList").List();
    // Joins columns 1 and 2 of every UnreachableRoom row as "x,y", so a moved row shows up as a
    // changed string.
    const auto unreachableAt = [&] {
        QStringList positions;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            if (list.topLevelItem(row)->text(0) == "UnreachableRoom")
                positions.push_back(list.topLevelItem(row)->text(1) + "," + list.topLevelItem(row)->text(2));
        return positions;
    };
    ASSERT_EQ(unreachableAt(), QStringList{"5000,5000"});
    window->GoToRoom(5000, 5000);
    driveDialog = [](QDialog& dialog) {
        Retype(Child<QLineEdit>(dialog, "eOffsetX"), "7");
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    };
    // With no selection the current room, at 5000, moves by 7 to 5007; the list follows without
    // the check being run again.
    Action("actEditMoveRooms").trigger();
    EXPECT_EQ(unreachableAt(), QStringList{"5007,5000"});
    // The list also follows undo, going back to 5000.
    window->UndoStack()->undo();
    EXPECT_EQ(unreachableAt(), QStringList{"5000,5000"});
}

}  // namespace
}  // namespace rw::test
