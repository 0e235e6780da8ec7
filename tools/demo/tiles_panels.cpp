/*
 * Paints the opacity ramp and rows 4 to 7 of a tileset directly into the tileset canvas. Each tile
 * is drawn on its own 24 × 24 cell and copied to its slot by Place. PaintPanelTiles runs the four
 * painters, and they write disjoint tile numbers (56 to 63, 64 to 95, 96 to 111, 112 to 127).
 */
#include <string>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/shapes.h"
#include "tools/demo/texture.h"
#include "tools/demo/tile_painters.h"
#include "tools/demo/tileset_theme.h"

namespace rw::demo {

namespace {

constexpr int Size = 24;
constexpr int Columns = 16;

TCanvas Cell() { return TCanvas(Size, Size); }

void Place(TCanvas& tileset, int tile, const TCanvas& cell)
{
    // Maps a tile number to its pixel slot: TileSigns + 13 = 109 lands at column 13, row 6, which
    // is (312, 144).
    tileset.Draw(cell, tile % Columns * Size, tile / Columns * Size);
}

// The liquid colour from fully opaque down to nearly clear, each tile labelled with its alpha.
void AlphaRamp(TCanvas& tileset, const TTheme& t)
{
    for (int step = 0; step < 8; ++step) {
        // Steps of 32 run from 255 down to 31 for the eighth tile.
        const int alpha = 255 - 32 * step;
        TCanvas cell = Cell();
        cell.FillRect(0, 0, Size, Size, WithAlpha(t.Liquid, alpha));
        cell.CenteredText(12, 10, std::to_string(alpha), Ink);
        Place(tileset, TileAlphaRamp + step, cell);
    }
}

std::vector<TRgba> BlockColours(const TTheme& t)
{
    // Sixteen colours, one for each column of the block and ledge rows. The liquid is made fully
    // opaque here.
    return {t.Earth, t.Grass, t.Stone, t.Brick, t.Wood, t.Metal, t.Leaves, t.Flower, WithAlpha(t.Liquid, 255),
            t.Accent, Red, Yellow, Blue, Purple, Paper, Ink};
}

void BlocksAndLedges(TCanvas& tileset, const TTheme& t)
{
    const std::vector<TRgba> colours = BlockColours(t);
    for (int i = 0; i < Columns; ++i) {
        TCanvas block = Cell();
        block.FillRect(0, 0, Size, Size, colours[i]);
        Bevel(block, 0, 0, Size, Size, colours[i], 2);
        Place(tileset, TileBlocks + i, block);
        TCanvas ledge = Cell();
        // The ledge keeps the top 12 of the 24 rows; the rest stays clear.
        ledge.FillRect(0, 0, Size, 12, colours[i]);
        Bevel(ledge, 0, 0, Size, 12, colours[i], 2);
        Place(tileset, TileLedges + i, ledge);
    }
}

TCanvas Plate(TRgba colour)
{
    TCanvas cell = Cell();
    // A darker disc one pixel larger shows as the plate's rim.
    cell.FillEllipse(1, 1, 22, 22, Shade(colour, 0.7));
    cell.FillEllipse(2, 2, 20, 20, colour);
    return cell;
}

TCanvas Board(const std::string& text, TRgba colour)
{
    TCanvas cell = Cell();
    cell.FillRect(0, 6, Size, 12, colour);
    Bevel(cell, 0, 6, Size, 12, colour, 1);
    cell.CenteredText(12, 10, text, White);
    return cell;
}

void Signs(TCanvas& tileset, const TTheme& t)
{
    // This order gives right, left, up and down at TileSigns + 0 to 3.
    const int turns[] = {0, 2, 3, 1};  // right, left, up, down
    for (int i = 0; i < 4; ++i) {
        TCanvas cell = Plate(Paper);
        Arrow(cell, 12, 12, 14, turns[i], Ink);
        Place(tileset, TileSigns + i, cell);
    }
    const char symbols[] = {'!', '?', '+', 'X'};
    for (int i = 0; i < 4; ++i) {
        TCanvas cell = Plate(Paper);
        cell.CenteredText(12, 5, std::string(1, symbols[i]), i == 0 ? Red : Ink, 3);
        Place(tileset, TileSigns + 4 + i, cell);
    }
    TCanvas star = Cell();
    Star(star, 12, 12.5, 11, Gold);
    Place(tileset, TileSigns + 8, star);
    TCanvas heart = Cell();
    Heart(heart, 12, 12, 20, Red);
    Place(tileset, TileSigns + 9, heart);
    TCanvas coin = Cell();
    coin.FillEllipse(3, 3, 18, 18, Shade(Gold, 0.75));
    coin.FillEllipse(5, 5, 14, 14, Gold);
    coin.FillRect(11, 8, 2, 8, Shade(Gold, 0.75));
    Place(tileset, TileSigns + 10, coin);
    TCanvas moon = Cell();
    moon.FillEllipse(3, 2, 19, 19, Paper);
    // A clear ellipse over the upper right of the disc leaves a crescent.
    moon.FillEllipse(9, 0, 17, 17, Clear);
    Place(tileset, TileSigns + 11, moon);
    TCanvas sun = Cell();
    // Four arrows, each 24 long and pointing in a different direction, make the rays. The disc
    // drawn after them covers their middles.
    for (int i = 0; i < 4; ++i)
        Arrow(sun, 12, 12, 24, i, Orange);
    sun.FillEllipse(5, 5, 14, 14, Yellow);
    Place(tileset, TileSigns + 12, sun);
    Place(tileset, TileSigns + 13, Board("EXIT", Green));
    Place(tileset, TileSigns + 14, Board("UP", t.Accent));
    Place(tileset, TileSigns + 15, Board("GO", Shade(t.Accent, 0.7)));
}

void Letters(TCanvas& tileset, const TTheme& t)
{
    for (int i = 0; i < Columns; ++i) {
        TCanvas cell = Cell();
        cell.FillRect(1, 1, 22, 22, Paper);
        Bevel(cell, 1, 1, 22, 22, Shade(t.Wood, 1.4), 1);
        // Letters past the sixteenth are dropped, and a shorter label leaves blank plates.
        if (i < static_cast<int>(t.Label.size()))
            cell.CenteredText(12, 5, std::string(1, t.Label[i]), Ink, 3);
        Place(tileset, TileLetters + i, cell);
    }
}

}  // namespace

void PaintPanelTiles(TCanvas& tileset, const TTheme& theme)
{
    AlphaRamp(tileset, theme);
    BlocksAndLedges(tileset, theme);
    Signs(tileset, theme);
    Letters(tileset, theme);
}

}  // namespace rw::demo
