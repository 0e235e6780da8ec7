#pragma once

#include <span>

#include "tools/demo/tile_layout.h"

namespace rw::demo {

class TCanvas;
struct TTheme;

// Draws one 24 × 24 tile into a clear cell; what stays clear is see-through.
using TTilePainter = void (*)(TCanvas& cell, const TTheme& theme);

struct TTileDrawing {
    TTile Tile;
    TTilePainter Paint;
};

// Rows 0 and 1: ground, walls, platforms and see-through structures.
std::span<const TTileDrawing> TerrainTiles();
// Rows 2 and 3: background scenery and liquids.
std::span<const TTileDrawing> SceneryTiles();
// The opacity ramp closing row 3 and rows 4 to 7, drawn straight into the tileset picture.
void PaintPanelTiles(TCanvas& tileset, const TTheme& theme);

}  // namespace rw::demo
