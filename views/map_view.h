#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/room_selection.h"
#include "views/mouse_info.h"
#include "views/vg_rect.h"

namespace rw {

class TPWLevel;
class TPWRoom;
class TRoomThumbnails;

enum TMapStyle { msOriginal, msRendered };

// The level's rooms as a map around a centre position: 8-pixel squares in the original style,
// each room's own picture reduced by RenderedScale in the rendered style, whose pictures are made
// on a drawing thread (a room shows as a plain cell until its picture is ready). A click on a cell
// recentres the map there and reports it through OnGoToRoom; a drag selects the rooms in the
// dragged rectangle for the bulk tools. The view follows the level's changes and forgets the
// level when it is destroyed.
class TPWMapView : public QWidget {
public:
    using TGoToXYEvent = std::function<void(TPWMapView& sender, std::int32_t iX, std::int32_t iY)>;

    explicit TPWMapView(QWidget* parent = nullptr);
    ~TPWMapView() override;

    // Empties the selection and shows `level` from now on.
    void SetLevel(TPWLevel& level);
    TPWLevel* Level() const { return level_; }

    // Moves the map without reporting it.
    void SetCenter(std::int32_t x, std::int32_t y);
    std::int32_t CenterX() const { return centerX_; }
    std::int32_t CenterY() const { return centerY_; }

    // Replaces the selection and reports the change. Owners that fill the selection without a
    // report use SelectedRooms() directly.
    void SetSelectedRooms(const std::vector<TPWRoom*>& rooms);
    TRoomSelection& SelectedRooms() { return selectedRooms_; }

    TMapStyle MapStyle() const { return mapStyle_; }
    void SetMapStyle(TMapStyle style);
    // The rendered style's reduction of the 600 x 240 room picture: a divisor of 120 from 24
    // down to 2, changed by Ctrl + wheel. Other values are ignored.
    int RenderedScale() const { return renderedScale_; }
    void SetRenderedScale(int scale);
    // A cell's size in the current style.
    int CellWidth() const;
    int CellHeight() const;
    // Whether room pictures wait to be made or are being made on the drawing thread.
    bool PicturesPending() const;
    // Makes every waiting picture at once and repaints, for tests and benchmarks.
    void MakePendingPictures();
    // While paused the map reads nothing of its level for new pictures, as while other threads
    // draw the level: it shows the pictures it has and plain cells for the others.
    void SetPicturesPaused(bool paused);
    const TRoomThumbnails& Thumbnails() const { return *thumbnails_; }
    // Frame the centre cell.
    bool HighlightCenter() const { return highlightCenter_; }
    void SetHighlightCenter(bool highlight);
    // Dragging selects rooms, and the selection is drawn.
    bool AllowMultiSelect() const { return allowMultiSelect_; }
    void SetAllowMultiSelect(bool allow);

    // Map geometry of this view in its current style.
    std::int64_t PixelToRoomX(int px) const;
    std::int64_t PixelToRoomY(int py) const;
    std::int64_t RoomToPixelX(std::int64_t x) const;
    std::int64_t RoomToPixelY(std::int64_t y) const;

    TGoToXYEvent OnGoToRoom;
    std::function<void(TPWMapView& sender)> OnRoomSelectionChanged;
    TMouseHandler OnMouseDown;
    TMouseHandler OnMouseMove;
    TMouseHandler OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct TCell {
        std::int64_t X = 0;
        std::int64_t Y = 0;
        bool operator==(const TCell&) const = default;
    };

    void Paint();
    void PaintRendered(QPainter& painter);
    void CollectPictures();
    void StartPictures();
    void FillRoomSquares(QPainter& painter, const std::vector<TMapPosition>& positions,
                         const std::function<bool(std::int32_t x, std::int32_t y)>& holdsRoom, const QColor& color) const;
    TCell CellAt(int px, int py) const { return {PixelToRoomX(px), PixelToRoomY(py)}; }
    // Reports a move only when the pointer has entered another cell.
    void HandleMove(const TMouseInfo& mouse);
    // Frames the cells of the rectangle between the two, both included.
    void PlaceDragFrame(TCell from, TCell to);
    void NavigateTo(TCell cell);
    void SelectRange(TCell from, TCell to);
    void ReportSelectionChanged();
    void LevelChanged(TPWLevel& level);
    void LevelDestroyed(TPWLevel& level);

    TPWLevel* level_ = nullptr;
    TMapStyle mapStyle_ = msOriginal;
    std::int32_t centerX_ = 0;
    std::int32_t centerY_ = 0;
    TRoomSelection selectedRooms_;
    bool highlightCenter_ = true;
    bool allowMultiSelect_ = true;
    TCell pressCell_;
    TCell hoverCell_{-1, -1};
    bool buttonDown_ = false;
    TVGRect dragFrame_;
    int renderedScale_ = 12;
    std::unique_ptr<TRoomThumbnails> thumbnails_;
    QTimer pictureTimer_;
    bool picturesPaused_ = false;
};

}  // namespace rw
