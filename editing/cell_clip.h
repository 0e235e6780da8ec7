#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/level_document.h"

namespace rw {

class TPWRoom;

inline constexpr int LayerCount = TileLayerCount + ObjectLayerCount;

// A rectangle of cells of a room, corners included.
struct TCellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
    friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// The rectangle between two cells in any order, cut to the room; none when it misses the room.
std::optional<TCellRect> CellRectBetween(int column1, int row1, int column2, int row2);

// Copied cells: for each layer taken, its tile bytes (layers 0 to 3) or its object numbers and
// banks (layers 4 to 7), row by row, with the tilesets of the room they came from.
struct TCellClip {
    int Width = 0;
    int Height = 0;
    std::array<bool, LayerCount> Layers{};
    std::uint8_t TilesetA = 0;
    std::uint8_t TilesetB = 0;
    // Per layer, Width * Height values; object layers hold the object numbers here and the
    // banks in Banks.
    std::array<std::vector<std::uint8_t>, LayerCount> Values;
    std::array<std::vector<std::uint8_t>, LayerCount> Banks;
    friend bool operator==(const TCellClip&, const TCellClip&) = default;
};

TCellClip CopyCells(const TPWRoom& room, const TCellRect& cells, const std::array<bool, LayerCount>& layers);

// The writes that put the clip's top-left cell at (column, row) of the room, the cells outside
// the room cut off, and how many of its tiles name a tileset the room does not have. A tile
// whose tileset is one of the room's keeps its picture (A when both are that tileset).
struct TCellPaste {
    std::vector<TByteWrite> Writes;
    int ForeignTiles = 0;
};
TCellPaste PasteCells(const TCellClip& clip, const TPWRoom& room, int column, int row);

// The writes that set the cells of the layers to 0: tile 0, object 0 of bank 0.
std::vector<TByteWrite> ClearCells(const TCellRect& cells, const std::array<bool, LayerCount>& layers);

// The clip as the clipboard carries it: "RWCELLS", a version byte 1, width, height, a byte with
// bit n set for each layer n taken, tileset A and B, then each layer's values (object layers:
// objects, then banks). Parse refuses anything else: a damaged or foreign copy is no clip.
std::string SerializeClip(const TCellClip& clip);
std::optional<TCellClip> ParseClip(std::string_view bytes);

}  // namespace rw
