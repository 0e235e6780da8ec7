/*
 * Places the current room and, with neighbours shown, the four edge strips in view pixels, and
 * converts between view pixels and room cells. The constructor builds the area list once;
 * PixelToCell searches it, while CellToPixel serves the current room alone and only adds the
 * margin.
 */
#include "render/room_layout.h"

#include "level/room.h"

namespace rw {

namespace {

constexpr int Strip = CellSize;
constexpr int Margin = Strip + 1;  // a strip and its separator line
constexpr int NeighborWidth = RoomWidth + 2 * Margin;
constexpr int NeighborHeight = RoomHeight + 2 * Margin;

bool Inside(TRect rect, TPixelPoint point)
{
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

}  // namespace

TPWRoom* TRoomArea::RoomOf(TPWRoom& current) const { return Edge ? current.Neighbor[*Edge] : &current; }

TRoomLayout::TRoomLayout(bool showNeighbors) : showNeighbors_(showNeighbors)
{
    constexpr TRect AllCells{0, 0, RoomColumns, RoomRows};
    if (!showNeighbors) {
        areas_.push_back({std::nullopt, {0, 0, RoomWidth, RoomHeight}, {0, 0}, AllCells});
        return;
    }
    constexpr int RoomRight = Margin + RoomWidth;    // the right separator's column
    constexpr int RoomBottom = Margin + RoomHeight;  // the bottom separator's row
    // Neighbour origins lie partly outside the view so only their facing cells fall in the strip:
    // the left one's X is Strip − RoomWidth, so with 24-pixel cells in a 600-pixel room its last
    // column starts at 576 − 576 = 0.
    areas_ = {
        {std::nullopt, {Margin, Margin, RoomRight, RoomBottom}, {Margin, Margin}, AllCells},
        {EdgeLeft, {0, Margin, Strip, RoomBottom}, {Strip - RoomWidth, Margin}, {RoomColumns - 1, 0, RoomColumns, RoomRows}},
        {EdgeUp, {Margin, 0, RoomRight, Strip}, {Margin, Strip - RoomHeight}, {0, RoomRows - 1, RoomColumns, RoomRows}},
        {EdgeRight, {RoomRight + 1, Margin, NeighborWidth, RoomBottom}, {RoomRight + 1, Margin}, {0, 0, 1, RoomRows}},
        {EdgeDown, {Margin, RoomBottom + 1, RoomRight, NeighborHeight}, {Margin, RoomBottom + 1}, {0, 0, RoomColumns, 1}},
    };
}

int TRoomLayout::Width() const { return showNeighbors_ ? NeighborWidth : RoomWidth; }

int TRoomLayout::Height() const { return showNeighbors_ ? NeighborHeight : RoomHeight; }

bool TRoomLayout::PixelToCell(TPWRoom* current, TPixelPoint point, TPixelPoint& cell, TPixelPoint& offset,
                              TPWRoom*& room) const
{
    room = nullptr;
    if (!current)
        return false;
    for (const TRoomArea& area : areas_) {
        if (!Inside(area.Bounds, point))
            continue;
        const int x = point.X - area.Origin.X;
        const int y = point.Y - area.Origin.Y;
        room = area.RoomOf(*current);
        // Inside Bounds these offsets are never negative, so division and remainder give the cell
        // and the pixel within it.
        cell = {x / CellSize, y / CellSize};
        offset = {x % CellSize, y % CellSize};
        // Areas do not overlap; a strip hit sets room, cell and offset yet returns false.
        return !area.Edge;
    }
    return false;
}

bool TRoomLayout::CellToPixel(TPixelPoint cell, TPixelPoint offset, TPixelPoint& point) const
{
    // In long long so the range test sees the true sum even for a huge cell index.
    const long long x = static_cast<long long>(cell.X) * CellSize + offset.X;
    const long long y = static_cast<long long>(cell.Y) * CellSize + offset.Y;
    const int margin = showNeighbors_ ? Margin : 0;
    point = {static_cast<int>(x + margin), static_cast<int>(y + margin)};
    return x >= 0 && x < RoomWidth && y >= 0 && y < RoomHeight;
}

}  // namespace rw
