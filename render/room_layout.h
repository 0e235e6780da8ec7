#pragma once

#include <optional>
#include <vector>

#include "level/links.h"
#include "render/raster.h"

namespace rw {

class TPWRoom;

struct TPixelPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

// A part of the room picture that shows one room: the current room itself, or the strip along
// one edge that shows the facing cells of the neighbour beyond that edge.
struct TRoomArea {
    std::optional<TEdge> Edge;  // none for the current room
    TRect Bounds;               // view pixels
    TPixelPoint Origin;         // where that room's pixel (0, 0) would lie in the view
    TRect Cells;                // the room's cells that appear: columns Left..Right-1, rows Top..Bottom-1

    // The room shown: the current room or its neighbour beyond Edge; none when there is none.
    TPWRoom* RoomOf(TPWRoom& current) const;
};

// Where rooms lie in the room view. With neighbours the view is 650 × 290: the room framed by
// one-pixel separator lines and 24-pixel strips of its four neighbours; without, it is the
// room alone, 600 × 240.
class TRoomLayout {
public:
    explicit TRoomLayout(bool showNeighbors);

    bool ShowNeighbors() const { return showNeighbors_; }
    int Width() const;
    int Height() const;
    // The current room first, then the strips left, top, right, bottom.
    const std::vector<TRoomArea>& Areas() const { return areas_; }

    // Which room, cell and pixel within the cell a view pixel shows. True only for a cell of
    // the current room; over a strip, `room` is the neighbour (or none) and the cell its own.
    // Outside every area, or without a current room, `room` is none and the cell is not set.
    bool PixelToCell(TPWRoom* current, TPixelPoint point, TPixelPoint& cell, TPixelPoint& offset,
                     TPWRoom*& room) const;
    // The view pixel of a pixel in a cell of the current room; false, with the point still
    // set, when that pixel lies outside the room.
    bool CellToPixel(TPixelPoint cell, TPixelPoint offset, TPixelPoint& point) const;

private:
    bool showNeighbors_;
    std::vector<TRoomArea> areas_;
};

}  // namespace rw
