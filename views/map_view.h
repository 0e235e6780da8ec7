#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/room_selection.h"
#include "views/mouse_info.h"
#include "views/vg_rect.h"

namespace rw {

class TPWLevel;
class TPWRoom;

enum TMapStyle { msOriginal, msRendered };

// The level's rooms as a map of 8-pixel squares around a centre position. A click on a cell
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
    // Frame the centre cell.
    bool HighlightCenter() const { return highlightCenter_; }
    void SetHighlightCenter(bool highlight);
    // Dragging selects rooms, and the selection is drawn.
    bool AllowMultiSelect() const { return allowMultiSelect_; }
    void SetAllowMultiSelect(bool allow);

    // Map geometry of this view; the rendered style has none (-2 and -1).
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

private:
    struct TCell {
        std::int64_t X = 0;
        std::int64_t Y = 0;
        bool operator==(const TCell&) const = default;
    };

    void Paint();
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
};

}  // namespace rw
