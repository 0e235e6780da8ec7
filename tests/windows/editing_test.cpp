/*
 * Drives the main window's editing tools on an opened copy of the Meadow level through simulated
 * mouse, key and wheel input, then checks room bytes, undo-stack steps and view pixels. The
 * EditingTest fixture also keeps an untouched second copy. From it, ExpectSavedFiles rebuilds the
 * expected level through TPWLevel and compares that with what the window saves after do, undo and
 * redo. Rooms are 25 columns by 10 rows, so a cell index is row * 25 + column, and TileOffset,
 * ObjectOffset and BankOffset give the index into a room's Data for a layer and cell.
 */
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <functional>

#include "level/level.h"
#include "tests/views/pixels.h"
#include "tests/windows/main_window_fixture.h"
#include "views/object_chooser.h"
#include "views/room_view.h"
#include "views/tileset_view.h"

namespace rw::test {
namespace {

class EditingTest : public MainWindowTest {
protected:
    // The pristine copy is made before Open, so the expected files come from the level as it was
    // on disk, whatever the window later saves over meadow.
    EditingTest()
    {
        pristine = CopyOfMeadow("Pristine");
        Open(meadow);
    }

    // Clicks the vertical middle of a 24-pixel box on the layer strip, skipping the leftmost box:
    // layer 1 lands at x = 24 * 2 + 12 = 60.
    void SetEditLayer(int layer) { QTest::mouseClick(&Find("imgLayers"), Qt::LeftButton, {}, {24 * (layer + 1) + 12, 12}); }

    // The files a save writes after the edit equal those of the untouched level with `edit` done
    // through the core; after undo they equal the untouched level's, after redo the edited ones.
    void ExpectSavedFiles(const std::function<void(TPWLevel&)>& edit)
    {
        // Each expectation loads the pristine copy into a fresh level, applies `edit` only when
        // asked and saves through the same saver the window uses, into its own subfolder.
        const auto expected = [&](const std::string& name, bool edited) {
            auto level = std::make_unique<TPWLevel>(nullptr, DEMO_GAME_FOLDER);
            level->LoadFromFile(pristine);
            if (edited)
                edit(*level);
            // SaveToFile writes into this subfolder, so it must exist first; Edited and Untouched
            // never share one.
            std::filesystem::create_directory(folder / name);
            level->SaveToFile(folder / (name + "/Map.bin"));
            return Files(folder / (name + "/Map.bin"));
        };
        const std::vector<std::string> edited = expected("Edited", true);
        const std::vector<std::string> untouched = expected("Untouched", false);
        // The saves after undo and redo show that each step restores the exact bytes, not just the
        // picture on screen.
        Action("actFileSave").trigger();
        EXPECT_EQ(Files(meadow), edited) << "done";
        Action("actEditUndo").trigger();
        Action("actFileSave").trigger();
        EXPECT_EQ(Files(meadow), untouched) << "undone";
        Action("actEditRedo").trigger();
        Action("actFileSave").trigger();
        EXPECT_EQ(Files(meadow), edited) << "redone";
    }

    QUndoStack& Stack() const { return *window->UndoStack(); }

    // Path of the copy made in the constructor; ExpectSavedFiles only reads it.
    std::string pristine;
};

TEST_F(EditingTest, ABrushLandsWithItsTopLeftTileOnTheCellAndIsCutAtTheEdges)
{
    SetEditLayer(1);
    // A three-by-two brush from tileset B, columns 4-6 and rows 1-2.
    DragBrush("tvMainB", {4, 1}, {6, 2});
    // At column 23 of row 9, only two columns and one row are left in the 25 by 10 room, so just
    // the brush's top-left pair of tiles lands.
    ClickRoom(Qt::LeftButton, 23, 9);
    // A tile byte holds tileset B in bit 7, the row in bits 4-6 and the column in bits 0-3, as the
    // pick test decodes it. So 148 = 0x80 | 1 << 4 | 4 is column 4, row 1 of tileset B, and 149 is
    // its right neighbour.
    EXPECT_EQ(Byte(TileOffset(1, 9 * 25 + 23)), 148);
    EXPECT_EQ(Byte(TileOffset(1, 9 * 25 + 24)), 149);
    ASSERT_EQ(Stack().count(), 1);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Paint");
    ExpectSavedFiles([](TPWLevel& level) {
        level.RoomAt(1000, 1000)->Data[TileOffset(1, 9 * 25 + 23)] = 148;
        level.RoomAt(1000, 1000)->Data[TileOffset(1, 9 * 25 + 24)] = 149;
    });
}

TEST_F(EditingTest, OneStrokeIsOneUndoStepThatWritesEveryCellPassed)
{
    SetEditLayer(0);
    // A one-tile brush at column 3, row 2 of tileset A, which is byte 0x23.
    DragBrush("tvMainA", {3, 2}, {3, 2});
    auto& view = Find<TPWRoomView>("rvMain");
    // A press at column 2, moves through columns 3-6 and a release at 6 form one stroke over five
    // cells of row 4.
    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(2, 4));
    for (int column = 3; column <= 6; ++column)
        QTest::mouseMove(&view, CellPoint(column, 4));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(6, 4));
    EXPECT_EQ(Stack().count(), 1);
    ExpectSavedFiles([](TPWLevel& level) {
        for (int column = 2; column <= 6; ++column)
            level.RoomAt(1000, 1000)->Data[TileOffset(0, 4 * 25 + column)] = 0x23;
    });
}

TEST_F(EditingTest, PlacingTheSameObjectTwiceChangesTheLevelOnce)
{
    SetEditLayer(5);
    // Both clicks hit the same cell of layer 5; the second writes the same bytes and must push no
    // step.
    ClickRoom(Qt::LeftButton, 3, 3);
    ClickRoom(Qt::LeftButton, 3, 3);
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Place Object");
    ExpectSavedFiles([](TPWLevel& level) {
        // The object placed with the chooser's starting selection is object 2 of bank 2, which the
        // pick test also reads back.
        level.RoomAt(1000, 1000)->Data[ObjectOffset(5, 3 * 25 + 3)] = 2;
        level.RoomAt(1000, 1000)->Data[BankOffset(5, 3 * 25 + 3)] = 2;
    });
}

TEST_F(EditingTest, CtrlClickFillsTheJoinedCellsOfTheSameTile)
{
    SetEditLayer(3);
    // Of the two-by-two brush, a fill uses only the top-left tile, 0x05 (column 5, row 0 of
    // tileset A).
    DragBrush("tvMainA", {5, 0}, {6, 1});
    // The start room's two bottom rows are ground, everything above them open.
    const std::uint8_t ground = Byte(TileOffset(3, 9 * 25));
    // Ctrl with the left button fills from the bottom-left cell, column 0 of row 9, which holds
    // `ground`.
    ClickRoom(Qt::LeftButton, 0, 9, Qt::ControlModifier);
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Fill");
    ExpectSavedFiles([ground](TPWLevel& level) {
        TPWRoom& room = *level.RoomAt(1000, 1000);
        // Breadth-first rebuild of the fill: `joined` grows while it is walked, and each neighbour
        // inside the room that still holds `ground` is overwritten and queued, so it is not queued
        // again.
        std::vector<int> joined{9 * 25};
        for (std::size_t i = 0; i < joined.size(); ++i) {
            const int cell = joined[i];
            room.Data[TileOffset(3, cell)] = 0x05;
            const int column = cell % 25;
            const int row = cell / 25;
            // Only the four side neighbours join; diagonal cells do not.
            for (const auto& [c, r] : {std::pair{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}})
                if (c >= 0 && c < 25 && r >= 0 && r < 10 && room.Data[TileOffset(3, r * 25 + c)] == ground) {
                    room.Data[TileOffset(3, r * 25 + c)] = 0x05;
                    joined.push_back(r * 25 + c);
                }
        }
    });
}

TEST_F(EditingTest, ARightPressPicksTheTileOrObjectUnderIt)
{
    SetEditLayer(3);
    const std::uint8_t ground = Byte(TileOffset(3, 9 * 25 + 4));
    ClickRoom(Qt::RightButton, 4, 9);
    // The picked tile is framed in red in its own tileset view. Bit 7 picks tileset B, and the low
    // four bits and bits 4-6 give the column and row of a 24-pixel tile: for 148 the frame spans x
    // 96-120 and y 24-48.
    auto& view = Find<TPWTilesetView>(ground & 0x80 ? "tvMainB" : "tvMainA");
    const int left = (ground & 15) * 24;
    const int top = ((ground >> 4) & 7) * 24;
    EXPECT_EQ(PixelsOf(view.grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(255, 0, 0)),
              FramePixels(left, top, left + 24, top + 24));
    // Painting at column 4 of row 0 with the picked brush must write the same byte.
    ClickRoom(Qt::LeftButton, 4, 0);
    EXPECT_EQ(Byte(TileOffset(3, 4)), ground);

    SetEditLayer(6);
    // Placing an object and only then changing the chooser lets the right press show that it reads
    // the object back instead of keeping the chooser's selection.
    ClickRoom(Qt::LeftButton, 1, 1);
    auto& chooser = Find<TPWObjectChooser>("ocMain");
    chooser.SetBank(7);
    chooser.SetObj(9);
    ClickRoom(Qt::RightButton, 1, 1);
    EXPECT_EQ(chooser.Bank(), 2);
    EXPECT_EQ(chooser.Obj(), 2);
}

TEST_F(EditingTest, TheBrushPreviewFollowsThePointerOverTheRoom)
{
    // A two-tile brush, so the preview frame is 48 by 24 pixels.
    DragBrush("tvMainA", {0, 0}, {1, 0});
    auto& view = Find<TPWRoomView>("rvMain");
    QTest::mouseMove(&view, CellPoint(2, 3));
    const QImage picture = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TPixelSet yellow = PixelsOf(picture, qRgb(255, 255, 0));
    // The room view draws 24-pixel cells after a 25-pixel margin, so cell (2, 3) starts at x 25 +
    // 48 and y 25 + 72.
    const TPixelSet frame = FramePixels(25 + 48, 25 + 72, 25 + 48 + 48, 25 + 72 + 24);
    // The view may hold more yellow than the frame, but every frame pixel must be yellow.
    EXPECT_TRUE(std::includes(yellow.begin(), yellow.end(), frame.begin(), frame.end()));
    // (5, 5) lies in the margin, off every cell, so no preview is drawn.
    QTest::mouseMove(&view, {5, 5});
    EXPECT_TRUE(PixelsOf(view.grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(255, 255, 0)).empty());
}

TEST_F(EditingTest, TilesetLabelsStepTheRoomsTilesetAsAnEdit)
{
    auto& label = Find("lTilesetB");
    // A left click steps tileset B from 2 to 3 as an undoable edit; the label, the tileset view
    // and the modified mark must follow.
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(window->CurrentRoom()->Param(TilesetB), 3);
    EXPECT_EQ(label.property("text").toString(), "Tileset: 3");
    EXPECT_EQ(Find<TPWTilesetView>("tvMainB").Tileset(), window->CurrentRoom()->TilesetRefB);
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    ExpectSavedFiles([](TPWLevel& level) { level.RoomAt(1000, 1000)->Data[TilesetB] = 3; });
    Action("actEditUndo").trigger();
    EXPECT_EQ(label.property("text").toString(), "Tileset: 2");
    EXPECT_EQ(Find<TPWTilesetView>("tvMainB").Tileset(), window->CurrentRoom()->TilesetRefB);
    // Field 3 reads tileset A then tileset B, back to 1 and 2 after the undo.
    EXPECT_EQ(window->StatusText(3), "T: 1 / 2");
}

TEST_F(EditingTest, ATilesetThatCannotBeReadChangesNothing)
{
    auto& label = Find("lTilesetA");
    // Shift with the right button asks for a tileset that cannot be read; the room, the label and
    // the level's Modified flag must stay as they were.
    QTest::mouseClick(&label, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(errors.Messages.size(), 1u) << "the demo game has no tileset 249";
    EXPECT_EQ(window->CurrentRoom()->Param(TilesetA), 1);
    EXPECT_EQ(label.property("text").toString(), "Tileset: 1");
    EXPECT_FALSE(window->CurrentLevel()->Modified);
}

TEST_F(EditingTest, ScriptMemosEditTheRoomsLinesByteForByte)
{
    auto& small = Find<QPlainTextEdit>("mPallowenScriptSmall");
    small.moveCursor(QTextCursor::End);
    QTest::keyClick(&small, Qt::Key_Return);
    QTest::keyClicks(&small, QStringLiteral("Caf"));
    // QTest types ASCII only; a key of a Latin-1 keyboard comes as the platform sends it.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QCoreApplication::sendEvent(&small, &accented);
    // Copied before the undo below, so `lines` keeps the typed text for the expected files.
    const TStringList lines = window->CurrentRoom()->ScriptLines;
    ASSERT_FALSE(lines.empty());
    // Stored as the single Latin-1 byte 0xE9.
    EXPECT_EQ(lines.back(), "Caf\xe9");
    EXPECT_EQ(Find<QPlainTextEdit>("mPallowenScript").toPlainText(), small.toPlainText());
    EXPECT_EQ(Stack().count(), 1) << "one run of typing is one step";
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    ExpectSavedFiles([&](TPWLevel& level) { level.RoomAt(1000, 1000)->SetScriptLines(lines); });
    Action("actEditUndo").trigger();
    EXPECT_TRUE(small.toPlainText().startsWith("Message=Welcome"));
    EXPECT_FALSE(small.toPlainText().contains("Caf"));
}

TEST_F(EditingTest, CtrlZInAScriptMemoIsTheLevelsUndo)
{
    window->activateWindow();
    // The key clicks below are sent only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SetEditLayer(4);
    ClickRoom(Qt::LeftButton, 2, 2);
    auto& small = Find<QPlainTextEdit>("mPallowenScriptSmall");
    small.setFocus();
    small.moveCursor(QTextCursor::End);
    QTest::keyClicks(&small, QStringLiteral("X"));
    // Two steps: the object placed at (2, 2) and the typed X.
    ASSERT_EQ(Stack().index(), 2);
    // Ctrl+Z in the memo must undo the level's last step, the typing, and Ctrl+Y must redo it.
    QTest::keyClick(&small, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stack().index(), 1);
    EXPECT_FALSE(small.toPlainText().endsWith("X"));
    QTest::keyClick(&small, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Stack().index(), 2);
    EXPECT_TRUE(small.toPlainText().endsWith("X"));
}

TEST_F(EditingTest, UndoAndRedoGoToTheRoomTheyChange)
{
    SetEditLayer(4);
    ClickRoom(Qt::LeftButton, 2, 2);
    // Moving away first shows that undo and redo return to room [1000, 1000] before they change
    // it.
    window->GoToRoom(1001, 1001);
    Action("actEditUndo").trigger();
    EXPECT_EQ(window->StatusText(0), "[1000, 1000]");
    EXPECT_EQ(Byte(ObjectOffset(4, 2 * 25 + 2)), 0);
    window->GoToRoom(1001, 1001);
    Action("actEditRedo").trigger();
    EXPECT_EQ(window->StatusText(0), "[1000, 1000]");
    EXPECT_EQ(Byte(ObjectOffset(4, 2 * 25 + 2)), 2);
    // With nothing left to redo, the redo text names no step.
    EXPECT_EQ(Action("actEditRedo").text(), "&Redo");
}

TEST_F(EditingTest, TheWheelTurnsTheObjectChooserUpToOnePixelPastIt)
{
    auto& chooser = Find<TPWObjectChooser>("ocMain");
    auto& page = Find("tsTiles");
    // Sends one wheel notch (120 eighths of a degree) to the tiles page, at a point given in the
    // chooser's coordinates, so the page's routing decides whether the chooser turns.
    const auto turn = [&](QPoint onChooser) {
        const QPoint global = chooser.mapToGlobal(onChooser);
        QWheelEvent wheel(page.mapFromGlobal(global), global, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&page, &wheel);
    };
    // x = width() is one pixel past the chooser's right edge and is still taken: the bank goes
    // from 2 to 3.
    turn({chooser.width(), 10});
    EXPECT_EQ(chooser.Bank(), 3);
    // Two pixels past is ignored, and so is any wheel while the large map tab shows.
    turn({chooser.width() + 1, 10});
    EXPECT_EQ(chooser.Bank(), 3);
    Find<QTabWidget>("pcMain").setCurrentWidget(&Find("tsLargeMap"));
    turn({10, 10});
    EXPECT_EQ(chooser.Bank(), 3);
}

}  // namespace
}  // namespace rw::test
