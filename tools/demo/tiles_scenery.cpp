/*
 * Paints the background and liquid tiles of a tileset, each into a clear 24 × 24 cell, and lists
 * them in Drawings, which SceneryTiles hands out. The back earth, bricks and stone tiles reuse the
 * terrain painters from TerrainTiles and darken the result. Shapes come from fixed coordinates and
 * seeded Noise, so every run and every theme draws the same layout in the theme's colours.
 */
#include <cmath>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/texture.h"
#include "tools/demo/tile_painters.h"
#include "tools/demo/tileset_theme.h"

namespace rw::demo {

namespace {

constexpr int Size = 24;
// Opacity of the water body. The surface band and the streaks use their own values.
constexpr int LiquidAlpha = 150;

// Background versions of solid tiles are darker, so they read as being further away.
void Darkened(TTile tile, TCanvas& c, const TTheme& t)
{
    // Paints every terrain drawing listed for the tile, then shades each pixel with nonzero alpha
    // by 0.55. A tile with no terrain drawing leaves the cell clear.
    for (const TTileDrawing& drawing : TerrainTiles())
        if (drawing.Tile == tile)
            drawing.Paint(c, t);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (c.Pixel(x, y).A != 0)
                c.Plot(x, y, Shade(c.Pixel(x, y), 0.55));
}

void BackEarth(TCanvas& c, const TTheme& t) { Darkened(TileEarth, c, t); }
void BackBricks(TCanvas& c, const TTheme& t) { Darkened(TileBricks, c, t); }
void BackStone(TCanvas& c, const TTheme& t) { Darkened(TileStone, c, t); }

void Bush(TCanvas& c, const TTheme& t)
{
    c.FillEllipse(0, 9, 13, 15, Shade(t.Leaves, 0.85));
    c.FillEllipse(11, 10, 13, 14, Shade(t.Leaves, 0.9));
    c.FillEllipse(5, 4, 14, 17, t.Leaves);
    c.FillEllipse(8, 7, 5, 4, Shade(t.Leaves, 1.3));
    // Flower dots sit at x 5, 14 and 18, on rows 15, 16 and 16 from 14 + x % 4.
    for (const int x : {5, 14, 18})
        c.FillRect(x, 14 + x % 4, 2, 2, t.Flower);
}

void Trunk(TCanvas& c, const TTheme& t)
{
    const TRgba bark = Shade(t.Wood, 0.75);
    c.FillRect(7, 0, 10, Size, bark);
    c.FillRect(7, 0, 2, Size, Shade(bark, 1.25));
    // Two bark grooves at columns 11 and 14. Each pixel is darkened unless its noise value is a
    // multiple of 5.
    for (const int x : {11, 14})
        for (int y = 0; y < Size; ++y)
            if (Noise(x, y, 11) % 5 != 0)
                c.Plot(x, y, Shade(bark, 0.7));
}

// Leaves filling the cell with only the corners open, so that crowns join into one canopy.
void Crown(TCanvas& c, const TTheme& t)
{
    Speckle(c, 0, 0, Size, Size, t.Leaves, 36);
    for (int i = 0; i < 8; ++i)
        c.FillEllipse(Noise(i, 5, 12) % 18, Noise(i, 6, 12) % 18, 6, 5, Shade(t.Leaves, i % 2 ? 1.2 : 0.85));
    // Steps of 3, 2 and 1 pixels cut each corner.
    for (int i = 0; i < 3; ++i) {
        c.FillRect(0, i, 3 - i, 1, Clear);
        c.FillRect(Size - 3 + i, i, 3 - i, 1, Clear);
        c.FillRect(0, Size - 1 - i, 3 - i, 1, Clear);
        c.FillRect(Size - 3 + i, Size - 1 - i, 3 - i, 1, Clear);
    }
}

void Flowers(TCanvas& c, const TTheme& t)
{
    const int heights[] = {11, 7, 13};
    const int columns[] = {5, 12, 19};
    for (int i = 0; i < 3; ++i) {
        const int x = columns[i];
        const int top = heights[i];
        // Three flowers at columns 5, 12 and 19. Each has a stem from two rows below the head to
        // the cell's bottom, a 5 × 5 head with its corners cleared, and a yellow 3 × 3 centre.
        c.FillRect(x, top + 2, 1, Size - top - 2, Shade(t.Grass, 0.8));
        c.FillRect(x - 2, top, 5, 5, t.Flower);
        c.FillRect(x - 2, top, 1, 1, Clear);
        c.FillRect(x + 2, top, 1, 1, Clear);
        c.FillRect(x - 2, top + 4, 1, 1, Clear);
        c.FillRect(x + 2, top + 4, 1, 1, Clear);
        c.FillRect(x - 1, top + 1, 3, 3, Yellow);
    }
}

void TallGrass(TCanvas& c, const TTheme& t)
{
    for (int i = 0; i < 8; ++i) {
        // Eight blades at x 1, 4, ..., 22, each 8 to 18 pixels tall. Odd blades lean 2 pixels
        // right and even ones 2 pixels left.
        const int x = 1 + 3 * i;
        const int height = 8 + Noise(i, 7, 13) % 11;
        c.Line(x, Size - 1, x + (i % 2 ? 2 : -2), Size - 1 - height, Shade(t.Grass, i % 3 == 0 ? 1.2 : 0.95));
    }
}

void Cloud(TCanvas& c, const TTheme&)
{
    const TRgba shadow = Rgb(214, 222, 238);
    c.FillEllipse(0, 11, 13, 11, shadow);
    c.FillEllipse(11, 10, 13, 12, shadow);
    c.FillEllipse(5, 4, 14, 15, Rgb(250, 250, 255));
    c.FillEllipse(2, 11, 10, 9, Rgb(244, 246, 252));
    c.FillEllipse(12, 10, 10, 10, Rgb(244, 246, 252));
}

// A distant hill, pale so it stays behind the playing field.
TRgba HillColour(const TTheme& t) { return Mix(t.Grass, Rgb(200, 220, 240), 0.45); }

void HillTop(TCanvas& c, const TTheme& t)
{
    // The ellipses reach 6 pixels past both sides and far below the cell, so only the top of their
    // arc lies inside it. The lighter outer ellipse makes the edge.
    c.FillEllipse(-6, 6, 36, 40, Shade(HillColour(t), 1.1));
    c.FillEllipse(-5, 8, 34, 38, HillColour(t));
}

void Hill(TCanvas& c, const TTheme& t)
{
    c.FillRect(0, 0, Size, Size, HillColour(t));
    // Six darker specks at noise-chosen places, which are the same in every tileset.
    for (int i = 0; i < 6; ++i)
        c.Plot(Noise(i, 8, 14) % Size, Noise(i, 9, 14) % Size, Shade(HillColour(t), 0.9));
}

void Mushroom(TCanvas& c, const TTheme&)
{
    c.FillEllipse(2, 4, 20, 18, Rgb(206, 50, 50));
    // Clearing rows 13 and below turns the round cap into a dome before the stem is drawn.
    c.FillRect(0, 13, Size, 11, Clear);
    c.FillRect(9, 13, 6, 11, Paper);
    c.FillRect(9, 13, 6, 1, Shade(Paper, 0.8));
    for (const TPoint dot : {TPoint{6, 8}, TPoint{12, 6}, TPoint{16, 10}})
        c.FillEllipse(dot.X, dot.Y, 3, 3, White);
}

void Vine(TCanvas& c, const TTheme& t)
{
    for (int y = 0; y < 21; ++y) {
        // The stem sways as 12 + round(3 sin(y / 4)). Leaves grow at rows 2, 7, 12 and 17: on the
        // left at 2 and 12, on the right at 7 and 17.
        const int x = 12 + static_cast<int>(std::lround(3 * std::sin(y / 4.0)));
        c.FillRect(x, y, 2, 1, Shade(t.Leaves, 0.8));
        if (y % 5 == 2)
            c.FillEllipse(y % 10 == 2 ? x - 5 : x + 2, y, 5, 3, t.Leaves);
    }
}

void Torch(TCanvas& c, const TTheme& t)
{
    c.FillRect(10, 11, 4, 13, t.Wood);
    c.FillRect(8, 14, 8, 2, t.Metal);
    c.FillEllipse(7, 0, 10, 13, Orange);
    c.FillEllipse(9.5, 4, 5, 8, Yellow);
}

void Banner(TCanvas& c, const TTheme& t)
{
    c.FillRect(2, 1, 20, 2, t.Metal);
    c.FillRect(5, 3, 14, 19, t.Accent);
    // A clear triangle cuts a notch up from the bottom edge.
    c.FillTriangle({5, 22}, {19, 22}, {12, 15}, Clear);
    c.FillRect(5, 3, 1, 16, Shade(t.Accent, 1.3));
    c.FillEllipse(9, 6, 6, 6, Gold);
}

void Stalactite(TCanvas& c, const TTheme& t)
{
    c.FillTriangle({1, 0}, {15, 0}, {8, 22}, Shade(t.Stone, 0.9));
    c.FillTriangle({1, 0}, {8, 0}, {8, 22}, Shade(t.Stone, 1.1));
    c.FillTriangle({14, 0}, {23, 0}, {19, 12}, Shade(t.Stone, 0.8));
}

// Liquids: the tileset with its own alpha keeps their partial opacity, the others dither it.
void WaterTop(TCanvas& c, const TTheme& t)
{
    for (int x = 0; x < Size; ++x) {
        // The crest row 4 + round(1.5 sin(x π / 6)) repeats every 12 pixels, twice across the
        // cell, so the surface meets itself at the cell edges.
        const int crest = 4 + static_cast<int>(std::lround(1.5 * std::sin(x * 3.14159 / 6)));
        c.FillRect(x, crest, 1, 2, WithAlpha(Mix(t.Liquid, White, 0.5), 210));
        c.FillRect(x, crest + 2, 1, Size - crest - 2, WithAlpha(t.Liquid, LiquidAlpha));
    }
}

void Water(TCanvas& c, const TTheme& t)
{
    c.FillRect(0, 0, Size, Size, WithAlpha(t.Liquid, LiquidAlpha));
    for (const TPoint dash : {TPoint{3, 5}, TPoint{13, 11}, TPoint{6, 18}})
        c.FillRect(static_cast<int>(dash.X), static_cast<int>(dash.Y), 6, 1,
                   WithAlpha(Mix(t.Liquid, White, 0.4), 180));
}

void Waterfall(TCanvas& c, const TTheme& t)
{
    for (int x = 0; x < Size; ++x)
        c.FillRect(x, 0, 1, Size, x % 4 < 2 ? WithAlpha(Mix(t.Liquid, White, 0.3), 190) : WithAlpha(t.Liquid, 170));
    for (int i = 0; i < 5; ++i)
        c.FillRect(Noise(i, 10, 15) % 22, Noise(i, 11, 15) % 20, 1, 4, WithAlpha(White, 200));
}

void Glass(TCanvas& c, const TTheme& t)
{
    c.FillRect(0, 0, Size, Size, WithAlpha(Mix(t.Liquid, White, 0.7), 80));
    c.Line(4, 14, 14, 4, WithAlpha(White, 170));
    c.Line(8, 16, 16, 8, WithAlpha(White, 170));
    c.Frame(0, 0, Size, Size, t.Metal);
}

void Mist(TCanvas& c, const TTheme&)
{
    c.FillEllipse(0, 6, 16, 12, WithAlpha(White, 60));
    c.FillEllipse(9, 4, 15, 14, WithAlpha(White, 90));
}

constexpr TRgba LavaDark = Rgb(226, 84, 20);
constexpr TRgba LavaBright = Rgb(255, 190, 40);

void LavaTop(TCanvas& c, const TTheme&)
{
    for (int x = 0; x < Size; ++x) {
        const int crest = 5 + static_cast<int>(std::lround(1.5 * std::sin(x * 3.14159 / 8)));
        c.FillRect(x, crest, 1, 2, LavaBright);
        c.FillRect(x, crest + 2, 1, Size - crest - 2, LavaDark);
    }
}

void Lava(TCanvas& c, const TTheme&)
{
    c.FillRect(0, 0, Size, Size, LavaDark);
    c.FillEllipse(4, 6, 5, 5, LavaBright);
    c.FillEllipse(14, 15, 6, 6, LavaBright);
}

void Bubbles(TCanvas& c, const TTheme&)
{
    for (const TPoint bubble : {TPoint{3, 12}, TPoint{12, 3}, TPoint{14, 15}}) {
        c.FillEllipse(bubble.X, bubble.Y, 8, 8, WithAlpha(White, 190));
        // Clearing the inside leaves each bubble as an outline, with a white highlight pixel.
        c.FillEllipse(bubble.X + 1, bubble.Y + 1, 6, 6, Clear);
        c.Plot(static_cast<int>(bubble.X) + 2, static_cast<int>(bubble.Y) + 2, White);
    }
}

// Pairs each scenery tile number with its painter. Every entry lies in rows 2 and 3 of the
// tileset.
constexpr TTileDrawing Drawings[] = {
    {TileBackEarth, BackEarth},
    {TileBackBricks, BackBricks},
    {TileBackStone, BackStone},
    {TileBush, Bush},
    {TileTrunk, Trunk},
    {TileCrown, Crown},
    {TileFlowers, Flowers},
    {TileTallGrass, TallGrass},
    {TileCloud, Cloud},
    {TileHillTop, HillTop},
    {TileHill, Hill},
    {TileMushroom, Mushroom},
    {TileVine, Vine},
    {TileTorch, Torch},
    {TileBanner, Banner},
    {TileStalactite, Stalactite},
    {TileWaterTop, WaterTop},
    {TileWater, Water},
    {TileWaterfall, Waterfall},
    {TileGlass, Glass},
    {TileMist, Mist},
    {TileLavaTop, LavaTop},
    {TileLava, Lava},
    {TileBubbles, Bubbles},
};

}  // namespace

std::span<const TTileDrawing> SceneryTiles() { return Drawings; }

}  // namespace rw::demo
