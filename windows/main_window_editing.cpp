/*
 * Turns the room view's mouse events, tileset clicks, script typing and wheel turns into edits and
 * tool changes. A press goes first to a paste in progress. Otherwise tool_ chooses an action from
 * the button, Ctrl and Shift, and whether the edit layer holds tiles. Moves and releases ask tool_
 * for a drag action. Edits are built from the current room and document as TRecordEdit or
 * TScriptEdit and handed to Push. ShowHover runs on each mouse event to refresh the status field,
 * the moving paste and the brush frame.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "editing/record_edit.h"
#include "editing/room_edits.h"
#include "editing/script_edit.h"
#include "level/level.h"
#include "views/object_chooser.h"
#include "views/room_view.h"
#include "views/tile_selection.h"
#include "views/vg_rect.h"
#include "windows/cell_tool.h"
#include "windows/main_window.h"
#include "windows/script_memo.h"

namespace rw {

namespace {

// The message about left-out script characters lasts ten seconds.
constexpr int DroppedMessageMilliseconds = 10000;

TTileBrush BrushOf(const TTileSelection& selection)
{
    // Needs a brush; PaintAt and FillAt check for one first. The pixel frame is divided by
    // CellSize into rows and columns, truncating, in the order of TTileBrush's members.
    const TVGRect& frame = *selection.Brush();
    return {selection.Tileset(), frame.Top / CellSize, frame.Bottom / CellSize, frame.Left / CellSize, frame.Right / CellSize};
}

TToolButton ToolButton(Qt::MouseButton button)
{
    // Middle and extra buttons all become Other.
    return button == Qt::LeftButton ? TToolButton::Left : button == Qt::RightButton ? TToolButton::Right : TToolButton::Other;
}

QString StatusHit(QPoint cell, QPoint offset)
{
    // Shows "[cell x, cell y], (offset x, offset y)".
    return QStringLiteral("[%1, %2], (%3, %4)").arg(cell.x()).arg(cell.y()).arg(offset.x()).arg(offset.y());
}

}  // namespace

void TfrmMain::rvMainMouseDown(const TMouseInfo& mouse)
{
    const QPoint point(mouse.X, mouse.Y);
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    // When the point is outside every room inRoom is false, and each handler below checks it
    // before using cell.
    const bool inRoom = rvMain->PixelToCell(point, cell, offset, room);
    // A paste in progress takes the whole press: right cancels it, left places it only inside a
    // room, and tool_ never sees the press.
    if (cells_->Pasting()) {
        if (mouse.Button == Qt::RightButton)
            cells_->CancelPaste();
        else if (mouse.Button == Qt::LeftButton && inRoom)
            cells_->PlacePaste(cell);
        ShowHover(mouse);
        return;
    }
    const TToolKeys keys{(mouse.Modifiers & Qt::ControlModifier) != 0, (mouse.Modifiers & Qt::ShiftModifier) != 0};
    const TPressAction action = tool_.Press(ToolButton(mouse.Button), keys, IsTileLayer(editLayer_));
    // A left press that starts anything but a selection drops the current one; a right press keeps
    // it.
    if (mouse.Button == Qt::LeftButton && action != TPressAction::Select)
        cells_->DropSelection();
    switch (action) {
    case TPressAction::Pick:
        PickAt(cell, inRoom);
        break;
    case TPressAction::Fill:
        FillAt(cell, inRoom);
        break;
    case TPressAction::Paint:
        PaintAt(cell, inRoom);
        break;
    case TPressAction::Select:
        // Pressing outside a room with the select action clears the selection rather than starting
        // one.
        if (inRoom)
            cells_->BeginSelection(cell);
        else
            cells_->DropSelection();
        break;
    case TPressAction::SetStart:
        ShowToolMode();
        SetStartPosition(cell, inRoom);
        break;
    case TPressAction::TestPlay:
        ShowToolMode();
        TestPlayAt(cell, inRoom);
        break;
    case TPressAction::None:
        break;
    }
    ShowHover(mouse);
}

void TfrmMain::rvMainMouseMove(const TMouseInfo& mouse)
{
    ShowHover(mouse);
    // Move gets whether the left button is held, from the buttons mask; Release below gets the
    // button that changed.
    DragTo(mouse, tool_.Move(mouse.Buttons & Qt::LeftButton));
}

void TfrmMain::rvMainMouseUp(const TMouseInfo& mouse)
{
    ShowHover(mouse);
    DragTo(mouse, tool_.Release(ToolButton(mouse.Button)));
}

void TfrmMain::DragTo(const TMouseInfo& mouse, TDragAction action)
{
    const QPoint point(mouse.X, mouse.Y);
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    switch (action) {
    case TDragAction::Paint:
        PaintAt(cell, rvMain->PixelToCell(point, cell, offset, room));
        break;
    case TDragAction::Select:
        // The selection grows to whatever cell RoomCellAt gives, without the room check that
        // painting makes.
        cells_->ExtendSelection(rvMain->RoomCellAt(point));
        break;
    case TDragAction::None:
        break;
    }
}

// The status bar names the cell under the mouse, and the brush's frame follows it.
void TfrmMain::ShowHover(const TMouseInfo& mouse)
{
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    rvMain->PixelToCell({mouse.X, mouse.Y}, cell, offset, room);
    // Status field 4 shows "No hit" when no room lies under the pointer.
    sbMain[4]->setText(room ? StatusHit(cell, offset) : QStringLiteral("No hit"));
    // While a paste follows the pointer, it shows where the press puts something.
    cells_->MovePaste({mouse.X, mouse.Y});
    UpdateBrushPreview(cells_->Pasting() ? QPoint(-1, -1) : QPoint(mouse.X, mouse.Y));
}

void TfrmMain::PaintAt(QPoint cell, bool inRoom)
{
    TPWRoom* room = CurrentRoom();
    if (!inRoom || !room)
        return;
    // Object layers place the chooser's bank and object, narrowed to bytes; tile layers paint the
    // selected brush and do nothing without one.
    if (IsObjectLayer(editLayer_)) {
        const auto bank = static_cast<std::uint8_t>(ocMain->Bank());
        const auto object = static_cast<std::uint8_t>(ocMain->Obj());
        Push(TRecordEdit::Make(*session_->Document(), "Place Object", *room,
                               ObjectWrites(editLayer_, cell.x(), cell.y(), bank, object), tool_.Stroke()));
    } else if (tileSelection_->Brush()) {
        Push(TRecordEdit::Make(*session_->Document(), "Paint", *room,
                               BrushWrites(editLayer_, BrushOf(*tileSelection_), cell.x(), cell.y()), tool_.Stroke()));
    }
}

void TfrmMain::FillAt(QPoint cell, bool inRoom)
{
    TPWRoom* room = CurrentRoom();
    if (!inRoom || !room || !tileSelection_->Brush())
        return;
    const TTileBrush brush = BrushOf(*tileSelection_);
    // Fill uses only the brush's top-left tile, not its whole pattern.
    const std::uint8_t tile = brush.TileAt(brush.Row0, brush.Column0);
    Push(TRecordEdit::Make(*session_->Document(), "Fill", *room, FillWrites(*room, editLayer_, cell.x(), cell.y(), tile)));
}

// What lies on the cell in the edit layer becomes what the left button places.
void TfrmMain::PickAt(QPoint cell, bool inRoom)
{
    const TPWRoom* room = CurrentRoom();
    if (!inRoom || !room)
        return;
    if (IsTileLayer(editLayer_)) {
        // The picked tile becomes a single-tile selection in its own tileset.
        const TTileBrush tile = TileBrushAt(*room, editLayer_, cell.x(), cell.y());
        tileSelection_->SelectTile(tile.Tileset, tile.Row0, tile.Column0);
    } else {
        const auto [bank, object] = ObjectAt(*room, editLayer_, cell.x(), cell.y());
        ocMain->SetBank(bank);
        ocMain->SetObj(object);
    }
}

void TfrmMain::UpdateBrushPreview(QPoint point)
{
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    QPoint topLeft;
    const TVGRect* brush = tileSelection_->Brush();
    // The frame shows only with a brush and a point inside a room; its visibility then comes from
    // CellToPixel.
    if (brush && rvMain->PixelToCell(point, cell, offset, room)) {
        brushPreview_->Visible = rvMain->CellToPixel(cell, {0, 0}, topLeft);
        brushPreview_->Top = topLeft.y();
        brushPreview_->Left = topLeft.x();
        // The frame starts at the cell's top-left pixel and takes the brush frame's pixel size.
        brushPreview_->Bottom = topLeft.y() + brush->Bottom - brush->Top;
        brushPreview_->Right = topLeft.x() + brush->Right - brush->Left;
    } else {
        brushPreview_->Visible = false;
    }
    // The preview is told to redraw even when it stays hidden.
    brushPreview_->Changed();
}

void TfrmMain::ClearBrush()
{
    tileSelection_->Forget();
    // brushPreview_ may be null; a redraw is asked only when the frame was showing.
    if (brushPreview_ && brushPreview_->Visible) {
        brushPreview_->Visible = false;
        brushPreview_->Changed();
    }
}

void TfrmMain::lTilesetMouseDown(int side, const TMouseInfo& mouse)
{
    TPWRoom* room = CurrentRoom();
    if (!room)
        return;
    // Left steps forward, right back, other buttons by 0; Shift multiplies by 8, so Shift with the
    // right button steps -8.
    int step = mouse.Button == Qt::LeftButton ? 1 : mouse.Button == Qt::RightButton ? -1 : 0;
    if (mouse.Modifiers & Qt::ShiftModifier)
        step *= 8;
    Push(TRecordEdit::Make(*session_->Document(), "Change Tileset", *room, TilesetStepWrites(*room, side, step)));
}

// Both memos show the room's lines; what one of them says after a keystroke is the room's.
void TfrmMain::ScriptChanged(QPlainTextEdit& memo)
{
    TPWRoom* room = CurrentRoom();
    if (!room)
        return;
    // Characters a level file cannot hold are taken out of the memo and named in the status bar
    // before the edit is built.
    const QString dropped = DropUnstorableCharacters(memo);
    if (!dropped.isEmpty())
        statusBar()->showMessage(QStringLiteral("Left out of the script, as a level file cannot hold them: %1").arg(dropped),
                                 DroppedMessageMilliseconds);
    Push(TScriptEdit::Make(*room, MemoLines(memo)));
    // The other memo is whichever of the two memos did not change.
    QPlainTextEdit& other = &memo == mPallowenScript ? *mPallowenScriptSmall : *mPallowenScript;
    // QSignalBlocker silences the other memo's signals until the function returns, so setting its
    // text emits none.
    const QSignalBlocker following(&other);
    other.setPlainText(MemoText(memo));
}

// A wheel turn over the object chooser, or one pixel right of or below it, turns its bank or
// object; elsewhere the turn goes its usual way.
bool TfrmMain::FormMouseWheel(QWheelEvent& event)
{
    if (pcMain->currentWidget() != tsTiles)
        return false;
    const QPointF point = ocMain->mapFromGlobal(event.globalPosition());
    if (point.x() < 0 || point.y() < 0 || point.x() > ocMain->width() || point.y() > ocMain->height())
        return false;
    // The copy carries the position relative to ocMain, since a wheel event's position is read
    // relative to its receiver.
    QWheelEvent turn(point, event.globalPosition(), event.pixelDelta(), event.angleDelta(), event.buttons(),
                     event.modifiers(), event.phase(), event.inverted());
    // sendEvent delivers at once, so forwardingWheel_ is true exactly while ocMain handles the
    // copy.
    forwardingWheel_ = true;
    QCoreApplication::sendEvent(ocMain, &turn);
    forwardingWheel_ = false;
    return true;
}

}  // namespace rw
