#pragma once

#include <cstdint>
#include <memory>

#include "views/mouse_info.h"

namespace rw {

class TPWTilesetView;
class TVGRect;

// The tiles picked for painting: a red frame over whole tiles of one of the two tileset views,
// set by dragging over either of them from the pressed tile to the current one in any
// direction. A plain click picks the clicked tile when the button comes up; with a frame already
// there, a press moves it to the pressed tile at once. It takes the mouse handlers of both views.
class TTileSelection {
public:
    // The views of the current room's tileset A and tileset B; both must outlive the selection.
    TTileSelection(TPWTilesetView& viewA, TPWTilesetView& viewB);
    ~TTileSelection();
    TTileSelection(const TTileSelection&) = delete;
    TTileSelection& operator=(const TTileSelection&) = delete;

    // The frame, in the pixels of the view that shows it; none until the first pick.
    const TVGRect* Brush() const { return brush_.get(); }
    // 0 when the frame lies over tileset A, 1 over B.
    int Tileset() const { return tileset_; }
    // Drops the frame, as going to another room does.
    void Forget();
    // Frames the one tile of tileset A (0) or B (1) at that tile row and column.
    void SelectTile(int tileset, int row, int column);

private:
    void Press(QWidget& view, const TMouseInfo& mouse);
    void Move(QWidget& view, const TMouseInfo& mouse);
    void Release(QWidget& view, const TMouseInfo& mouse);
    void CreateBrush();
    void Stretch(QWidget& view, int x, int y);

    TPWTilesetView& viewA_;
    TPWTilesetView& viewB_;
    std::unique_ptr<TVGRect> brush_;
    int tileset_ = 0;
    bool dragging_ = false;
    int pressX_ = 0;
    int pressY_ = 0;
};

}  // namespace rw
