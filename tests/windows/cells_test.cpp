#include <QClipboard>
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
    const int cell = row * RoomColumns + column;
    if (layer < TileLayerCount)
        return {TileOffset(layer, cell)};
    return {ObjectOffset(layer, cell), BankOffset(layer, cell)};
}

class CellsTest : public MainWindowTest {
protected:
    CellsTest()
    {
        Open(meadow);
        QApplication::setActiveWindow(window.get());
    }

    TPWRoomView& View() const { return Find<TPWRoomView>("rvMain"); }
    // The point of the cell on the zoomed view, scrolled into sight as a user would.
    QPoint At(int column, int row) const
    {
        const QPoint point = CellPoint(column, row) * View().Zoom();
        Find<QScrollArea>("sbRoomView").ensureVisible(point.x(), point.y(), 24 * View().Zoom(), 24 * View().Zoom());
        return point;
    }
    TRoomBytes Bytes() const { return window->CurrentRoom()->Data; }
    QUndoStack& Stack() const { return *window->UndoStack(); }
    QString Status() const { return window->statusBar()->currentMessage(); }

    void ShiftDrag(QPoint from, QPoint to) const
    {
        QTest::mousePress(&View(), Qt::LeftButton, Qt::ShiftModifier, At(from.x(), from.y()));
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
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(CellClipMimeType), cells);
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

class CellsAtEveryZoomTest : public CellsTest, public testing::WithParamInterface<int> {};

TEST_P(CellsAtEveryZoomTest, ACopyPastesIntoAnotherRoomAsOneUndoStepWithItsPicture)
{
    for (int step = 1; step < GetParam(); ++step)
        QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(View().Zoom(), GetParam());
    const TRoomBytes source = Bytes();
    ShiftDrag({4, 7}, {2, 5});
    ASSERT_TRUE(Action("actEditCopy").isEnabled());
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(QString::fromLatin1(CellClipMimeType)));
    const QImage picture = qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, View().Picture().copy(25 + 2 * 24, 25 + 5 * 24, 3 * 24, 3 * 24)) << "the cells as the view shows them";

    Press(Qt::Key_Right);
    ASSERT_EQ(window->CurrentX(), 1001);
    EXPECT_FALSE(Action("actEditCopy").isEnabled()) << "another room has no selection";
    const TRoomBytes target = Bytes();
    Press(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseMove(&View(), At(23, 8));
    const int zoom = View().Zoom();
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy((25 + 23 * 24) * zoom, (25 + 8 * 24) * zoom, 2 * 24 * zoom, 2 * 24 * zoom),
              picture.copy(0, 0, 2 * 24, 2 * 24).scaled(2 * 24 * zoom, 2 * 24 * zoom))
        << "the preview's top-left cell is under the pointer";
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(23, 8));

    TRoomBytes expected = target;
    for (int layer = 0; layer < LayerCount; ++layer)
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const std::vector<int> to = CellOffsets(layer, 23 + column, 8 + row);
                const std::vector<int> from = CellOffsets(layer, 2 + column, 5 + row);
                for (std::size_t k = 0; k < to.size(); ++k)
                    expected[static_cast<std::size_t>(to[k])] = source[static_cast<std::size_t>(from[k])];
            }
    EXPECT_EQ(Bytes(), expected) << "every layer, cut where the room ends";
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(Action("actEditUndo").text(), "&Undo Paste");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), target);
}

INSTANTIATE_TEST_SUITE_P(Factors, CellsAtEveryZoomTest, testing::Values(1, 3));

}  // namespace
}  // namespace rw::test
