/*
 * Draws the level's rooms as a map around a centre position and turns the mouse and wheel into
 * recentring, rectangle selection and zoom. Paint picks the original style (grid and squares) or
 * the rendered style (a picture per room, asked of the thumbnails object). Rendered pictures are
 * made in batches: after a paint with pictures pending, the zero-interval timer starts a batch,
 * and the thumbnails callback queues CollectPictures, which starts the next batch and repaints. A
 * press records its cell, moves track the hovered cell and the drag frame, and a release either
 * recentres or selects.
 */
#include "views/map_view.h"

#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "level/level.h"
#include "views/canvas.h"
#include "views/error_box.h"
#include "views/map_geometry.h"
#include "views/qt_convert.h"
#include "views/room_thumbnails.h"

namespace rw {

namespace {

const QColor BackgroundColor(58, 102, 135);
const QColor GridColor(48, 85, 112);
const QColor RoomColor(171, 199, 243);
const QColor SelectedRoomColor(255, 255, 0);
const QColor CenterFrameColor(255, 255, 255);
constexpr TColorRef DragFrameColor = RgbColor(0, 255, 127);

// Scales of the rendered style, from the smallest pictures to the largest.
constexpr int RenderedScales[] = {24, 20, 15, 12, 10, 8, 6, 5, 4, 3, 2};
// Reading the assets of a batch of rooms stays well inside a frame.
constexpr int PictureBudgetMs = 6;
// Partly transparent, so a selected room's picture still shows under the yellow.
const QColor SelectedShade(255, 255, 0, 96);

// Map positions beyond the 32-bit map hold no rooms; pulling them to its edge keeps a rectangle's rooms.
std::int32_t ClampToMap(std::int64_t value)
{
    // A value past the 32-bit range is pulled to its edge, e.g. 2147483653 becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// True only for values inside the 32-bit range, which ClampToMap leaves unchanged.
bool OnMap(std::int64_t value) { return ClampToMap(value) == value; }

}  // namespace

TPWMapView::TPWMapView(QWidget* parent)
    : QWidget(parent), dragFrame_(0, 0, 0, 0, DragFrameColor)
{
    // The owner hears of every cell the pointer enters, button held or not.
    setMouseTracking(true);
    // The callback does no work itself: it queues CollectPictures on this widget's event loop, so
    // collecting runs later on the thread that owns the widget.
    thumbnails_ = std::make_unique<TRoomThumbnails>([this] {
        QMetaObject::invokeMethod(this, [this] { GuardEvent([this] { CollectPictures(); }); }, Qt::QueuedConnection);
    });
    // Single-shot with zero interval: it fires once, as soon as the event loop is free after the
    // paint that started it.
    pictureTimer_.setSingleShot(true);
    pictureTimer_.setInterval(0);
    connect(&pictureTimer_, &QTimer::timeout, this,
            [this] { GuardEvent([this] { StartPictures(); }); });
}

TPWMapView::~TPWMapView()
{
    // Both handlers come off so the level no longer calls into this view.
    if (level_) {
        level_->OnChanged.Remove<&TPWMapView::LevelChanged>(this);
        level_->OnDestroy.Remove<&TPWMapView::LevelDestroyed>(this);
    }
}

void TPWMapView::SetLevel(TPWLevel& level)
{
    // One registration per view, however often the same level is set again.
    if (level_ != &level) {
        if (level_) {
            level_->OnChanged.Remove<&TPWMapView::LevelChanged>(this);
            level_->OnDestroy.Remove<&TPWMapView::LevelDestroyed>(this);
        }
        level.OnChanged.Add<&TPWMapView::LevelChanged>(this);
        level.OnDestroy.Add<&TPWMapView::LevelDestroyed>(this);
        // Pictures of the previous level's rooms are dropped, not just the queue.
        thumbnails_->Clear();
    }
    // The selection is emptied even when the same level is set again.
    selectedRooms_.Clear();
    level_ = &level;
    update();
}

// Rooms may have gone with the change; the next paint asks for what it shows.
void TPWMapView::LevelChanged(TPWLevel&)
{
    // Made pictures are kept and only the queued requests are dropped.
    thumbnails_->ClearQueue();
    update();
}

void TPWMapView::LevelDestroyed(TPWLevel&)
{
    thumbnails_->Clear();
    // No batch may start once the level is gone.
    pictureTimer_.stop();
    level_ = nullptr;
    selectedRooms_.Clear();
    update();
}

void TPWMapView::SetCenter(std::int32_t x, std::int32_t y)
{
    centerX_ = x;
    centerY_ = y;
    update();
}

void TPWMapView::SetSelectedRooms(const std::vector<TPWRoom*>& rooms)
{
    selectedRooms_.Clear();
    // Each pointer is dereferenced, so none may be null.
    for (TPWRoom* room : rooms)
        selectedRooms_.Add(*room);
    ReportSelectionChanged();
    update();
}

void TPWMapView::SetMapStyle(TMapStyle style)
{
    mapStyle_ = style;
    thumbnails_->ClearQueue();
    update();
}

void TPWMapView::SetRenderedScale(int scale)
{
    // Values outside the table are ignored, as is the current scale, so the queue is not cleared
    // for nothing.
    if (std::ranges::find(RenderedScales, scale) == std::end(RenderedScales) || scale == renderedScale_)
        return;
    renderedScale_ = scale;
    thumbnails_->ClearQueue();
    update();
}

// For example, at scale 12 a rendered cell is a twelfth of the room picture's width.
int TPWMapView::CellWidth() const { return mapStyle_ == msOriginal ? MapCellSize : RoomWidth / renderedScale_; }

int TPWMapView::CellHeight() const { return mapStyle_ == msOriginal ? MapCellSize : RoomHeight / renderedScale_; }

bool TPWMapView::PicturesPending() const { return thumbnails_->Pending(); }

void TPWMapView::MakePendingPictures()
{
    // Nothing is left pending, so a waiting timer would only start an empty batch.
    thumbnails_->MakeAll();
    pictureTimer_.stop();
    update();
}

void TPWMapView::SetPicturesPaused(bool paused)
{
    picturesPaused_ = paused;
    update();
}

void TPWMapView::StartPictures()
{
    // When paused the batch is skipped; the repaint in SetPicturesPaused restarts the timer once
    // pictures are still pending.
    if (!picturesPaused_)
        thumbnails_->StartSome(PictureBudgetMs);
}

// The next batch is started at once, so the drawing thread works while this one paints.
void TPWMapView::CollectPictures()
{
    // False means nothing new came in, so no batch is started and no repaint asked for.
    if (!thumbnails_->Collect())
        return;
    StartPictures();
    update();
}

void TPWMapView::wheelEvent(QWheelEvent* event)
{
    // Other wheel turns go to the base class, which leaves them to the parent.
    if (mapStyle_ != msRendered || !(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // Up zooms in: a smaller reduction, larger pictures.
    const auto current = std::ranges::find(RenderedScales, renderedScale_) - std::begin(RenderedScales);
    const auto last = static_cast<std::ptrdiff_t>(std::size(RenderedScales)) - 1;
    const auto next = std::clamp<std::ptrdiff_t>(current + (event->angleDelta().y() > 0 ? 1 : -1), 0, last);
    SetRenderedScale(RenderedScales[next]);
    event->accept();
}

void TPWMapView::SetHighlightCenter(bool highlight)
{
    highlightCenter_ = highlight;
    update();
}

void TPWMapView::SetAllowMultiSelect(bool allow)
{
    allowMultiSelect_ = allow;
    update();
}

std::int64_t TPWMapView::PixelToRoomX(int px) const { return PixelToRoom(px, centerX_, width(), CellWidth()); }

std::int64_t TPWMapView::PixelToRoomY(int py) const { return PixelToRoom(py, centerY_, height(), CellHeight()); }

std::int64_t TPWMapView::RoomToPixelX(std::int64_t x) const { return RoomToPixel(x, centerX_, width(), CellWidth()); }

std::int64_t TPWMapView::RoomToPixelY(std::int64_t y) const { return RoomToPixel(y, centerY_, height(), CellHeight()); }

void TPWMapView::paintEvent(QPaintEvent*)
{
    GuardEvent([this] { Paint(); });
}

void TPWMapView::Paint()
{
    // Without a level nothing is painted, not even the background.
    if (!level_)
        return;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor);
    if (mapStyle_ == msRendered) {
        PaintRendered(painter);
        return;
    }
    // The grid lines lie on the left and top edge of every cell.
    for (int x = (w / 2) % MapCellSize; x < w; x += MapCellSize)
        painter.fillRect(x, 0, 1, h, GridColor);
    for (int y = (h / 2) % MapCellSize; y < h; y += MapCellSize)
        painter.fillRect(0, y, w, 1, GridColor);

    FillRoomSquares(painter, level_->RoomPositions(), [this](std::int32_t x, std::int32_t y) { return level_->RoomAt(x, y); },
                    RoomColor);
    // Selected rooms are painted over the rooms only while multi-select is on.
    if (allowMultiSelect_)
        FillRoomSquares(painter, selectedRooms_.Positions(),
                        [this](std::int32_t x, std::int32_t y) { return selectedRooms_.ContainsPosition(x, y); },
                        SelectedRoomColor);
    if (highlightCenter_)
        FrameRect(painter, w / 2, h / 2, w / 2 + MapCellSize, h / 2 + MapCellSize, CenterFrameColor);
    dragFrame_.Draw(painter);
}

// Only the cells on screen are looked at, so a large level costs what shows of it.
void TPWMapView::PaintRendered(QPainter& painter)
{
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    // Clamping keeps the loops and the casts below within the 32-bit map.
    const std::int64_t left = ClampToMap(PixelToRoomX(0));
    const std::int64_t right = ClampToMap(PixelToRoomX(width()));
    const std::int64_t top = ClampToMap(PixelToRoomY(0));
    const std::int64_t bottom = ClampToMap(PixelToRoomY(height()));
    thumbnails_->BeginPaint();
    // Rows nearest the centre first, so that the pictures the user looks at come first.
    std::vector<std::int64_t> rows;
    for (std::int64_t y = top; y <= bottom; ++y)
        rows.push_back(y);
    // Stable, so rows equally far keep top first: with centre 5 and rows 3 to 7 the order is 5, 4,
    // 6, 3, 7.
    std::ranges::stable_sort(rows, {}, [this](std::int64_t y) { return std::abs(y - centerY_); });
    for (const std::int64_t y : rows)
        for (std::int64_t x = left; x <= right; ++x) {
            TPWRoom* room = level_->RoomAt(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            if (!room)
                continue;
            const QRect cell(static_cast<int>(RoomToPixelX(x)), static_cast<int>(RoomToPixelY(y)), cellWidth, cellHeight);
            // No picture yet means a plain cell for now.
            if (const QImage* picture = thumbnails_->Find(*room, renderedScale_))
                painter.drawImage(cell.topLeft(), *picture);
            else
                painter.fillRect(cell, RoomColor);
            if (allowMultiSelect_ && selectedRooms_.ContainsPosition(room->X(), room->Y())) {
                painter.fillRect(cell, SelectedShade);
                FrameRect(painter, cell.left(), cell.top(), cell.left() + cellWidth, cell.top() + cellHeight,
                          SelectedRoomColor);
            }
        }
    if (highlightCenter_)
        FrameRect(painter, width() / 2, height() / 2, width() / 2 + cellWidth, height() / 2 + cellHeight,
                  CenterFrameColor);
    dragFrame_.Draw(painter);
    // An active timer is left alone, so repeated paints do not keep putting off the next batch.
    if (thumbnails_->Pending() && !pictureTimer_.isActive())
        pictureTimer_.start();
}

void TPWMapView::FillRoomSquares(QPainter& painter, const std::vector<TMapPosition>& positions,
                                 const std::function<bool(std::int32_t x, std::int32_t y)>& holdsRoom,
                                 const QColor& color) const
{
    const std::int64_t w = width();
    const std::int64_t h = height();
    const auto fill = [&](std::int64_t x, std::int64_t y) {
        // Offset by one and one pixel smaller, so each square leaves its cell's grid lines
        // showing.
        painter.fillRect(static_cast<int>(RoomToPixelX(x)) + 1, static_cast<int>(RoomToPixelY(y)) + 1, MapCellSize - 1,
                         MapCellSize - 1, color);
    };
    // Whichever is fewer, the positions or the cells on screen, so that a large level costs no
    // more than the part of it that shows.
    const std::int64_t left = ClampToMap(PixelToRoomX(0));
    const std::int64_t right = ClampToMap(PixelToRoomX(static_cast<int>(w)));
    const std::int64_t top = ClampToMap(PixelToRoomY(0));
    const std::int64_t bottom = ClampToMap(PixelToRoomY(static_cast<int>(h)));
    // For an 800 × 600 view this is 101 columns by 76 rows, 7676 cells.
    const auto cellsOnScreen = static_cast<std::uint64_t>((right - left + 1) * (bottom - top + 1));
    // More positions than cells: each cell on screen is asked whether it holds a room instead.
    if (positions.size() > cellsOnScreen) {
        for (std::int64_t y = top; y <= bottom; ++y)
            for (std::int64_t x = left; x <= right; ++x)
                if (holdsRoom(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)))
                    fill(x, y);
        return;
    }
    for (const TMapPosition& position : positions) {
        const std::int64_t px = RoomToPixelX(position.X);
        const std::int64_t py = RoomToPixelY(position.Y);
        // A cell starting up to 7 pixels off the left or top edge still shows in part.
        if (px > -MapCellSize && py > -MapCellSize && px <= w && py <= h)
            fill(position.X, position.Y);
    }
}

void TPWMapView::mousePressEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        const TMouseInfo mouse = MouseInfoOf(*event);
        if (mouse.Button == Qt::LeftButton) {
            buttonDown_ = true;
            // The release compares its cell with this one to tell a click from a drag.
            pressCell_ = CellAt(mouse.X, mouse.Y);
            if (allowMultiSelect_) {
                // Start from the pressed cell, not from where the last drag left the frame.
                PlaceDragFrame(pressCell_, pressCell_);
                dragFrame_.Visible = true;
                update();
            }
            // Afterwards hoverCell_ equals pressCell_, whether or not the pointer entered a new
            // cell.
            HandleMove(mouse);
        }
        // Reported for every button, not only the left.
        if (OnMouseDown)
            OnMouseDown(*this, mouse);
    });
}

void TPWMapView::mouseMoveEvent(QMouseEvent* event)
{
    GuardEvent([this, event] { HandleMove(MouseInfoOf(*event)); });
}

void TPWMapView::HandleMove(const TMouseInfo& mouse)
{
    const TCell cell = CellAt(mouse.X, mouse.Y);
    if (cell == hoverCell_)
        return;
    hoverCell_ = cell;
    // The frame follows only a drag that began with a left press in this view and still holds the
    // button.
    if (allowMultiSelect_ && buttonDown_ && (mouse.Buttons & Qt::LeftButton)) {
        PlaceDragFrame(pressCell_, hoverCell_);
        update();
    }
    if (OnMouseMove)
        OnMouseMove(*this, {Qt::NoButton, mouse.Buttons, mouse.Modifiers, mouse.X, mouse.Y});
}

void TPWMapView::PlaceDragFrame(TCell from, TCell to)
{
    const std::int64_t minX = std::min(from.X, to.X);
    const std::int64_t maxX = std::max(from.X, to.X);
    const std::int64_t minY = std::min(from.Y, to.Y);
    const std::int64_t maxY = std::max(from.Y, to.Y);
    // The right and bottom edges come from maxX + 1 and maxY + 1, the far cell's end: cells 0 to 2
    // span from the pixel of cell 0 to that of cell 3.
    dragFrame_.Left = ClampToMap(RoomToPixelX(minX));
    dragFrame_.Top = ClampToMap(RoomToPixelY(minY));
    dragFrame_.Right = ClampToMap(RoomToPixelX(maxX + 1));
    dragFrame_.Bottom = ClampToMap(RoomToPixelY(maxY + 1));
}

void TPWMapView::mouseReleaseEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        const TMouseInfo mouse = MouseInfoOf(*event);
        // Brings hoverCell_ to the release point before it is compared with the press.
        HandleMove(mouse);
        if (mouse.Button == Qt::LeftButton) {
            if (buttonDown_) {
                buttonDown_ = false;
                // Releasing in the pressed cell is a click.
                if (hoverCell_ == pressCell_) {
                    NavigateTo(pressCell_);
                } else if (allowMultiSelect_) {
                    // Shift or Ctrl adds the dragged rooms to the selection; without them it
                    // replaces it.
                    if (!(mouse.Modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
                        selectedRooms_.Clear();
                    SelectRange(pressCell_, hoverCell_);
                    ReportSelectionChanged();
                }
            }
            // Every left release hides the frame, even after a click.
            dragFrame_.Visible = false;
            update();
        }
        if (OnMouseUp)
            OnMouseUp(*this, mouse);
    });
}

void TPWMapView::NavigateTo(TCell cell)
{
    // Cells off the 32-bit map, the current centre and a missing level change nothing.
    if (!level_ || (cell.X == centerX_ && cell.Y == centerY_) || !OnMap(cell.X) || !OnMap(cell.Y))
        return;
    SetCenter(static_cast<std::int32_t>(cell.X), static_cast<std::int32_t>(cell.Y));
    if (OnGoToRoom)
        OnGoToRoom(*this, centerX_, centerY_);
}

void TPWMapView::SelectRange(TCell from, TCell to)
{
    if (level_)
        selectedRooms_.SelectRange(*level_, ClampToMap(from.X), ClampToMap(from.Y), ClampToMap(to.X), ClampToMap(to.Y));
}

void TPWMapView::ReportSelectionChanged()
{
    if (OnRoomSelectionChanged)
        OnRoomSelectionChanged(*this);
}

}  // namespace rw
