/*
 * Paints the terrain tiles of a demo tileset in a TTheme's colours, each on its own 24-pixel
 * square canvas. Each painter draws only into the cell it is given, and several build on another
 * painter's result. The mirrored tiles paint the left-facing version and then flip the whole
 * canvas, so the flip must come last. Pixels plotted or filled with Clear stay open in the
 * finished tile. Drawings pairs each tile id with its painter, and TerrainTiles hands that table
 * to the tileset picture, which places each cell by its id.
 */
#include <cmath>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/texture.h"
#include "tools/demo/tile_painters.h"
#include "tools/demo/tileset_theme.h"

namespace rw::demo {

namespace {

// Cell width and height in pixels; it must match TileSize in the tileset picture, which creates
// every cell at that size before calling a painter.
constexpr int Size = 24;

void Earth(TCanvas& c, const TTheme& t)
{
    // Fills the whole cell and then lays two stone patches over it; GrassTop and, through it, both
    // grass ends start from this.
    Speckle(c, 0, 0, Size, Size, t.Earth, 1);
    c.FillEllipse(4, 15, 4, 3, Shade(t.Stone, 0.9));
    c.FillEllipse(16, 6, 3, 3, Shade(t.Stone, 0.8));
}

// A grass band over rows 3 to 8 with blades above it: the tips leave gaps to see through.
void GrassBand(TCanvas& c, const TTheme& t)
{
    for (int x = 0; x < Size; ++x) {
        // The band's lowest row varies per column; if Noise gives 7, bottom is 6 + 7 % 3 = 7, so
        // rows 3 to 7 are grass and row 7 gets the dark edge.
        const int bottom = 6 + Noise(x, 0, 7) % 3;
        // The height bottom - 2, starting at row 3, makes the last filled row exactly bottom.
        c.FillRect(x, 3, 1, bottom - 2, t.Grass);
        c.Plot(x, 3, Shade(t.Grass, 1.2));
        c.Plot(x, bottom, Shade(t.Grass, 0.7));
        // One column in three gets no blade, which leaves the gaps between tips.
        if (x % 3 != 1) {
            // tip falls between 0 and 2, and a blade of height 3 - tip always ends on row 2, just
            // above the band.
            const int tip = 2 - Noise(x, 1, 7) % 3;
            c.FillRect(x, tip, 1, 3 - tip, Shade(t.Grass, 1.12));
        }
    }
}

void GrassTop(TCanvas& c, const TTheme& t)
{
    Earth(c, t);
    GrassBand(c, t);
}

// The left end of a grassy ground: grass runs down the side and the corner is rounded off.
void GrassLeft(TCanvas& c, const TTheme& t)
{
    // Starts from a full GrassTop and then covers the left three columns, rows 3 to 14, with grass
    // and a bright outer column.
    GrassTop(c, t);
    c.FillRect(0, 3, 3, 12, t.Grass);
    c.FillRect(0, 3, 1, 12, Shade(t.Grass, 1.2));
    // Clears each pixel of the top-left 9 × 9 block whose centre lies more than 9 pixels from (9,
    // 9): pixel (0, 0) gives 8.5² + 8.5² = 144.5 > 81 and is cleared, while (4, 4) gives 40.5 and
    // stays.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if ((9 - x - 0.5) * (9 - x - 0.5) + (9 - y - 0.5) * (9 - y - 0.5) > 81)
                c.Plot(x, y, Clear);
}

void GrassRight(TCanvas& c, const TTheme& t)
{
    GrassLeft(c, t);
    // Mirrors the finished left end, so every change to GrassLeft shows up on the right end too.
    c.FlipHorizontally();
}

// The underside of ground, with roots hanging into the open below.
void EarthCeiling(TCanvas& c, const TTheme& t)
{
    // Only the top 18 rows are earth; rows 18 to 23 stay open for the roots.
    Speckle(c, 0, 0, Size, 18, t.Earth, 2);
    c.FillRect(0, 17, Size, 1, Shade(t.Earth, 0.7));
    const TRgba root = Shade(t.Wood, 0.75);
    for (const int x : {4, 11, 19}) {
        // Each of the three roots hangs 3 to 6 rows from row 18, its length taken from Noise at
        // that root's column.
        const int length = 3 + Noise(x, 2, 5) % 4;
        // On rows divisible by 3 (18 and 21) the root steps one column right, which gives it a
        // kink.
        for (int y = 18; y < 18 + length; ++y)
            c.Plot(x + (y % 3 == 0 ? 1 : 0), y, root);
    }
}

// Solid below the diagonal that rises to the right, grass along the slope.
void SlopeUp(TCanvas& c, const TTheme& t)
{
    for (int x = 0; x < Size; ++x) {
        // The surface row drops one row per column to the left: column 0 fills only row 23, and
        // column 23 fills the full height.
        const int surface = Size - 1 - x;
        for (int y = surface; y < Size; ++y) {
            // The top four filled rows of each column are grass, with the surface row lit; at
            // column 10 the surface is row 13, rows 13 to 16 are grass and 17 to 23 earth.
            const bool grass = y < surface + 4;
            c.Plot(x, y, grass ? (y == surface ? Shade(t.Grass, 1.2) : t.Grass) : t.Earth);
        }
    }
}

void SlopeDown(TCanvas& c, const TTheme& t)
{
    SlopeUp(c, t);
    // Mirrors the rising slope into a falling one, so it must follow all drawing.
    c.FlipHorizontally();
}

void Stone(TCanvas& c, const TTheme& t)
{
    Speckle(c, 0, 0, Size, Size, t.Stone, 3);
    Bevel(c, 0, 0, Size, Size, t.Stone, 2);
    // Two joined lines draw one crack, from (6, 7) to (9, 11) and down to (8, 15).
    c.Line(6, 7, 9, 11, Shade(t.Stone, 0.7));
    c.Line(9, 11, 8, 15, Shade(t.Stone, 0.7));
}

// Four courses of bricks in mortar, every other course shifted by half a brick.
void Bricks(TCanvas& c, const TTheme& t)
{
    // Mortar is laid first, and bricks 11 wide by 5 tall in steps of 12 and 6 leave one-pixel
    // mortar gaps between them.
    c.FillRect(0, 0, Size, Size, t.Mortar);
    for (int course = 0; course < 4; ++course) {
        const int y = course * 6;
        // Odd courses start half a brick to the left, at -6, 6 and 18, so their bricks run past
        // both sides of the cell and offset the joints from the courses above and below.
        for (int x = course % 2 == 0 ? 0 : -6; x < Size; x += 12) {
            // The brick's shade factor falls between 0.90 and 1.09; the + 30 keeps Noise's first
            // argument non-negative for the -6 start.
            const TRgba brick = Shade(t.Brick, 0.9 + Noise(x + 30, course, 3) % 20 / 100.0);
            c.FillRect(x, y, 11, 5, brick);
            // Each brick's top row is lit.
            c.FillRect(x, y, 11, 1, Shade(brick, 1.2));
        }
    }
}

void Crate(TCanvas& c, const TTheme& t)
{
    c.FillRect(0, 0, Size, Size, t.Wood);
    const TRgba dark = Shade(t.Wood, 0.65);
    // Two passes make each diagonal two pixels thick, one from each top corner to the opposite
    // bottom corner.
    for (int i = 0; i < 2; ++i) {
        c.Line(2 + i, 2, Size - 3, Size - 3 - i, dark);
        c.Line(Size - 3 - i, 2, 2, Size - 3 - i, dark);
    }
    // The frames follow the diagonals, so the border covers the lines' ends.
    c.Frame(0, 0, Size, Size, dark);
    c.Frame(1, 1, Size - 2, Size - 2, Shade(t.Wood, 0.8));
}

void Metal(TCanvas& c, const TTheme& t)
{
    c.FillRect(0, 0, Size, Size, t.Metal);
    Bevel(c, 0, 0, Size, Size, t.Metal, 2);
    // Four rivets at (4, 4), (4, 18), (18, 4) and (18, 18), each a lit 2 × 2 square with a dark
    // lower-right pixel.
    for (const int x : {4, 18})
        for (const int y : {4, 18}) {
            c.FillRect(x, y, 2, 2, Shade(t.Metal, 1.4));
            c.Plot(x + 1, y + 1, Shade(t.Metal, 0.6));
        }
}

// A boulder: its rounded corners are open.
void Rock(TCanvas& c, const TTheme& t)
{
    // A darker outer ellipse, the main body inside it and a lit patch near the top left give the
    // boulder its shading.
    c.FillEllipse(0, 1, 24, 23, Shade(t.Stone, 0.85));
    c.FillEllipse(2, 2, 19, 17, t.Stone);
    c.FillEllipse(5, 4, 7, 4, Shade(t.Stone, 1.2));
}

void Sand(TCanvas& c, const TTheme& t)
{
    // The sand colour is a blend of the theme's earth and a fixed light colour, so every theme
    // gets its own sand.
    const TRgba sand = Mix(t.Earth, Rgb(236, 214, 150), 0.6);
    Speckle(c, 0, 0, Size, Size, sand, 4);
    // Two ripple lines at rows 6 and 15 shift by round(sin(x × 0.5)), between -1 and 1; at x = 3,
    // sin(1.5) ≈ 0.997 moves the pixel one row down.
    for (const int y : {6, 15})
        for (int x = 0; x < Size; ++x)
            c.Plot(x, y + static_cast<int>(std::lround(std::sin(x * 0.5))), Shade(sand, 0.85));
}

void Hedge(TCanvas& c, const TTheme& t)
{
    Speckle(c, 0, 0, Size, Size, t.Leaves, 5);
    // Fourteen leaf clumps at positions of 0 to 20 from Noise, alternating lighter and darker
    // shades.
    for (int i = 0; i < 14; ++i)
        c.FillEllipse(Noise(i, 3, 5) % 21, Noise(i, 4, 5) % 21, 4, 3, Shade(t.Leaves, i % 2 ? 1.25 : 0.8));
}

void Barrel(TCanvas& c, const TTheme& t)
{
    // An ellipse gives the rounded top and bottom, the rectangle the straight middle, then three
    // stave lines and two metal hoops at rows 4–5 and 18–19.
    c.FillEllipse(1, 0, 22, 24, Shade(t.Wood, 0.8));
    c.FillRect(3, 1, 18, 22, t.Wood);
    for (const int x : {7, 12, 17})
        c.FillRect(x, 1, 1, 22, Shade(t.Wood, 0.75));
    for (const int y : {4, 18})
        c.FillRect(1, y, 22, 2, t.Metal);
}

// A wooden plank over the top eight rows only, so the rest of the cell stays open.
void Plank(TCanvas& c, const TTheme& t, bool leftEnd, bool rightEnd)
{
    // Rows 0 to 7 only: a lit top edge, a dark bottom edge and two joints at columns 7 and 15.
    c.FillRect(0, 0, Size, 8, t.Wood);
    c.FillRect(0, 0, Size, 1, Shade(t.Wood, 1.25));
    c.FillRect(0, 7, Size, 1, Shade(t.Wood, 0.6));
    for (const int x : {7, 15})
        c.FillRect(x, 1, 1, 6, Shade(t.Wood, 0.75));
    // A capped end gets a dark end column and open corner pixels, which round it off.
    if (leftEnd) {
        c.FillRect(0, 1, 1, 6, Shade(t.Wood, 0.6));
        c.Plot(0, 0, Clear);
        c.Plot(0, 7, Clear);
    }
    if (rightEnd) {
        c.FillRect(Size - 1, 1, 1, 6, Shade(t.Wood, 0.6));
        c.Plot(Size - 1, 0, Clear);
        c.Plot(Size - 1, 7, Clear);
    }
}

// The three platform pieces differ only in which ends are capped, so a run of them reads left cap,
// middles, right cap.
void PlatformLeft(TCanvas& c, const TTheme& t) { Plank(c, t, true, false); }
void Platform(TCanvas& c, const TTheme& t) { Plank(c, t, false, false); }
void PlatformRight(TCanvas& c, const TTheme& t) { Plank(c, t, false, true); }

void StoneLedge(TCanvas& c, const TTheme& t)
{
    // Only the top 12 rows get stone, with a one-pixel bevel.
    Speckle(c, 0, 0, Size, 12, t.Stone, 6);
    Bevel(c, 0, 0, Size, 12, t.Stone, 1);
}

// A rope with planks hanging from it; light shows between the planks.
void Bridge(TCanvas& c, const TTheme& t)
{
    // The rope is row 1, and planks hang below it from row 2 to row 6.
    c.FillRect(0, 1, Size, 1, Shade(t.Wood, 0.55));
    // Planks repeat every 6 columns: columns 0 to 4 are plank with a lit column 0, and column 5 is
    // left open.
    for (int x = 0; x < Size; ++x)
        if (x % 6 != 5)
            c.FillRect(x, 2, 1, 5, x % 6 == 0 ? Shade(t.Wood, 1.2) : t.Wood);
}

void Ladder(TCanvas& c, const TTheme& t)
{
    // Two three-pixel rails at columns 3–5 and 18–20, each lit on its left and dark on its right.
    for (const int x : {3, 18}) {
        c.FillRect(x, 0, 3, Size, t.Wood);
        c.FillRect(x, 0, 1, Size, Shade(t.Wood, 1.25));
        c.FillRect(x + 2, 0, 1, Size, Shade(t.Wood, 0.7));
    }
    // Rungs span columns 6 to 17 between the rails at rows 3, 11 and 19, with a darker lower row.
    for (const int y : {3, 11, 19}) {
        c.FillRect(6, y, 12, 2, Shade(t.Wood, 0.95));
        c.FillRect(6, y + 1, 12, 1, Shade(t.Wood, 0.75));
    }
}

void Lattice(TCanvas& c, const TTheme& t)
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Two sets of diagonal slats, 2 pixels wide every 12 pixels; where they cross, the
            // lighter set wins because of the else.
            if ((x + y) % 12 < 2)
                c.Plot(x, y, Shade(t.Wood, 1.1));
            else if ((x - y + Size) % 12 < 2)
                c.Plot(x, y, Shade(t.Wood, 0.8));
        }
}

void Grate(TCanvas& c, const TTheme& t)
{
    // Bars at columns 2–3, 8–9, 14–15 and 20–21, each lit on its left column.
    for (int x = 0; x < Size; ++x)
        if (x % 6 == 2 || x % 6 == 3)
            c.FillRect(x, 0, 1, Size, x % 6 == 2 ? Shade(t.Metal, 1.3) : t.Metal);
    // The top and bottom bands come after the bars, so they run over them.
    c.FillRect(0, 0, Size, 2, Shade(t.Metal, 0.8));
    c.FillRect(0, Size - 2, Size, 2, Shade(t.Metal, 0.8));
}

void Fence(TCanvas& c, const TTheme& t)
{
    // The rails, rows 7–9 and 15–17, come first so that the posts cover them.
    for (const int y : {7, 15})
        c.FillRect(0, y, Size, 3, Shade(t.Wood, 0.85));
    for (const int x : {3, 15}) {
        // Two posts, columns 3–7 and 15–19, run from row 4 down, each with a pointed top and a lit
        // left edge.
        c.FillRect(x, 4, 5, Size - 4, t.Wood);
        c.FillTriangle({x - 0.5, 4.5}, {x + 5.5, 4.5}, {x + 2.5, 0.5}, t.Wood);
        c.FillRect(x, 4, 1, Size - 4, Shade(t.Wood, 1.2));
    }
}

void Spikes(TCanvas& c, const TTheme& t)
{
    // Four spikes 6 pixels wide with their points at row 3; the second triangle darkens each
    // spike's right half.
    for (int i = 0; i < 4; ++i) {
        const double left = i * 6;
        c.FillTriangle({left, 19}, {left + 6, 19}, {left + 3, 3}, Shade(t.Metal, 1.3));
        c.FillTriangle({left + 3, 19}, {left + 6, 19}, {left + 3, 3}, Shade(t.Metal, 0.9));
    }
    // The base bar, rows 19 to 23, is drawn after the spikes and covers their bottom edge.
    c.FillRect(0, 19, Size, 5, t.Metal);
    Bevel(c, 0, 19, Size, 5, t.Metal, 1);
}

void Chain(TCanvas& c, const TTheme& t)
{
    // Links are 6 rows apart from y = -2, so the first one is cut by the top edge; even links are
    // ovals with a hole cleared in them, and odd links are bars.
    for (int link = 0; link < 4; ++link) {
        const int y = link * 6 - 2;
        if (link % 2 == 0) {
            c.FillEllipse(8, y, 8, 10, t.Metal);
            c.FillEllipse(10, y + 2, 4, 6, Clear);
        } else {
            c.FillRect(11, y, 2, 10, Shade(t.Metal, 1.2));
        }
    }
}

// A stone frame; the panes are open, or glass where the tileset has its own alpha.
void Window(TCanvas& c, const TTheme& t)
{
    Speckle(c, 0, 0, Size, Size, t.Stone, 7);
    // Only OwnAlpha tilesets are saved with SaveWithAlpha, so only they get a partly see-through
    // pane; keyed tilesets get open panes.
    const TRgba pane = t.OwnAlpha ? WithAlpha(Mix(t.Liquid, White, 0.7), 90) : Clear;
    for (const int x : {3, 13})
        for (const int y : {3, 13})
            c.FillRect(x, y, 8, 8, pane);
    // The bevel comes after the panes, so the frame's edges stay over them.
    Bevel(c, 0, 0, Size, Size, t.Stone, 1);
}

void HalfBricks(TCanvas& c, const TTheme& t)
{
    Bricks(c, t);
    // Clears the top 12 rows, which leaves the bottom two courses of the full brick tile.
    c.FillRect(0, 0, Size, 12, Clear);
}

void Pillar(TCanvas& c, const TTheme& t)
{
    // The shaft covers columns 5 to 18, and the capital and base, columns 3 to 20, stick out past
    // it.
    Speckle(c, 5, 0, 14, Size, t.Stone, 8);
    for (const int x : {8, 12, 15})
        c.FillRect(x, 3, 1, Size - 6, Shade(t.Stone, 0.75));
    c.FillRect(3, 0, 18, 3, Shade(t.Stone, 1.1));
    c.FillRect(3, Size - 3, 18, 3, Shade(t.Stone, 0.85));
}

void Rope(TCanvas& c, const TTheme& t)
{
    c.FillRect(11, 0, 2, Size, Shade(t.Wood, 1.15));
    // A dark mark every third row, alternating sides by row parity: row 0 on column 11, row 3 on
    // 12, row 6 on 11.
    for (int y = 0; y < Size; y += 3)
        c.Plot(y % 2 == 0 ? 11 : 12, y, Shade(t.Wood, 0.6));
}

// Four steps rising to the right.
void Steps(TCanvas& c, const TTheme& t)
{
    for (int step = 0; step < 4; ++step) {
        // Step 0 fills columns 0–5 from row 18, and each step after it starts 6 columns further
        // right and 6 rows higher, up to step 3 at row 0.
        const int top = 18 - 6 * step;
        Speckle(c, 6 * step, top, 6, Size - top, t.Stone, 9);
        c.FillRect(6 * step, top, 6, 1, Shade(t.Stone, 1.25));
    }
}

// Each entry's tile id decides where the tileset picture puts the painted cell.
constexpr TTileDrawing Drawings[] = {
    {TileEarth, Earth},
    {TileGrassTop, GrassTop},
    {TileGrassLeft, GrassLeft},
    {TileGrassRight, GrassRight},
    {TileEarthCeiling, EarthCeiling},
    {TileSlopeUp, SlopeUp},
    {TileSlopeDown, SlopeDown},
    {TileStone, Stone},
    {TileBricks, Bricks},
    {TileCrate, Crate},
    {TileMetal, Metal},
    {TileRock, Rock},
    {TileSand, Sand},
    {TileHedge, Hedge},
    {TileBarrel, Barrel},
    {TilePlatformLeft, PlatformLeft},
    {TilePlatform, Platform},
    {TilePlatformRight, PlatformRight},
    {TileStoneLedge, StoneLedge},
    {TileBridge, Bridge},
    {TileLadder, Ladder},
    {TileLattice, Lattice},
    {TileGrate, Grate},
    {TileFence, Fence},
    {TileSpikes, Spikes},
    {TileChain, Chain},
    {TileWindow, Window},
    {TileHalfBricks, HalfBricks},
    {TilePillar, Pillar},
    {TileRope, Rope},
    {TileSteps, Steps},
};

}  // namespace

// The span points at the table in this file, which lasts for the whole run.
std::span<const TTileDrawing> TerrainTiles() { return Drawings; }

}  // namespace rw::demo
