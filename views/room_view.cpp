#include "views/room_view.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "level/level.h"
#include "views/error_box.h"
#include "views/vg_object.h"

namespace rw {

TPWRoomView::TPWRoomView(TPWObjectCollection& objects, QWidget* parent) : TReportingView(parent), picture_(objects)
{
    // The owner follows the pointer from cell to cell, button held or not.
    setMouseTracking(true);
    Layout();
}

TPWRoomView::~TPWRoomView()
{
    Follow(nullptr);
    for (TVGObject* shape : shapes_)
        Withdraw(*shape);
}

void TPWRoomView::Layout()
{
    setFixedSize(picture_.Width(), picture_.Height());
    update();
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
        update();
}

void TPWRoomView::SetRoom(TPWRoom& room)
{
    Follow(&room.Level);
    picture_.SetRoom(room);
    update();
}

void TPWRoomView::ClearRoom()
{
    Follow(nullptr);
    picture_.ForgetRoom();
    update();
}

void TPWRoomView::TilesetsChanged()
{
    picture_.Invalidate();
    update();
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
    update();
}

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
    for (std::size_t i = shapes_.size(); i-- > 0;)
        if (shapes_[i] == &shape) {
            shapes_[i] = shapes_.back();
            shapes_.pop_back();
        }
    update();
}

bool TPWRoomView::PixelToCell(QPoint point, QPoint& cell, QPoint& offset, TPWRoom*& room) const
{
    TPixelPoint cellPoint{cell.x(), cell.y()};
    TPixelPoint offsetPoint{offset.x(), offset.y()};
    const bool inRoom = picture_.Layout().PixelToCell(picture_.Room(), {point.x(), point.y()}, cellPoint, offsetPoint, room);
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

void TPWRoomView::Paint()
{
    const TRaster picture = picture_.Paint();
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint32_t* row = picture.Pixels().data() + static_cast<std::size_t>(y) * picture.Width();
        for (int x = 0; x < picture.Width(); ++x)
            line[x] = 0xFF000000u | row[x];
    }
    {
        QPainter canvas(&image);
        canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        canvas.setBrush(Qt::black);
        for (const TVGObject* shape : shapes_)
            if (!shape->Room || shape->Room == picture_.Room())
                shape->Draw(canvas);
    }
    QPainter(this).drawImage(0, 0, image);
}

}  // namespace rw
