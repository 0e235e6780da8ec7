/*
 * Computes the byte writes that the room tools store (brush stamps, object placement, flood fill
 * and tileset steps) and reads what a cell holds. None of them changes the room. Writes outside
 * the room's cells or on a layer of the wrong kind are left out.
 */
#include "editing/room_edits.h"

#include <array>

#include "level/room.h"

namespace rw {

namespace {

bool IsCell(int column, int row) { return column >= 0 && column < RoomColumns && row >= 0 && row < RoomRows; }
int CellOf(int column, int row) { return row * RoomColumns + column; }

}  // namespace

// Layers 0 to TileLayerCount - 1 hold tiles; the next ObjectLayerCount layers hold objects.
bool IsTileLayer(int layer) { return layer >= 0 && layer < TileLayerCount; }

bool IsObjectLayer(int layer) { return layer >= TileLayerCount && layer < TileLayerCount + ObjectLayerCount; }

std::vector<TByteWrite> BrushWrites(int layer, const TTileBrush& brush, int column, int row)
{
    std::vector<TByteWrite> writes;
    if (!IsTileLayer(layer))
        return writes;
    for (int r = brush.Row0; r < brush.Row1; ++r)
        for (int c = brush.Column0; c < brush.Column1; ++c) {
            // Each brush tile lands as far from the target cell as it lies from the brush's
            // top-left: with Column0 2 and column 5, brush column 4 goes to column 7.
            const int targetColumn = column + c - brush.Column0;
            const int targetRow = row + r - brush.Row0;
            if (IsCell(targetColumn, targetRow))
                writes.push_back({TileOffset(layer, CellOf(targetColumn, targetRow)), brush.TileAt(r, c)});
        }
    return writes;
}

std::vector<TByteWrite> ObjectWrites(int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
{
    if (!IsObjectLayer(layer) || !IsCell(column, row))
        return {};
    const int cell = CellOf(column, row);
    return {{BankOffset(layer, cell), bank}, {ObjectOffset(layer, cell), object}};
}

std::vector<TByteWrite> FillWrites(const TPWRoom& room, int layer, int column, int row, std::uint8_t tile)
{
    std::vector<TByteWrite> writes;
    if (!IsTileLayer(layer) || !IsCell(column, row))
        return writes;
    const std::uint8_t replaced = room.Data[static_cast<std::size_t>(TileOffset(layer, CellOf(column, row)))];
    if (replaced == tile)
        return writes;
    // A cell is marked seen when first looked at, whether it matches or not, so each cell is
    // tested once and pushed at most once.
    std::array<bool, RoomCells> seen{};
    std::vector<std::pair<int, int>> pending{{column, row}};
    seen[static_cast<std::size_t>(CellOf(column, row))] = true;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        writes.push_back({TileOffset(layer, CellOf(c, r)), tile});
        for (const auto [nc, nr] : {std::pair{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}) {
            if (!IsCell(nc, nr) || seen[static_cast<std::size_t>(CellOf(nc, nr))])
                continue;
            seen[static_cast<std::size_t>(CellOf(nc, nr))] = true;
            if (room.Data[static_cast<std::size_t>(TileOffset(layer, CellOf(nc, nr)))] == replaced)
                pending.emplace_back(nc, nr);
        }
    }
    return writes;
}

TTileBrush TileBrushAt(const TPWRoom& room, int layer, int column, int row)
{
    const std::uint8_t tile = room.Data[static_cast<std::size_t>(TileOffset(layer, CellOf(column, row)))];
    // A tile byte holds the tileset in bit 7, the row in bits 4 to 6 and the column in bits 0 to
    // 3, the reverse of TTileBrush::TileAt: byte 154 gives tileset 1, row 1, column 10.
    const int tileRow = (tile >> 4) & 7;
    const int tileColumn = tile & 15;
    return {tile >> 7, tileRow, tileRow + 1, tileColumn, tileColumn + 1};
}

std::pair<std::uint8_t, std::uint8_t> ObjectAt(const TPWRoom& room, int layer, int column, int row)
{
    const int cell = CellOf(column, row);
    return {room.Data[static_cast<std::size_t>(BankOffset(layer, cell))],
            room.Data[static_cast<std::size_t>(ObjectOffset(layer, cell))]};
}

std::vector<TByteWrite> TilesetStepWrites(const TPWRoom& room, int side, int step)
{
    const TRoomParam param = side == 0 ? TilesetA : TilesetB;
    // Adding 256 keeps the sum positive for negative steps: value 1 with step -3 gives (1 - 3 +
    // 256) % 256 = 254.
    return {{param, static_cast<std::uint8_t>((room.Param(param) + step % 256 + 256) % 256)}};
}

}  // namespace rw
