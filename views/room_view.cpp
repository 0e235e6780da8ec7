/*
 * A Qt widget that shows one room's picture, drawn at an integer zoom, with overlay shapes painted
 * on top. The image is rebuilt from the room picture only after Redraw marks it stale. Layout
 * fixes the widget size to picture size times zoom. The view subscribes to its room's level and to
 * every shape it lists, and it withdraws those registrations when they end.
 */
#include "views/room_view.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "level/level.h"
#include "level/room.h"
#include "views/error_box.h"
#include "views/vg_object.h"

namespace rw {

namespace {

// Rounds toward minus infinity, so points left of or above zero do not merge with cell 0. Traced:
// -5 / 4 gives -((5 + 3) / 4) = -2.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

TPWRoomView::TPWRoomView(TPWObjectCollection& objects, QWidget* parent) : TReportingView(parent), picture_(objects)
{
    // The owner follows the pointer from cell to cell, button held or not.
    setMouseTracking(true);
    Layout();
}

TPWRoomView::~TPWRoomView()
{
    // Unsubscribes from the level and every listed shape, so neither calls back into a destroyed
    // view.
    Follow(nullptr);
    for (TVGObject* shape : shapes_)
        Withdraw(*shape);
}

void TPWRoomView::Layout()
{
    // Showing neighbours changes the picture's size, so SetShowNeighbors goes through here as well
    // as SetZoom.
    setFixedSize(picture_.Width() * zoom_, picture_.Height() * zoom_);
    Redraw();
}

void TPWRoomView::Redraw()
{
    // Rebuilding is deferred to the next Picture call, so several changes before a paint cost one
    // rebuild.
    imageStale_ = true;
    update();
}

void TPWRoomView::SetZoom(int factor)
{
    // The factor is clamped before the comparison, so a request past the range that lands on the
    // current zoom does nothing.
    factor = std::clamp(factor, MinZoom, MaxZoom);
    if (factor == zoom_)
        return;
    zoom_ = factor;
    Layout();
}

void TPWRoomView::SetShowNeighbors(bool show)
{
    if (show == ShowNeighbors())
        return;
    picture_.SetShowNeighbors(show);
    Layout();
}

void TPWRoomView::SetLayerVisible(int index, bool visible)
{
    if (picture_.SetLayerVisible(index, visible))
        Redraw();
}

void TPWRoomView::SetRoom(TPWRoom& room)
{
    // Follow has to run before SetRoom. It reads the previous level from picture_, and that level
    // is replaced afterwards.
    Follow(&room.Level);
    picture_.SetRoom(room);
    Redraw();
}

void TPWRoomView::ClearRoom()
{
    // Follow runs before ForgetRoom while picture_ still names the level to unsubscribe from.
    Follow(nullptr);
    picture_.ForgetRoom();
    Redraw();
}

void TPWRoomView::TilesetsChanged()
{
    picture_.Invalidate();
    Redraw();
}

// The view listens to the level of its room only; a level it has left no longer reaches it.
void TPWRoomView::Follow(TPWLevel* level)
{
    TPWLevel* previous = picture_.Level();
    if (level == previous)
        return;
    if (previous) {
        previous->OnChanged.Remove<&TPWRoomView::LevelChanged>(this);
        previous->OnDestroy.Remove<&TPWRoomView::LevelDestroyed>(this);
    }
    if (level) {
        level->OnChanged.Add<&TPWRoomView::LevelChanged>(this);
        level->OnDestroy.Add<&TPWRoomView::LevelDestroyed>(this);
    }
}

void TPWRoomView::LevelChanged(TPWLevel&)
{
    picture_.Invalidate();
    Redraw();
}

// ClearRoom unsubscribes from the level that is going away, so it cannot be called again.
void TPWRoomView::LevelDestroyed(TPWLevel&) { ClearRoom(); }

void TPWRoomView::AddShape(TVGObject& shape)
{
    shapes_.push_back(&shape);
    shape.OnChange.Add<&TPWRoomView::ShapeChanged>(this);
    shape.OnDestroy.Add<&TPWRoomView::ShapeDestroyed>(this);
    update();
}

void TPWRoomView::RemoveShape(TVGObject& shape)
{
    // Only the first matching entry is removed; the last entry moves into its place.
    const auto found = std::find(shapes_.begin(), shapes_.end(), &shape);
    if (found == shapes_.end())
        return;
    *found = shapes_.back();
    shapes_.pop_back();
    // One registration per entry, so that a shape outliving the view cannot call back into it.
    Withdraw(shape);
    update();
}

void TPWRoomView::Withdraw(TVGObject& shape)
{
    shape.OnChange.Remove<&TPWRoomView::ShapeChanged>(this);
    shape.OnDestroy.Remove<&TPWRoomView::ShapeDestroyed>(this);
}

void TPWRoomView::ShapeChanged(TVGObject&) { update(); }

void TPWRoomView::ShapeDestroyed(TVGObject& shape)
{
    // Every entry of the shape goes, and it is not withdrawn because it is being destroyed.
    // Walking backwards means the entry moved in from the end has already been checked.
    for (std::size_t i = shapes_.size(); i-- > 0;)
        if (shapes_[i] == &shape) {
            shapes_[i] = shapes_.back();
            shapes_.pop_back();
        }
    update();
}

bool TPWRoomView::PixelToCell(QPoint point, QPoint& cell, QPoint& offset, TPWRoom*& room) const
{
    // The incoming cell and offset are handed on to the layout as they are.
    TPixelPoint cellPoint{cell.x(), cell.y()};
    TPixelPoint offsetPoint{offset.x(), offset.y()};
    // Widget pixels are turned into picture pixels first, so the layout never sees the zoom.
    const TPixelPoint picturePoint{FloorDivide(point.x(), zoom_), FloorDivide(point.y(), zoom_)};
    const bool inRoom = picture_.Layout().PixelToCell(picture_.Room(), picturePoint, cellPoint, offsetPoint, room);
    cell = {cellPoint.X, cellPoint.Y};
    offset = {offsetPoint.X, offsetPoint.Y};
    return inRoom;
}

bool TPWRoomView::CellToPixel(QPoint cell, QPoint offset, QPoint& point) const
{
    TPixelPoint viewPoint;
    const bool inRoom = picture_.Layout().CellToPixel({cell.x(), cell.y()}, {offset.x(), offset.y()}, viewPoint);
    point = {viewPoint.X, viewPoint.Y};
    return inRoom;
}

void TPWRoomView::paintEvent(QPaintEvent*)
{
    GuardEvent([this] { Paint(); });
}

QPoint TPWRoomView::RoomCellAt(QPoint point) const
{
    QPoint origin;
    // The room's cell (0, 0) gives the picture origin. Floor division lets points before the
    // room's edge give negative cells.
    CellToPixel({0, 0}, {0, 0}, origin);
    return {FloorDivide(FloorDivide(point.x(), zoom_) - origin.x(), CellSize),
            FloorDivide(FloorDivide(point.y(), zoom_) - origin.y(), CellSize)};
}

const QImage& TPWRoomView::Picture()
{
    if (!imageStale_)
        return image_;
    const TRaster picture = picture_.Paint();
    image_ = QImage(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const std::uint32_t* row = picture.Pixels().data() + static_cast<std::size_t>(y) * picture.Width();
        // Format_RGB32 needs the top byte to be 0xFF, so the alpha is forced here.
        for (int x = 0; x < picture.Width(); ++x)
            line[x] = 0xFF000000u | row[x];
    }
    imageStale_ = false;
    return image_;
}

// Without smoothing, the scaled picture keeps its pixels square and sharp.
void TPWRoomView::Paint()
{
    QPainter canvas(this);
    // Scaling first lets the shapes draw in picture coordinates, the same coordinates CellToPixel
    // gives.
    canvas.scale(zoom_, zoom_);
    canvas.drawImage(0, 0, Picture());
    // The pen width is 1 picture pixel, so outlines widen with the zoom.
    canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    canvas.setBrush(Qt::black);
    // A shape without a room shows over every room; any other shape shows only over its own room.
    for (const TVGObject* shape : shapes_)
        if (!shape->Room || shape->Room == picture_.Room())
            shape->Draw(canvas);
}

}  // namespace rw
