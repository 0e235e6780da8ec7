#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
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
#include "windows/main_window.h"

namespace rw {

namespace {

// Every byte of the text survives as one character; line breaks part the lines, a last empty
// line included, so that what the memo shows reads back as the same lines.
TStringList LinesOf(const QPlainTextEdit& memo)
{
    const QString text = memo.toPlainText();
    TStringList lines;
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(u'\n'))
        lines.push_back(line.toLatin1().toStdString());
    return lines;
}

TTileBrush BrushOf(const TTileSelection& selection)
{
    const TVGRect& frame = *selection.Brush();
    return {selection.Tileset(), frame.Top / CellSize, frame.Bottom / CellSize, frame.Left / CellSize, frame.Right / CellSize};
}

QString StatusHit(QPoint cell, QPoint offset)
{
    return QStringLiteral("[%1, %2], (%3, %4)").arg(cell.x()).arg(cell.y()).arg(offset.x()).arg(offset.y());
}

}  // namespace

void TfrmMain::rvMainMouseDown(const TMouseInfo& mouse)
{
    painting_ = mouse.Button == Qt::LeftButton;
    if (painting_)
        ++stroke_;
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    const bool inRoom = rvMain->PixelToCell({mouse.X, mouse.Y}, cell, offset, room);
    if (mouse.Button == Qt::RightButton)
        PickAt(cell, inRoom);
    else if (painting_ && mode_ == 0 && (mouse.Modifiers & Qt::ControlModifier) && IsTileLayer(editLayer_)) {
        painting_ = false;
        FillAt(cell, inRoom);
    }
    rvMainMouseMove(mouse);
}

void TfrmMain::rvMainMouseMove(const TMouseInfo& mouse)
{
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    const bool inRoom = rvMain->PixelToCell({mouse.X, mouse.Y}, cell, offset, room);
    sbMain[4]->setText(room ? StatusHit(cell, offset) : QStringLiteral("No hit"));
    UpdateBrushPreview({mouse.X, mouse.Y});
    if (!painting_)
        return;
    if (mode_ == 1)
        SetStartPosition(cell, inRoom);
    else if (mode_ == 2)
        TestPlayAt(cell, inRoom);
    else
        PaintAt(cell, inRoom);
}

void TfrmMain::rvMainMouseUp(const TMouseInfo& mouse)
{
    if (mouse.Button != Qt::LeftButton)
        return;
    rvMainMouseMove(mouse);
    painting_ = false;
}

void TfrmMain::PaintAt(QPoint cell, bool inRoom)
{
    if (!inRoom || !currentRoom_)
        return;
    if (IsObjectLayer(editLayer_)) {
        const auto bank = static_cast<std::uint8_t>(ocMain->Bank());
        const auto object = static_cast<std::uint8_t>(ocMain->Obj());
        Push(TRecordEdit::Make(*document_, "Place Object", *currentRoom_,
                               ObjectWrites(editLayer_, cell.x(), cell.y(), bank, object), stroke_));
    } else if (tileSelection_->Brush()) {
        Push(TRecordEdit::Make(*document_, "Paint", *currentRoom_,
                               BrushWrites(editLayer_, BrushOf(*tileSelection_), cell.x(), cell.y()), stroke_));
    }
}

void TfrmMain::FillAt(QPoint cell, bool inRoom)
{
    if (!inRoom || !currentRoom_ || !tileSelection_->Brush())
        return;
    const TTileBrush brush = BrushOf(*tileSelection_);
    const std::uint8_t tile = brush.TileAt(brush.Row0, brush.Column0);
    Push(TRecordEdit::Make(*document_, "Fill", *currentRoom_, FillWrites(*currentRoom_, editLayer_, cell.x(), cell.y(), tile)));
}

// What lies on the cell in the edit layer becomes what the left button places.
void TfrmMain::PickAt(QPoint cell, bool inRoom)
{
    if (!inRoom || !currentRoom_)
        return;
    if (IsTileLayer(editLayer_)) {
        const TTileBrush tile = TileBrushAt(*currentRoom_, editLayer_, cell.x(), cell.y());
        tileSelection_->SelectTile(tile.Tileset, tile.Row0, tile.Column0);
    } else {
        const auto [bank, object] = ObjectAt(*currentRoom_, editLayer_, cell.x(), cell.y());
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
    if (brush && rvMain->PixelToCell(point, cell, offset, room)) {
        brushPreview_->Visible = rvMain->CellToPixel(cell, {0, 0}, topLeft);
        brushPreview_->Top = topLeft.y();
        brushPreview_->Left = topLeft.x();
        brushPreview_->Bottom = topLeft.y() + brush->Bottom - brush->Top;
        brushPreview_->Right = topLeft.x() + brush->Right - brush->Left;
    } else {
        brushPreview_->Visible = false;
    }
    brushPreview_->Changed();
}

void TfrmMain::ClearBrush()
{
    tileSelection_->Forget();
    if (brushPreview_ && brushPreview_->Visible) {
        brushPreview_->Visible = false;
        brushPreview_->Changed();
    }
}

void TfrmMain::lTilesetMouseDown(int side, const TMouseInfo& mouse)
{
    if (!currentRoom_)
        return;
    int step = mouse.Button == Qt::LeftButton ? 1 : mouse.Button == Qt::RightButton ? -1 : 0;
    if (mouse.Modifiers & Qt::ShiftModifier)
        step *= 8;
    Push(TRecordEdit::Make(*document_, "Change Tileset", *currentRoom_, TilesetStepWrites(*currentRoom_, side, step)));
}

// Both memos show the room's lines; what one of them says after a keystroke is the room's.
void TfrmMain::ScriptChanged(QPlainTextEdit& memo)
{
    if (roomLoading_ || !currentRoom_)
        return;
    Push(TScriptEdit::Make(*currentRoom_, LinesOf(memo)));
    QPlainTextEdit& other = &memo == mPallowenScript ? *mPallowenScriptSmall : *mPallowenScript;
    const bool loading = std::exchange(roomLoading_, true);
    other.setPlainText(memo.toPlainText());
    roomLoading_ = loading;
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
    QWheelEvent turn(point, event.globalPosition(), event.pixelDelta(), event.angleDelta(), event.buttons(),
                     event.modifiers(), event.phase(), event.inverted());
    forwardingWheel_ = true;
    QCoreApplication::sendEvent(ocMain, &turn);
    forwardingWheel_ = false;
    return true;
}

}  // namespace rw
