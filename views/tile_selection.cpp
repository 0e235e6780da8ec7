/*
 * Lets the user frame a block of tiles in one of two tileset views with a red rectangle. Press,
 * move and release handlers are set on both views in the constructor and cleared in the
 * destructor, because they capture this. The frame stays in whichever view was touched last. Its
 * corners snap to whole cells covering the press point and the pointer. SelectTile sets a
 * single-tile frame without the mouse.
 */
#include "views/tile_selection.h"

#include <algorithm>
#include <cstdlib>

#include "level/room.h"
#include "views/tileset_view.h"
#include "views/vg_rect.h"

namespace rw {

namespace {

// A press that moves no further than this picks on release rather than starting a frame.
constexpr int DragThreshold = 4;

constexpr TColorRef BrushColor = RgbColor(255, 0, 0);

}  // namespace

TTileSelection::TTileSelection(TPWTilesetView& viewA, TPWTilesetView& viewB) : viewA_(viewA), viewB_(viewB)
{
    for (TPWTilesetView* view : {&viewA_, &viewB_}) {
        // Each handler captures this, which is why the destructor sets them back to null.
        view->OnMouseDown = [this](QWidget& sender, const TMouseInfo& mouse) { Press(sender, mouse); };
        view->OnMouseMove = [this](QWidget& sender, const TMouseInfo& mouse) { Move(sender, mouse); };
        view->OnMouseUp = [this](QWidget& sender, const TMouseInfo& mouse) { Release(sender, mouse); };
    }
}

TTileSelection::~TTileSelection()
{
    for (TPWTilesetView* view : {&viewA_, &viewB_})
        view->OnMouseDown = view->OnMouseMove = view->OnMouseUp = nullptr;
}

void TTileSelection::Forget() { brush_.reset(); }

void TTileSelection::SelectTile(int tileset, int row, int column)
{
    dragging_ = false;
    if (!brush_)
        CreateBrush();
    // The press point becomes the tile's corner, and stretching to that same point frames exactly
    // one cell. With dragging_ false, later moves leave the frame alone.
    pressX_ = column * CellSize;
    pressY_ = row * CellSize;
    Stretch(tileset == 1 ? static_cast<QWidget&>(viewB_) : viewA_, pressX_, pressY_);
}

void TTileSelection::Press(QWidget& view, const TMouseInfo& mouse)
{
    pressX_ = mouse.X;
    pressY_ = mouse.Y;
    dragging_ = true;
    Move(view, mouse);
}

void TTileSelection::Move(QWidget& view, const TMouseInfo& mouse)
{
    if (!dragging_)
        return;
    // With no frame yet, a pointer within 4 pixels of the press starts nothing.
    if (!brush_ && std::abs(mouse.X - pressX_) <= DragThreshold && std::abs(mouse.Y - pressY_) <= DragThreshold)
        return;
    if (!brush_)
        CreateBrush();
    Stretch(view, mouse.X, mouse.Y);
}

void TTileSelection::Release(QWidget& view, const TMouseInfo& mouse)
{
    if (!dragging_)
        return;
    // A short click that never passed the threshold still frames the cell under the release.
    if (!brush_)
        CreateBrush();
    Stretch(view, mouse.X, mouse.Y);
    dragging_ = false;
}

void TTileSelection::CreateBrush() { brush_ = std::make_unique<TVGRect>(0, 0, 0, 0, BrushColor); }

void TTileSelection::Stretch(QWidget& view, int x, int y)
{
    // The frame is moved into the view under the pointer and taken out of the other view, so one
    // view shows it.
    const bool inB = &view == &viewB_;
    (inB ? viewB_ : viewA_).AddShape(*brush_);
    (inB ? viewA_ : viewB_).RemoveShape(*brush_);
    tileset_ = inB ? 1 : 0;
    // Only the pointer is kept inside the view; the press was inside it anyway.
    x = std::clamp(x, 0, TPWTilesetView::ViewWidth - 1);
    y = std::clamp(y, 0, TPWTilesetView::ViewHeight - 1);
    // Left and Top round down to a cell edge, and Right and Bottom round up past the far cell.
    // Press and pointer at x 5 therefore give Left 0 and Right CellSize, one cell wide.
    brush_->Top = std::min(pressY_, y) / CellSize * CellSize;
    brush_->Left = std::min(pressX_, x) / CellSize * CellSize;
    brush_->Bottom = (std::max(pressY_, y) + CellSize) / CellSize * CellSize;
    brush_->Right = (std::max(pressX_, x) + CellSize) / CellSize * CellSize;
    brush_->Changed();
}

}  // namespace rw
