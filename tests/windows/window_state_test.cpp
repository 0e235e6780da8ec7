/*
 * Tests how the main window keeps its state consistent across undo and redo, script editing, mouse
 * strokes, Save As, status panels, map clicks and a change of game folder. The tests build on the
 * MainWindowTest fixture's helpers for opening levels, finding widgets and actions, retyping,
 * driving dialogs and answering file and confirm questions. WindowStateTest adds a helper that
 * copies the start room through the Duplicate Rooms dialog, plus accessors for the small script
 * memo and the current position. Most tests make one change, sometimes undo it, and then compare
 * the window, the room data or the files with what they should be.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "app/files.h"
#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/room_view.h"
#include "views/thin_ico_button.h"
#include "views/vg_circle.h"
#include "windows/image_view.h"

namespace rw::test {
namespace {

class WindowStateTest : public MainWindowTest {
protected:
    // Copies the start room 30 rooms to the right through the Duplicate Rooms dialog.
    void DuplicateTheStartRoom()
    {
        // Only the start room is selected, so with offsets 30 and 0 the single copy lands at
        // (1030, 1000).
        Find<TPWMapView>("mvMainSmall").SetSelectedRooms({window->CurrentLevel()->RoomAt(1000, 1000)});
        // The hook is set before the action is triggered, so the dialog the action opens gets
        // filled in and confirmed with OK.
        driveDialog = [](QDialog& dialog) {
            Retype(Child<QLineEdit>(dialog, "eOffsetX"), "30");
            Retype(Child<QLineEdit>(dialog, "eOffsetY"), "0");
            Click(Child<TThinIcoButton>(dialog, "tlOK"));
        };
        Action("pmiDuplicate").trigger();
        ASSERT_NE(window->CurrentLevel()->RoomAt(1030, 1000), nullptr);
    }
    // This is the small memo; a later test compares it with the larger "mPallowenScript" memo.
    QPlainTextEdit& Memo() const { return Find<QPlainTextEdit>("mPallowenScriptSmall"); }
    QPoint Position() const { return {window->CurrentX(), window->CurrentY()}; }
};

TEST_F(WindowStateTest, UndoAndRedoOfADuplicationShowTheCopyTheWindowStandsOn)
{
    Open(meadow);
    DuplicateTheStartRoom();
    // The window stands on the copy, so undoing the duplication leaves it on no room at all.
    window->GoToRoom(1030, 1000);
    window->UndoStack()->undo();
    EXPECT_EQ(window->CurrentRoom(), nullptr);
    window->UndoStack()->redo();
    ASSERT_NE(window->CurrentRoom(), nullptr);
    // After redo, the room view and status panel 0 must show the restored copy rather than a stale
    // pointer.
    EXPECT_EQ(window->CurrentRoom(), window->CurrentLevel()->RoomAt(1030, 1000));
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), window->CurrentRoom());
    EXPECT_EQ(window->StatusText(0), "[1030, 1000]");
}

TEST_F(WindowStateTest, TheStartCircleShowsOnlyInTheStartRoomWhenItExists)
{
    // The saved start points at (1030, 1000), where no room exists until the duplication.
    WriteFile(folder / "Meadow/DefaultSavegame.ini", "[Positions]\r\nX Map=1030\r\nY Map=1000\r\nX Pos=3\r\nY Pos=7\r\n");
    Open(meadow);
    EXPECT_FALSE(window->StartMarker()->Visible) << "a start in a missing room is shown nowhere";
    DuplicateTheStartRoom();
    EXPECT_TRUE(window->StartMarker()->Visible);
    EXPECT_EQ(window->StartMarker()->Room, window->CurrentLevel()->RoomAt(1030, 1000));
    // Undo removes the start room again, so the marker must hide.
    window->UndoStack()->undo();
    EXPECT_FALSE(window->StartMarker()->Visible);
}

TEST_F(WindowStateTest, FollowShiftCommandsFollowTheRoomsScript)
{
    Open(meadow);
    window->GoToRoom(1003, 1000);
    // Room (1003, 1000) starts with a script that enables this action.
    ASSERT_TRUE(Action("actFollowShiftB").isEnabled());
    const QString lines = Memo().toPlainText();
    Retype(Memo(), QString());
    EXPECT_FALSE(Action("actFollowShiftB").isEnabled());
    window->UndoStack()->undo();
    EXPECT_TRUE(Action("actFollowShiftB").isEnabled());
    // The text is cleared by typing and then restored with setPlainText rather than by undo. The
    // action must follow either way.
    Retype(Memo(), QString());
    Memo().setPlainText(lines);
    EXPECT_TRUE(Action("actFollowShiftB").isEnabled());
}

TEST_F(WindowStateTest, CharactersALevelFileCannotHoldAreRefusedVisibly)
{
    Open(meadow);
    // A level file holds one byte per character, so only Latin-1 characters can be stored.
    Retype(Memo(), QStringLiteral("Key=a"));
    // Typed: QTest types ASCII only.
    for (const QString& typed : {QStringLiteral("\u20ac"), QStringLiteral("b"), QStringLiteral("\u00e9"), QStringLiteral("\u00a0")}) {
        // Key_unknown with text makes the memo take the character as typed text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(&Memo(), &press);
    }
    // Pasted.
    Memo().insertPlainText(QStringLiteral("\u4e2d\U0001F600c"));
    // The euro sign, the CJK character and the emoji are refused. é, the no-break space and "c"
    // are kept. toPlainText shows the no-break space as a plain space.
    EXPECT_EQ(Memo().toPlainText(), QStringLiteral("Key=ab\u00e9 c"));
    // The literal is split so that \xa0 is not read together with "c" as one hex escape; the
    // stored bytes keep 0xA0.
    EXPECT_EQ(window->CurrentRoom()->ScriptLines, TStringList{"Key=ab\xe9\xa0" "c"}) << "every storable byte survives";
    const QString message = window->statusBar()->currentMessage();
    // The status bar names the refused characters.
    EXPECT_TRUE(message.contains(QStringLiteral("\u4e2d\U0001F600"))) << message.toStdString();
    EXPECT_EQ(Find<QPlainTextEdit>("mPallowenScript").toPlainText(), Memo().toPlainText());
}

TEST_F(WindowStateTest, AModalWindowEndsTheStrokeUnderIt)
{
    Open(meadow);
    // This one-cell drag in tvMainA sets up the brush for the strokes below.
    DragBrush("tvMainA", {2, 1}, {2, 1});
    auto& view = Find<TPWRoomView>("rvMain");
    const TRoomData before = window->CurrentRoom()->Data;
    // The press alone paints, as the assertion below shows.
    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(0, 0));
    const TRoomData pressed = window->CurrentRoom()->Data;
    ASSERT_NE(pressed, before);
    {
        // The dialog is shown and then destroyed at the end of this block; only its appearance has
        // to end the stroke.
        QDialog question(window.get());
        question.setModal(true);
        question.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    }
    // Even a move that claims the button is still down paints nothing now.
    QTest::mouseMove(&view, CellPoint(5, 5));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(5, 5));
    // Nothing changes after the press, so the stroke ended when the dialog appeared.
    EXPECT_EQ(window->CurrentRoom()->Data, pressed);
}

TEST_F(WindowStateTest, AMoveWithoutTheButtonEndsTheStroke)
{
    Open(meadow);
    DragBrush("tvMainA", {2, 1}, {2, 1});
    auto& view = Find<TPWRoomView>("rvMain");
    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(0, 0));
    const TRoomData pressed = window->CurrentRoom()->Data;
    // A move with no buttons, sent directly, tells the view the button was released outside it.
    QMouseEvent hover(QEvent::MouseMove, QPointF(CellPoint(5, 5)), view.mapToGlobal(QPointF(CellPoint(5, 5))), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &hover);
    QTest::mouseMove(&view, CellPoint(8, 5));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(8, 5));
    // The later move and release must not paint, because the stroke already ended.
    EXPECT_EQ(window->CurrentRoom()->Data, pressed);
}

TEST_F(WindowStateTest, SaveAsMakesTheLevelFolderAndTakesTheLevelsOwnPictures)
{
    Open(meadow);
    // saveAnswer answers the save dialog; the New folder does not exist yet.
    saveAnswer = folder / "New/Map.bin";
    Action("actFileSaveAs").trigger();
    EXPECT_TRUE(errors.Messages.empty());
    // Status panel 1 shows the level's folder name.
    EXPECT_EQ(window->StatusText(1), "New");
    // Each Meadow tileset must reach New/Tilesets byte for byte; files are read up to 16 MiB (1 <<
    // 24).
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Meadow/Tilesets"))
        EXPECT_EQ(ReadFileBytes(folder / ("New/Tilesets/" + entry.path().filename().string()), 1 << 24),
                  ReadFileBytes(entry.path().string(), 1 << 24));
    // Reloading the written map from disk checks that every room was saved.
    TPWLevel copy(nullptr, DEMO_GAME_FOLDER);
    copy.LoadFromFile(folder / "New/Map.bin");
    EXPECT_EQ(copy.Rooms().size(), window->CurrentLevel()->Rooms().size());
}

TEST_F(WindowStateTest, SaveAsAsksBeforeReplacingOtherPicturesAndFailsCleanly)
{
    Open(meadow);
    // The target folder already holds a file with the same name as Meadow's first tileset picture.
    const std::string replaced =
        folder / ("Other/tilesets/" + std::filesystem::directory_iterator(folder / "Meadow/Tilesets")->path().filename().string());
    std::filesystem::create_directories(folder / "Other/tilesets");
    WriteFile(replaced, "another picture");
    saveAnswer = folder / "Other/Map.bin";
    // Declining the question must leave the other picture, write no map and keep the level's file
    // name.
    confirmAnswer = false;
    Action("actFileSaveAs").trigger();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ReadFileBytes(replaced, 100), "another picture");
    EXPECT_FALSE(FileExists(folder / "Other/Map.bin"));
    EXPECT_EQ(window->CurrentLevel()->FileName(), meadow);

    // The folders along this path do not exist, so the save fails and reports one error.
    saveAnswer = folder / "No/Such/Map.bin";
    Action("actFileSaveAs").trigger();
    EXPECT_EQ(errors.Messages.size(), 1u);
    EXPECT_EQ(window->CurrentLevel()->FileName(), meadow) << "a failed save leaves the level where it was";
    EXPECT_EQ(window->StatusText(1), "Meadow");
}

TEST_F(WindowStateTest, StatusPanelsGrowToFitTheirText)
{
    const std::string name = "A level whose folder name is far longer than its panel";
    std::filesystem::rename(folder / "Meadow", folder / name);
    Open(folder / (name + "/Map.bin"));
    // A zero wait lets queued layout run before the widths are measured.
    QTest::qWait(0);
    // The first four status labels are checked, and each must be at least as wide as its text.
    for (int panel = 0; panel < 4; ++panel) {
        auto* label = window->statusBar()->findChildren<QLabel*>().at(panel);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
    }
}

TEST_F(WindowStateTest, AClickOnAnEmptyMapPositionLeavesTheMapOnTheRoomShown)
{
    Open(meadow);
    auto& small = Find<TPWMapView>("mvMainSmall");
    // Four pixels in from the corner of cell (1000, 1003) is a point on the map where no room
    // exists.
    const QPoint empty(static_cast<int>(small.RoomToPixelX(1000)) + 4, static_cast<int>(small.RoomToPixelY(1003)) + 4);
    ASSERT_EQ(window->CurrentLevel()->RoomAt(1000, 1003), nullptr);
    QTest::mouseClick(&small, Qt::LeftButton, {}, empty);
    EXPECT_EQ(Position(), QPoint(1000, 1000));
    // The map must stay centred on the room shown instead of moving to the empty spot.
    EXPECT_EQ(QPoint(small.CenterX(), small.CenterY()), QPoint(1000, 1000));
}

TEST_F(WindowStateTest, ANewGameFolderReachesTheObjectChooserAndThePowerupStrip)
{
    auto& chooser = Find("ocMain");
    auto& powerups = Find<TImageView>("imgPowerups");
    // The pictures are grabbed before the folder changes. Because the missing NoGame folder
    // changes them and the demo folder restores them exactly, nothing stays stuck on the old
    // folder.
    const QImage demoChooser = chooser.grab().toImage();
    const QImage demoPowerups = powerups.Picture;
    settings.GameFolder = folder / "NoGame/";
    settings.Changed();
    EXPECT_NE(chooser.grab().toImage(), demoChooser);
    EXPECT_NE(powerups.Picture, demoPowerups);
    settings.GameFolder = DEMO_GAME_FOLDER;
    settings.Changed();
    EXPECT_EQ(chooser.grab().toImage(), demoChooser);
    EXPECT_EQ(powerups.Picture, demoPowerups);
}

}  // namespace
}  // namespace rw::test
