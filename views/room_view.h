#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "app/settings.h"
#include "render/room_picture.h"
#include "views/reporting_view.h"

namespace rw {

class TPWLevel;
class TPWObjectCollection;
class TPWRoom;
class TVGObject;

// One room the way the game draws it, with the facing edges of its four neighbours around it
// when ShowNeighbors is set, and the overlay shapes of the editing windows on top. It only
// draws and reports the mouse; the owner turns mouse positions into cells with PixelToCell.
// The picture is the core's room picture, so switching layers only recombines its buffers.
// The view follows the level of its room: every announced change redraws the room, and when
// the level goes away the view shows no room. A zoom factor draws every picture pixel as a
// square of that many screen pixels, sharp at every factor and device pixel ratio.
class TPWRoomView : public TReportingView {
public:
    // Object pictures come from `objects`, which must outlive the view.
    explicit TPWRoomView(TPWObjectCollection& objects, QWidget* parent = nullptr);
    ~TPWRoomView() override;

    bool ShowNeighbors() const { return picture_.ShowNeighbors(); }
    void SetShowNeighbors(bool show);
    bool BackgroundVisible() const { return picture_.BackgroundVisible(); }
    void SetBackgroundVisible(bool visible) { SetLayerVisible(BackgroundLayer, visible); }
    // BackgroundLayer, the room layers 0..7 and PassabilityLayer; other indices read false and
    // ignore changes.
    bool LayerVisible(int index) const { return picture_.LayerVisible(index); }
    void SetLayerVisible(int index, bool visible);

    void SetRoom(TPWRoom& room);
    // Back to showing no room, as before the first SetRoom.
    void ClearRoom();
    TPWRoom* Room() const { return picture_.Room(); }
    static constexpr int MinZoom = TSettings::MinRoomViewZoom;
    static constexpr int MaxZoom = TSettings::MaxRoomViewZoom;
    int Zoom() const { return zoom_; }
    // Cut to MinZoom..MaxZoom; the view's size follows.
    void SetZoom(int factor);
    // What the view shows without the overlay shapes, one pixel per picture pixel.
    const QImage& Picture();
    TPWLevel* Level() const { return picture_.Level(); }
    // The main window calls this after changing the tileset numbers of the room shown.
    void TilesetsChanged();

    // Shapes are drawn in the order added; one added twice is listed and drawn twice.
    void AddShape(TVGObject& shape);
    // Removes one entry of the shape.
    void RemoveShape(TVGObject& shape);
    const std::vector<TVGObject*>& Shapes() const { return shapes_; }

    // See TRoomLayout: true only for a cell of the room shown. PixelToCell takes a point of the
    // widget, at any zoom; CellToPixel gives a point of the picture, where the shapes are placed.
    bool PixelToCell(QPoint point, QPoint& cell, QPoint& offset, TPWRoom*& room) const;
    bool CellToPixel(QPoint cell, QPoint offset, QPoint& point) const;
    // The cell of the room shown that the widget point falls in, or would fall in were the room
    // larger, for drags that go past its edges.
    QPoint RoomCellAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint();
    void Layout();
    void Redraw();
    void Follow(TPWLevel* level);
    void LevelChanged(TPWLevel& level);
    void LevelDestroyed(TPWLevel& level);
    void ShapeChanged(TVGObject& shape);
    void ShapeDestroyed(TVGObject& shape);
    void Withdraw(TVGObject& shape);

    TRoomPicture picture_;
    // The picture as the screen takes it, made again only after the picture changed.
    QImage image_;
    bool imageStale_ = true;
    int zoom_ = MinZoom;
    std::vector<TVGObject*> shapes_;
};

}  // namespace rw
