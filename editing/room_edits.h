#pragma once

#include <cstdint>
#include <vector>

#include "editing/level_document.h"

namespace rw {

// The tiles of a brush: rows Row0 to Row1 - 1 and columns Column0 to Column1 - 1 of tileset A
// (0) or B (1).
struct TTileBrush {
    int Tileset = 0;
    int Row0 = 0;
    int Row1 = 1;
    int Column0 = 0;
    int Column1 = 1;
    std::uint8_t TileAt(int row, int column) const
    {
        return static_cast<std::uint8_t>(Tileset * 128 + row * 16 + column);
    }
};

bool IsTileLayer(int layer);
bool IsObjectLayer(int layer);

// The brush with its top-left tile on the cell, cut at the room's edges.
std::vector<TByteWrite> BrushWrites(int layer, const TTileBrush& brush, int column, int row);
// The object and its bank on the cell of an object layer.
std::vector<TByteWrite> ObjectWrites(int layer, int column, int row, std::uint8_t bank, std::uint8_t object);
// `tile` on every cell of the tile layer joined to the cell, left, right, up or down, through
// cells holding the same byte as it.
std::vector<TByteWrite> FillWrites(const TPWRoom& room, int layer, int column, int row, std::uint8_t tile);
// What lies on the cell of the layer: a tile as a one-tile brush, an object as bank and object.
TTileBrush TileBrushAt(const TPWRoom& room, int layer, int column, int row);
std::pair<std::uint8_t, std::uint8_t> ObjectAt(const TPWRoom& room, int layer, int column, int row);
// The room's tileset of that side (0 = A, 1 = B) moved on by `step`, modulo 256.
std::vector<TByteWrite> TilesetStepWrites(const TPWRoom& room, int side, int step);

}  // namespace rw
