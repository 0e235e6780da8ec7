/*
 * Drives the main window with real mouse and key events to check copying, cutting, clearing and
 * pasting room cells, and zoom and high-density painting of the room view. CellsTest opens the
 * meadow level and makes the window active. Its helpers turn cell coordinates into scrolled view
 * points and read the current room's bytes, the undo stack and the status bar. Most tests select
 * cells with a Shift-drag, then use Ctrl+C, Ctrl+V and a click to place the paste. Clipboard
 * contents are checked by parsing the cell mime data with ParseClip, and room bytes against
 * expectations built with CellOffsets.
 */
#include <QClipboard>
#include <functional>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "editing/cell_clip.h"
#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/room_view.h"
#include "windows/cell_tool.h"
#include "windows/findings_list_window.h"

namespace rw::test {
namespace {

using TRoomBytes = TRoomData;

// Where each layer of a cell keeps its bytes: one tile byte, or an object and its bank.
std::vector<int> CellOffsets(int layer, int column, int row)
{
    // Cells count row by row, so the cell at column 1, row 1 has index RoomColumns + 1.
    const int cell = row * RoomColumns + column;
    if (layer < TileLayerCount)
        return {TileOffset(layer, cell)};
    // Object layers yield two offsets, object first and bank second, so a caller copying between
    // two such lists must keep them paired by position.
    return {ObjectOffset(layer, cell), BankOffset(layer, cell)};
}

class CellsTest : public MainWindowTest {
protected:
    CellsTest()
    {
        Open(meadow);
        // Shortcuts belong to the active window, so it is made active before any test presses a
        // key.
        QApplication::setActiveWindow(window.get());
    }

    TPWRoomView& View() const { return Find<TPWRoomView>("rvMain"); }
    // The point of the cell on the zoomed view, scrolled into sight as a user would.
    QPoint At(int column, int row) const
    {
        // The unzoomed cell point is scaled by the zoom factor, so at zoom 3 the same cell lies
        // three times as far from the view's origin.
        const QPoint point = CellPoint(column, row) * View().Zoom();
        // A 24-pixel unzoomed area, scaled by the zoom, is scrolled into view so the event lands
        // on a painted cell and not outside the viewport.
        Find<QScrollArea>("sbRoomView").ensureVisible(point.x(), point.y(), 24 * View().Zoom(), 24 * View().Zoom());
        return point;
    }
    // A copy of the room bytes, so a value taken before an action keeps its old content for
    // comparison.
    TRoomBytes Bytes() const { return window->CurrentRoom()->Data; }
    QUndoStack& Stack() const { return *window->UndoStack(); }
    QString Status() const { return window->statusBar()->currentMessage(); }

    void ShiftDrag(QPoint from, QPoint to) const
    {
        QTest::mousePress(&View(), Qt::LeftButton, Qt::ShiftModifier, At(from.x(), from.y()));
        // The move to the midpoint makes the drag pass through the cells between its ends, as a
        // real drag would.
        QTest::mouseMove(&View(), At((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
        QTest::mouseMove(&View(), At(to.x(), to.y()));
        QTest::mouseRelease(&View(), Qt::LeftButton, Qt::ShiftModifier, At(to.x(), to.y()));
    }
    // Keys go where the user's keys go: to the widget with the focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    static void SetClipboard(const QByteArray& cells)
    {
        // The clipboard takes ownership of the mime data, so it is created with new and never
        // deleted here.
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(CellClipMimeType), cells);
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

// Runs the copy-and-paste test once for each zoom factor the suite is given.
class CellsAtEveryZoomTest : public CellsTest, public testing::WithParamInterface<int> {};

TEST_P(CellsAtEveryZoomTest, ACopyPastesIntoAnotherRoomAsOneUndoStepWithItsPicture)
{
    // Each Ctrl+= raises the zoom by one step from 1, so reaching factor 3 takes two presses.
    for (int step = 1; step < GetParam(); ++step)
        QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(View().Zoom(), GetParam());
    const TRoomBytes source = Bytes();
    // Dragging from (4,7) back to (2,5) selects columns 2 to 4 and rows 5 to 7, a 3×3 block, so a
    // drag up and to the left still spans its two corners.
    ShiftDrag({4, 7}, {2, 5});
    ASSERT_TRUE(Action("actEditCopy").isEnabled());
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(QString::fromLatin1(CellClipMimeType)));
    const QImage picture = qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32);
    // The expected image crops the view's picture at x = 25 + 2×24 = 73 and y = 25 + 5×24 = 145,
    // 72 pixels square for three cells of 24.
    EXPECT_EQ(picture, View().Picture().copy(25 + 2 * 24, 25 + 5 * 24, 3 * 24, 3 * 24)) << "the cells as the view shows them";

    // The right arrow moves to the neighbouring room, with x 1001.
    Press(Qt::Key_Right);
    ASSERT_EQ(window->CurrentX(), 1001);
    EXPECT_FALSE(Action("actEditCopy").isEnabled()) << "another room has no selection";
    const TRoomBytes target = Bytes();
    Press(Qt::Key_V, Qt::ControlModifier);
    // The pointer is moved before the grab so the paste preview follows it to cell (23,8).
    QTest::mouseMove(&View(), At(23, 8));
    const int zoom = View().Zoom();
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Only the clip's top-left 2×2 cells are compared, since the grabbed view stops there; the
    // clip picture is scaled by the zoom to match the grabbed widget.
    EXPECT_EQ(shown.copy((25 + 23 * 24) * zoom, (25 + 8 * 24) * zoom, 2 * 24 * zoom, 2 * 24 * zoom),
              picture.copy(0, 0, 2 * 24, 2 * 24).scaled(2 * 24 * zoom, 2 * 24 * zoom))
        << "the preview's top-left cell is under the pointer";
    // The left click places the paste.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(23, 8));

    TRoomBytes expected = target;
    // Builds the expected room: on every layer, the cells at columns 23 to 24 and rows 8 to 9 take
    // the source bytes from columns 2 to 3 and rows 5 to 6; the clip's third row and third column
    // are never written.
    for (int layer = 0; layer < LayerCount; ++layer)
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const std::vector<int> to = CellOffsets(layer, 23 + column, 8 + row);
                const std::vector<int> from = CellOffsets(layer, 2 + column, 5 + row);
                // Tile layers copy one byte per cell and object layers copy the object and its
                // bank, paired by index.
                for (std::size_t k = 0; k < to.size(); ++k)
                    expected[static_cast<std::size_t>(to[k])] = source[static_cast<std::size_t>(from[k])];
            }
    EXPECT_EQ(Bytes(), expected) << "every layer, cut where the room ends";
    // The whole paste, across all layers, is a single undo command.
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Paste");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), target);
}

INSTANTIATE_TEST_SUITE_P(Factors, CellsAtEveryZoomTest, testing::Values(1, 3));

TEST_F(CellsTest, ClearAndCutTakeTheVisibleLayersOnly)
{
    // Triggering the layer-3 view action hides that layer, as the assertion confirms.
    Action("actViewLay3").trigger();
    ASSERT_FALSE(View().LayerVisible(3));
    // The right press on (0,0) and the focus on the view make the room the target of the keys that
    // follow; Ctrl+A then selects every cell.
    ClickRoom(Qt::RightButton, 0, 0);
    View().setFocus();
    const TRoomBytes before = Bytes();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    TRoomBytes expected = before;
    // Every byte of every layer except the hidden layer 3 is expected to become zero in all cells.
    for (int layer = 0; layer < LayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            for (const int offset : CellOffsets(layer, cell % RoomColumns, cell / RoomColumns))
                if (layer != 3)
                    expected[static_cast<std::size_t>(offset)] = 0;
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Clear");
    // A second Delete on cells already cleared must not push another command.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Stack().count(), 1) << "clearing cleared cells changes nothing";

    // Undoing the clear restores the room before the single cell (1,1) is cut.
    Press(Qt::Key_Z, Qt::ControlModifier);
    ShiftDrag({1, 1}, {1, 1});
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Cut");
    EXPECT_EQ(Status(), "Cut 1 × 1 cells");
    // Cell (1,1) has index 26 in a 25-column room; the cut leaves its tile on the hidden layer
    // untouched.
    EXPECT_EQ(Bytes()[static_cast<std::size_t>(TileOffset(3, 26))], before[static_cast<std::size_t>(TileOffset(3, 26))]);
    const auto clip = QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(CellClipMimeType));
    // The cut cells are parsed back from the clipboard to check which layers they carry.
    const auto parsed = ParseClip(std::string_view(clip.constData(), static_cast<std::size_t>(clip.size())));
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->Layers[3]) << "a hidden layer is not taken";
    EXPECT_TRUE(parsed->Layers[4]);

    // Hiding the remaining seven layers leaves no layer visible.
    for (const char* layer : {"actViewLay0", "actViewLay1", "actViewLay2", "actViewLay4", "actViewLay5", "actViewLay6", "actViewLay7"})
        Action(layer).trigger();
    // With the clipboard cleared first, Paste could only become enabled if this copy had put cells
    // on it.
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Status(), "Nothing was copied: every layer is hidden");
    EXPECT_FALSE(Action("actEditPaste").isEnabled());
}

TEST_F(CellsTest, TheEditingKeysOfATextFieldStayItsOwn)
{
    // The cells are selected before the memo takes focus, so the test can tell whether Ctrl+A and
    // Ctrl+C acted on the cells.
    ShiftDrag({0, 0}, {3, 3});
    const TRoomBytes before = Bytes();
    auto& memo = Find<QPlainTextEdit>("mPallowenScriptSmall");
    memo.setFocus();
    const QString text = memo.toPlainText();
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo.textCursor().selectedText().size(), text.size()) << "Ctrl+A selects the memo's text";
    Press(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C in the memo copies its text, not cells.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(CellClipMimeType)));
    // Ctrl+End then Backspace drops the last character, and Ctrl+Home then Delete drops the first,
    // so the text loses one character at each end.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    EXPECT_EQ(memo.toPlainText(), text.mid(1, text.size() - 2));
    EXPECT_EQ(Bytes()[static_cast<std::size_t>(TileOffset(3, 0))], before[static_cast<std::size_t>(TileOffset(3, 0))])
        << "the cells are the memo's no business";
    EXPECT_TRUE(Action("actEditCopy").isEnabled()) << "the selection stays";
}

TEST_F(CellsTest, OnlyCellsOfOursPasteAndADamagedCopyIsOneClearLine)
{
    // The fixture must leave the focus on the room view after opening the level.
    ASSERT_EQ(QApplication::focusWidget(), &View()) << "the first keys act on the room, not on the script memo";
    // Plain text on the clipboard does not enable Paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
    EXPECT_FALSE(Action("actEditPaste").isEnabled());

    // Eight bytes under the cell mime type are enough to enable Paste, since the action goes by
    // format; the bytes fail to parse only when the paste is placed.
    SetClipboard(QByteArray("RWCELLS\x02", 8));
    ASSERT_TRUE(Action("actEditPaste").isEnabled());
    const TRoomBytes before = Bytes();
    Press(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(3, 3));
    EXPECT_EQ(Status(), "The cells on the clipboard are damaged or of a newer Roomwright; nothing was pasted");
    // The failure leaves every byte as it was and pushes no undo command.
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(CellsTest, TilesOfATilesetTheRoomLacksAreCountedInTheStatusBar)
{
    // A 2×1 clip that carries only layer 0, with the two tile values set below.
    TCellClip clip{2, 1, {}, 40, 41, {}, {}};
    clip.Layers[0] = true;
    clip.Values[0] = {0x05, 0x85};
    const std::string bytes = SerializeClip(clip);
    SetClipboard(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Press(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(0, 0));
    // Both tiles are counted in the status bar, yet they are still written as given: cell 1 of
    // layer 0 holds 0x85.
    EXPECT_EQ(Status(), "2 tiles use a tileset this room does not have");
    EXPECT_EQ(Bytes()[static_cast<std::size_t>(TileOffset(0, 1))], 0x85);
}

TEST_F(CellsTest, EscapeOrARightPressDropsThePasteAndALeftPressOrAnotherRoomTheSelection)
{
    ShiftDrag({2, 2}, {3, 3});
    Press(Qt::Key_C, Qt::ControlModifier);
    const TRoomBytes before = Bytes();
    // Each way of dropping the paste is tried in turn: Escape, then a right press at (8,8).
    for (const auto& drop : {std::function<void()>([] { Press(Qt::Key_Escape); }),
                            std::function<void()>([this] { QTest::mouseClick(&View(), Qt::RightButton, {}, At(8, 8)); })}) {
        Press(Qt::Key_V, Qt::ControlModifier);
        drop();
        // A pending paste would be placed by this Shift+click; the unchanged bytes show it was
        // dropped, and the click selects cell (8,8).
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::ShiftModifier, At(8, 8));
        EXPECT_EQ(Bytes(), before);
    }
    EXPECT_TRUE(Action("actEditCopy").isEnabled()) << "a Shift+press selects its cell";
    // Escape, with no paste pending, clears the selection.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Action("actEditCopy").isEnabled());

    ShiftDrag({2, 2}, {3, 3});
    ClickRoom(Qt::RightButton, 5, 5);
    EXPECT_TRUE(Action("actEditCopy").isEnabled()) << "a right press picks and keeps the selection";
    ClickRoom(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(Action("actEditCopy").isEnabled());
    ShiftDrag({2, 2}, {3, 3});
    // Leaving the room and coming back clears the selection.
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_FALSE(Action("actEditCopy").isEnabled());
}

TEST_F(CellsTest, PastingCellsOntoThemselvesMakesNoUndoStep)
{
    // Pasting a 5×5 block at its own top-left corner leaves every byte equal, so no command is
    // pushed and the stack stays clean.
    ShiftDrag({2, 2}, {6, 6});
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(2, 2));
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_TRUE(Stack().isClean());
}

TEST_F(CellsTest, ADoubleClickOnAFoundCellSelectsIt)
{
    auto& findings = Find<TfrmFindings>("frmFindings");
    TFindings found;
    // The finding names layer 3, column 7 and row 4 of room (1001, 1000), the cell whose byte is
    // read back at the end.
    found.Cells.push_back({window->CurrentLevel()->RoomAt(1001, 1000), 3, 7, 4});
    findings.ShowFindings(found);
    findings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&findings));
    QTreeWidget& list = findings.List();
    const QPoint row = list.visualItemRect(list.topLevelItem(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
    // The double-click moves to the finding's room and selects its one cell.
    EXPECT_EQ(window->CurrentX(), 1001);
    ASSERT_TRUE(Action("actEditCopy").isEnabled());
    // The findings window took activation, so the main window is made active again before its copy
    // action runs.
    QApplication::setActiveWindow(window.get());
    Action("actEditCopy").trigger();
    const auto clip = QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(CellClipMimeType));
    const auto parsed = ParseClip(std::string_view(clip.constData(), static_cast<std::size_t>(clip.size())));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Width * parsed->Height, 1);
    // Cell (7,4) has index 4×25 + 7 = 107; the clip's layer-3 value must equal that cell's tile
    // byte.
    EXPECT_EQ(parsed->Values[3][0], window->CurrentRoom()->Data[static_cast<std::size_t>(TileOffset(3, 4 * 25 + 7))]);
}

// What the view shows with no pointer over it.
QImage Shown(QWidget& view)
{
    // Moving near the bottom-right corner of the window takes the pointer off the view's cells.
    QTest::mouseMove(view.window(), {view.window()->width() - 2, view.window()->height() - 2});
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(CellsTest, ZoomScalesEveryPixelAndIsKeptInTheSettings)
{
    // Works in the room to the right, the same room the device-pixel test paints.
    Press(Qt::Key_Right);
    const QImage actual = Shown(View());
    const auto zoomTo = [&](int key, int factor) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        EXPECT_EQ(View().Zoom(), factor);
        // The widget grows with the factor; at 2 it is twice the size of the unzoomed picture.
        EXPECT_EQ(View().size(), actual.size() * factor);
    };
    zoomTo(Qt::Key_Equal, 2);
    // At zoom 2 each pixel becomes a 2×2 block, equal to an unsmoothed scale of the picture at
    // factor 1.
    EXPECT_EQ(Shown(View()), actual.scaled(actual.size() * 2));
    zoomTo(Qt::Key_Plus, 3);
    // 4 is the highest factor: zoom-in is disabled there, and another Ctrl+= leaves the zoom at 4.
    zoomTo(Qt::Key_Equal, 4);
    EXPECT_FALSE(Action("actViewZoomIn").isEnabled());
    zoomTo(Qt::Key_Equal, 4);
    zoomTo(Qt::Key_Minus, 3);
    // After zooming out to 3, the settings file already holds the new factor.
    EXPECT_NE(ReadFile(settings.FilePath()).find("\r\nwine\r\n60\r\n3\r\n"), std::string::npos) << "line 33";
    {
        // A second main window built from the same settings starts at that zoom and is destroyed
        // at the end of the block.
        TfrmMain second(settings, log, objects);
        EXPECT_EQ(second.RoomView().Zoom(), 3);
    }
    // Ctrl+0 returns to actual size, the lowest factor, which disables both zoom-out and actual
    // size.
    zoomTo(Qt::Key_0, 1);
    EXPECT_FALSE(Action("actViewZoomOut").isEnabled());
    EXPECT_FALSE(Action("actViewActualSize").isEnabled());
    EXPECT_EQ(Shown(View()), actual) << "the actual size is the picture of old";
}

TEST_F(CellsTest, AtTwiceTheDevicePixelsTheViewStaysSharp)
{
    Press(Qt::Key_Right);
    const QImage actual = Shown(View());
    // Rendering into an image twice the size with a device pixel ratio of 2 paints the view at
    // double density.
    QImage sharp(actual.size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    View().render(&sharp);
    sharp.setDevicePixelRatio(1);
    // Sharp means every pixel is exactly doubled, as a plain scale of the factor-1 picture gives.
    EXPECT_EQ(sharp, actual.scaled(actual.size() * 2));
}

}  // namespace
}  // namespace rw::test
