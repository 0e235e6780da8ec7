/*
 * Paints bank 0: eight powerup pictures, four keys, three lettered shift portals and the warp,
 * each into a 24-pixel cell. Powerups share Badge as a backdrop, keys share Key and portals share
 * Portal, and the members of each family differ only in colour, letter or the sign drawn on top.
 * SpecialBank pairs every painter with the object index it is saved under.
 */
#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/object_bank.h"
#include "tools/demo/shapes.h"

namespace rw::demo {

namespace {

// Powerups sit on a round badge of their own colour, with a white sign on it.
void Badge(TCanvas& c, TRgba colour)
{
    c.FillEllipse(0, 0, 24, 24, Shade(colour, 0.55));
    c.FillEllipse(1, 1, 22, 22, colour);
    // The middle ellipse is inset one pixel inside the darker full-cell disc, leaving a rim; this
    // last, lighter ellipse near the top left is a highlight.
    c.FillEllipse(5, 3, 7, 4, Shade(colour, 1.35));
}

void Run(TCanvas& c)
{
    Badge(c, Orange);
    // The quarter-turn argument follows the same order as the sign painters and the warp's edge
    // arrows: 0 right, 1 down, 2 left, 3 up.
    Arrow(c, 9, 12, 10, 0, White);
    Arrow(c, 15, 12, 10, 0, White);
    c.FillRect(3, 8, 3, 1, White);
    c.FillRect(3, 15, 3, 1, White);
}

void WallClimb(TCanvas& c)
{
    Badge(c, Brown);
    for (int y = 5; y < 19; y += 4) {
        c.FillRect(14, y, 5, 3, Rgb(210, 110, 80));
        // Alternates the vertical joint between x 14 and 16: rows 5 and 13 give 14, rows 9 and 17
        // give 16, so the bricks look staggered.
        c.FillRect(y % 8 == 5 ? 14 : 16, y, 1, 3, Shade(Brown, 0.6));
    }
    Arrow(c, 9, 12, 12, 3, White);
}

void DoubleJump(TCanvas& c)
{
    Badge(c, Rgb(60, 150, 230));
    Arrow(c, 12, 8, 9, 3, White);
    Arrow(c, 12, 16, 9, 3, White);
}

void HighJump(TCanvas& c)
{
    Badge(c, Green);
    for (int i = 0; i < 4; ++i)
        c.Line(7, 19 - 3 * i, 17, 17 - 3 * i, White);
    c.FillRect(6, 19, 12, 2, Ink);
    Arrow(c, 12, 6, 8, 3, White);
}

void Eye(TCanvas& c)
{
    Badge(c, Rgb(120, 80, 190));
    c.FillEllipse(3, 7, 18, 10, White);
    c.FillEllipse(8, 7, 8, 10, Rgb(60, 130, 210));
    c.FillEllipse(10, 9, 4, 6, Ink);
    c.Plot(13, 9, White);
}

void Detector(TCanvas& c)
{
    Badge(c, Rgb(30, 150, 140));
    Ring(c, 4, 4, 16, 16, 1.5, White);
    Ring(c, 8, 8, 8, 8, 1.5, White);
    c.FillEllipse(10.5, 10.5, 3, 3, Red);
    c.Line(12, 12, 18, 6, White);
}

void Umbrella(TCanvas& c)
{
    Badge(c, Rgb(220, 90, 150));
    // The dome is built on its own canvas because clearing its lower half directly on c would also
    // erase the badge under it.
    TCanvas canopy(24, 24);
    canopy.FillEllipse(3, 4, 18, 14, White);
    canopy.FillRect(0, 11, 24, 13, Clear);
    c.Draw(canopy, 0, 0);
    c.FillRect(11, 10, 2, 9, Ink);
    c.FillRect(8, 17, 3, 2, Ink);
    c.FillRect(8, 15, 1, 2, Ink);
}

// A figure of dots: only half of it is there.
void Hologram(TCanvas& c)
{
    Badge(c, Rgb(40, 170, 210));
    TCanvas figure(24, 24);
    figure.FillEllipse(9, 3, 6, 6, White);
    figure.FillRect(8, 10, 8, 8, White);
    figure.FillRect(9, 18, 2, 4, White);
    figure.FillRect(13, 18, 2, 4, White);
    // Plots only pixels where x + y is even and the figure mask is opaque, a checkerboard that
    // keeps every other pixel of the figure.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x + y) % 2 == 0 && figure.Pixel(x, y).A != 0)
                c.Plot(x, y, White);
}

// A key lying on its side: a ring at the left, teeth at the right.
void Key(TCanvas& c, TRgba colour)
{
    const TRgba outline = Shade(colour, 0.5);
    c.FillEllipse(1, 6, 12, 12, outline);
    c.FillEllipse(2, 7, 10, 10, colour);
    // Punches the key's hole through the filled ring back to transparent.
    c.FillEllipse(5, 10, 4, 4, Clear);
    c.FillRect(11, 10, 12, 4, outline);
    c.FillRect(11, 11, 12, 2, colour);
    c.FillRect(16, 14, 3, 4, outline);
    c.FillRect(20, 14, 3, 5, outline);
    c.FillRect(17, 14, 1, 3, colour);
    c.FillRect(21, 14, 1, 4, colour);
}

void RedKey(TCanvas& c) { Key(c, Red); }
void YellowKey(TCanvas& c) { Key(c, Yellow); }
void BlueKey(TCanvas& c) { Key(c, Blue); }
void PurpleKey(TCanvas& c) { Key(c, Purple); }

// A shift: an oval portal with its letter.
void Portal(TCanvas& c, char letter, TRgba colour)
{
    c.FillEllipse(1, 0, 22, 24, Shade(colour, 0.5));
    c.FillEllipse(3, 2, 18, 20, colour);
    c.FillEllipse(6, 5, 12, 14, Shade(colour, 0.35));
    c.CenteredText(12, 7, std::string(1, letter), White, 2);
}

void ShiftA(TCanvas& c) { Portal(c, 'A', Rgb(170, 70, 220)); }
void ShiftB(TCanvas& c) { Portal(c, 'B', Rgb(40, 170, 170)); }
void ShiftC(TCanvas& c) { Portal(c, 'C', Rgb(230, 130, 40)); }

// The warp: arrows leave the room over all four edges.
void Warp(TCanvas& c)
{
    c.FillRect(5, 5, 14, 14, Rgb(30, 40, 110));
    c.Frame(5, 5, 14, 14, Rgb(120, 160, 255));
    c.CenteredText(12, 7, "W", White, 2);
    Arrow(c, 21, 12, 6, 0, Yellow);
    Arrow(c, 3, 12, 6, 2, Yellow);
    Arrow(c, 12, 3, 6, 3, Yellow);
    Arrow(c, 12, 21, 6, 1, Yellow);
}

}  // namespace

TBankDrawing SpecialBank()
{
    // List order decides the overview card, which shows the first six: the three shifts, the warp,
    // Run and WallClimb.
    return {0,
            "SPECIAL",
            {{14, ShiftA},   {15, ShiftB},     {16, ShiftC},   {20, Warp},     {3, Run},        {4, WallClimb},
             {5, DoubleJump}, {6, HighJump},   {7, Eye},       {8, Detector},  {9, Umbrella},   {10, Hologram},
             {21, RedKey},   {22, YellowKey}, {23, BlueKey}, {24, PurpleKey}}};
}

}  // namespace rw::demo
