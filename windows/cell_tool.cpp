/*
 * Keeps the room view's cell selection and paste. The selection is held in cells and mirrored into
 * a dashed frame in view pixels. Copy puts the visible layers' cells and a picture of them on the
 * clipboard. StartPaste parses the clipboard into paste_, shows a preview that follows the
 * pointer, and PlacePaste turns it into writes for the owner. Each change is announced through
 * StateChanged, and so is each clipboard change.
 */
#include "windows/cell_tool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "level/room.h"
#include "views/room_view.h"
#include "views/vg_image.h"
#include "views/vg_rect.h"

namespace rw {

namespace {

const TColorRef SelectionColor = RgbColor(255, 255, 255);
const TColorRef PasteColor = RgbColor(0, 255, 255);
const QColor UnknownPictureColor(128, 128, 128);

// The pixel rectangle of the cells: the first cell's top-left and CellSize pixels per cell, so 2
// by 3 cells give 2 × CellSize by 3 × CellSize pixels.
QRect PictureRect(const TPWRoomView& view, const TCellRect& cells)
{
    QPoint topLeft;
    view.CellToPixel({cells.Left, cells.Top}, {0, 0}, topLeft);
    return {topLeft, QSize(cells.Width() * CellSize, cells.Height() * CellSize)};
}

const QMimeData* ClipboardCells()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Only data carrying the cell format counts; a plain picture or text gives null.
    return data && data->hasFormat(QString::fromLatin1(CellClipMimeType)) ? data : nullptr;
}

// The picture that came with the copy, or a plain one of its size when there is none that fits.
QImage PastePicture(const QMimeData& data, const TCellClip& clip)
{
    const QSize size(clip.Width * CellSize, clip.Height * CellSize);
    QImage picture = data.hasImage() ? qvariant_cast<QImage>(data.imageData()) : QImage();
    // Only a picture of exactly the clip's pixel size is used; a missing or other-sized one gives
    // the grey fill.
    if (picture.size() == size)
        return picture;
    picture = QImage(size, QImage::Format_RGB32);
    picture.fill(UnknownPictureColor);
    return picture;
}

}  // namespace

TCellTool::TCellTool(TPWRoomView& view, THooks hooks)
    : view_(view), hooks_(std::move(hooks)), selectionFrame_(std::make_unique<TVGRect>(0, 0, 0, 0, SelectionColor)),
      pastePreview_(std::make_unique<TVGImage>(PasteColor))
{
    // Both shapes start hidden and are added once; showing them later only flips Visible.
    selectionFrame_->Dashed = true;
    selectionFrame_->Visible = false;
    pastePreview_->Visible = false;
    view_.AddShape(*selectionFrame_);
    view_.AddShape(*pastePreview_);
    // The view is the connection's context, so the lambda stops with the view; the destructor
    // disconnects too, for a tool that dies first.
    clipboardWatch_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &view_,
                                       [this] { StateChanged(); });
}

TCellTool::~TCellTool() { QObject::disconnect(clipboardWatch_); }

void TCellTool::BeginSelection(QPoint cell)
{
    anchor_.reset();
    // The anchor is set only when a room is shown and the one-cell rectangle exists; otherwise
    // ExtendSelection finds no anchor and drops the selection.
    if (view_.Room() && CellRectBetween(cell.x(), cell.y(), cell.x(), cell.y()))
        anchor_ = cell;
    ExtendSelection(cell);
}

void TCellTool::ExtendSelection(QPoint cell)
{
    if (!anchor_) {
        DropSelection();
        return;
    }
    // Stored as returned, so a result holding no rectangle hides the frame.
    selection_ = CellRectBetween(anchor_->x(), anchor_->y(), cell.x(), cell.y());
    ShowSelection();
}

void TCellTool::Select(const TCellRect& cells)
{
    anchor_.reset();
    // Without a shown room selecting clears instead.
    selection_ = view_.Room() ? std::optional(cells) : std::nullopt;
    ShowSelection();
}

// The last column and row are passed as count minus one, so the rectangle's far edges are
// inclusive.
void TCellTool::SelectAll() { Select({0, 0, RoomColumns - 1, RoomRows - 1}); }

void TCellTool::DropSelection()
{
    anchor_.reset();
    // Nothing selected and frame already hidden: no repaint and no StateChanged.
    if (!selection_ && !selectionFrame_->Visible)
        return;
    selection_.reset();
    ShowSelection();
}

void TCellTool::ShowSelection()
{
    selectionFrame_->Visible = selection_.has_value();
    if (selection_) {
        const QRect frame = PictureRect(view_, *selection_);
        selectionFrame_->Room = view_.Room();
        selectionFrame_->Top = frame.top();
        selectionFrame_->Left = frame.left();
        // Bottom and Right are top plus height and left plus width, exclusive as TVGRect takes
        // them: one cell at pixel x gives Right = x + CellSize.
        selectionFrame_->Bottom = frame.top() + frame.height();
        selectionFrame_->Right = frame.left() + frame.width();
    }
    // Fires even when hiding, so the view repaints without the frame.
    selectionFrame_->Changed();
    StateChanged();
}

std::array<bool, LayerCount> TCellTool::VisibleLayers() const
{
    std::array<bool, LayerCount> layers{};
    for (int layer = 0; layer < LayerCount; ++layer)
        layers[static_cast<std::size_t>(layer)] = view_.LayerVisible(layer);
    return layers;
}

void TCellTool::Copy() { CopyAs(QStringLiteral("Copied")); }

bool TCellTool::CopyAs(const QString& verb)
{
    const TPWRoom* room = view_.Room();
    if (!selection_ || !room)
        return false;
    const std::array<bool, LayerCount> layers = VisibleLayers();
    // With every layer hidden this reports and returns false, so Cut then clears nothing.
    if (std::ranges::none_of(layers, [](bool shown) { return shown; })) {
        hooks_.Report(QStringLiteral("Nothing was copied: every layer is hidden"));
        return false;
    }
    const TCellClip clip = CopyCells(*room, *selection_, layers);
    const std::string bytes = SerializeClip(clip);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CellClipMimeType), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Qt's clipboard takes ownership of data; the picture is cut from the view's picture at the
    // selection's pixels.
    data->setImageData(view_.Picture().copy(PictureRect(view_, *selection_)));
    QGuiApplication::clipboard()->setMimeData(data);
    // Reads like "Copied 4 × 2 cells".
    hooks_.Report(QStringLiteral("%1 %2 × %3 cells").arg(verb).arg(clip.Width).arg(clip.Height));
    return true;
}

void TCellTool::Cut()
{
    if (CopyAs(QStringLiteral("Cut")))
        ClearIn("Cut");
}

void TCellTool::Clear() { ClearIn("Clear"); }

void TCellTool::ClearIn(const char* name)
{
    // Only visible layers are cleared, pushed as one command named by name.
    if (TPWRoom* room = view_.Room(); selection_ && room)
        hooks_.Write(name, *room, ClearCells(*selection_, VisibleLayers()));
}

bool TCellTool::CanPaste() const { return view_.Room() && ClipboardCells(); }

void TCellTool::StartPaste()
{
    const QMimeData* data = ClipboardCells();
    if (!view_.Room() || !data)
        return;
    const QByteArray bytes = data->data(QString::fromLatin1(CellClipMimeType));
    paste_ = ParseClip(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!paste_) {
        hooks_.Report(QStringLiteral("The cells on the clipboard are damaged or of a newer Roomwright; nothing was pasted"));
        return;
    }
    pastePreview_->Picture = PastePicture(*data, *paste_);
    // Placed under the cursor at once, before any move event arrives.
    MovePaste(view_.mapFromGlobal(QCursor::pos()));
    StateChanged();
}

void TCellTool::MovePaste(QPoint point)
{
    if (!paste_)
        return;
    QPoint cell;
    QPoint offset;
    TPWRoom* room = nullptr;
    QPoint topLeft;
    // Short-circuited: CellToPixel runs only when the point lies in the view and maps to a cell.
    const bool shown = view_.rect().contains(point) && view_.PixelToCell(point, cell, offset, room)
                       && view_.CellToPixel(cell, {0, 0}, topLeft);
    // Already hidden and still off the room: no repaint.
    if (!shown && !pastePreview_->Visible)
        return;
    pastePreview_->Visible = shown;
    pastePreview_->Left = topLeft.x();
    pastePreview_->Top = topLeft.y();
    pastePreview_->Changed();
}

void TCellTool::PlacePaste(QPoint cell)
{
    TPWRoom* room = view_.Room();
    if (!paste_ || !room)
        return;
    // The writes are computed before CancelPaste resets paste_, which is read here.
    const TCellPaste paste = PasteCells(*paste_, *room, cell.x(), cell.y());
    CancelPaste();
    DropSelection();
    hooks_.Write("Paste", *room, paste.Writes);
    // One foreign tile gets the singular wording, any higher count the plural.
    if (paste.ForeignTiles > 0)
        hooks_.Report(paste.ForeignTiles == 1
                          ? QStringLiteral("1 tile uses a tileset this room does not have")
                          : QStringLiteral("%1 tiles use a tileset this room does not have").arg(paste.ForeignTiles));
}

void TCellTool::CancelPaste()
{
    if (!paste_)
        return;
    paste_.reset();
    pastePreview_->Visible = false;
    // An empty picture frees the copied pixels while nothing is pasted.
    pastePreview_->Picture = QImage();
    pastePreview_->Changed();
    StateChanged();
}

}  // namespace rw
