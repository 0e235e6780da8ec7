/*
 * Assembles a tileset picture: each tile drawing paints a fresh 24-pixel cell, which is then drawn
 * into a 16 × 8 grid at the place its tile id gives, row by row. Terrain, scenery and panel tiles
 * go onto one canvas in that order. WriteTileset saves the result with alpha or with keying, as
 * the theme asks.
 */
#include "tools/demo/tileset_picture.h"

#include "tools/demo/canvas.h"
#include "tools/demo/tile_painters.h"
#include "tools/demo/tileset_theme.h"

namespace rw::demo {

namespace {

constexpr int TileSize = 24;
constexpr int Columns = 16;
constexpr int Rows = 8;

void PaintAll(TCanvas& tileset, std::span<const TTileDrawing> drawings, const TTheme& theme)
{
    for (const TTileDrawing& drawing : drawings) {
        TCanvas cell(TileSize, TileSize);
        drawing.Paint(cell, theme);
        // Tile id 37, for example, lands in column 37 % 16 = 5, row 37 / 16 = 2, at pixel (120,
        // 48).
        tileset.Draw(cell, drawing.Tile % Columns * TileSize, drawing.Tile / Columns * TileSize);
    }
}

}  // namespace

TCanvas DrawTileset(const TTheme& theme)
{
    TCanvas tileset(Columns * TileSize, Rows * TileSize);
    PaintAll(tileset, TerrainTiles(), theme);
    PaintAll(tileset, SceneryTiles(), theme);
    PaintPanelTiles(tileset, theme);
    return tileset;
}

void WriteTileset(const TTheme& theme, const std::string& folder)
{
    const TCanvas tileset = DrawTileset(theme);
    const std::string path = folder + "Tileset" + std::to_string(theme.Number) + ".png";
    if (theme.OwnAlpha)
        tileset.SaveWithAlpha(path);
    else
        tileset.SaveKeyed(path);
}

}  // namespace rw::demo
