/*
 * Paints the banks whose objects block or change passage. Each block starts from a texture
 * function that covers the whole 24-pixel cell opaquely; Piece paints it on a scratch canvas and
 * copies only the pixels a shape predicate accepts into the real cell, darkening the shape's
 * border, while Rect, Rows, Columns and Whole are shorthands for rectangular shapes. Zone instead
 * hatches a cell and labels it. SolidBanks binds each object index to a lambda naming a texture
 * and a shape.
 */
#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/object_bank.h"
#include "tools/demo/texture.h"

namespace rw::demo {

namespace {

constexpr int Size = 24;

// Full-cell, fully opaque surfaces that the pieces below are cut from.
using TTexture = void (*)(TCanvas& cell);

void StrawTexture(TCanvas& c)
{
    Speckle(c, 0, 0, Size, Size, Rgb(222, 190, 92), 21);
    // Horizontal lines every third row give the straw grain; the darker two-row band at rows 15
    // and 16 is drawn over them afterwards.
    for (int y = 1; y < Size; y += 3)
        c.FillRect(0, y, Size, 1, Rgb(190, 150, 60));
    c.FillRect(0, 15, Size, 2, Rgb(150, 90, 40));
}

void StoneBricksTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(96, 96, 104));
    for (int course = 0; course < 4; ++course)
        for (int x = course % 2 == 0 ? 0 : -6; x < Size; x += 12)
            c.FillRect(x, course * 6 + 1, 11, 5, Rgb(168, 166, 160));
}

void PlanksTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(160, 108, 58));
    // Dark seams every sixth column make boards six pixels wide.
    for (const int x : {5, 11, 17, 23})
        c.FillRect(x, 0, 1, Size, Rgb(110, 70, 36));
}

void ChestTexture(TCanvas& c)
{
    PlanksTexture(c);
    c.FillRect(0, 13, Size, 3, Rgb(90, 90, 100));
    c.FillRect(10, 12, 5, 6, Gold);
    c.FillRect(12, 14, 1, 2, Ink);
}

void CrateTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(186, 134, 70));
    const TRgba dark = Rgb(120, 80, 40);
    // Each pass draws both diagonals, the second offset by a pixel, so the cross is two pixels
    // thick.
    for (int i = 0; i < 2; ++i) {
        c.Line(2 + i, 2, Size - 3, Size - 3 - i, dark);
        c.Line(Size - 3 - i, 2, 2, Size - 3 - i, dark);
    }
    c.Frame(1, 1, Size - 2, Size - 2, dark);
}

void SteelTexture(TCanvas& c)
{
    const TRgba steel = Rgb(132, 146, 170);
    c.FillRect(0, 0, Size, Size, steel);
    Bevel(c, 0, 0, Size, Size, steel, 2);
    for (const int x : {4, 18})
        for (const int y : {4, 18})
            c.FillRect(x, y, 2, 2, Rgb(220, 226, 236));
}

void StoneTexture(TCanvas& c)
{
    Speckle(c, 0, 0, Size, Size, Rgb(150, 148, 140), 22);
    Bevel(c, 0, 0, Size, Size, Rgb(150, 148, 140), 2);
}

void IceTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(170, 220, 246));
    c.Line(4, 12, 12, 4, White);
    c.Line(6, 19, 19, 6, White);
    Bevel(c, 0, 0, Size, Size, Rgb(170, 220, 246), 1);
}

void CabinetTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(140, 90, 50));
    for (const int y : {8, 16}) {
        c.FillRect(2, y, Size - 4, 6, Rgb(170, 116, 64));
        c.FillRect(10, y + 2, 4, 2, Gold);
    }
}

void SandbagTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(150, 128, 84));
    for (int row = 0; row < 4; ++row)
        for (int x = row % 2 == 0 ? 0 : -6; x < Size; x += 12)
            c.FillEllipse(x, 10 + row * 4, 12, 5, Rgb(206, 180, 120));
}

void QuestionTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Gold);
    Bevel(c, 0, 0, Size, Size, Gold, 2);
    c.CenteredText(12, 5, "?", Brown, 3);
}

void TntTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(200, 40, 36));
    c.FillRect(0, 8, Size, 8, Paper);
    c.CenteredText(12, 10, "TNT", Red);
}

void HazardTexture(TCanvas& c)
{
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            c.Plot(x, y, (x + y) / 3 % 2 == 0 ? Yellow : Ink);
}

void GrateBlockTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(46, 50, 60));
    // Bars 2 pixels wide start at 2, 7, 12, 17 and 22 in both directions.
    for (int i = 2; i < Size; i += 5) {
        c.FillRect(i, 0, 2, Size, Rgb(150, 160, 180));
        c.FillRect(0, i, Size, 2, Rgb(150, 160, 180));
    }
}

void PipeTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(80, 90, 110));
    c.FillRect(0, 6, Size, 12, Rgb(90, 170, 110));
    c.FillRect(0, 8, Size, 3, Rgb(150, 220, 160));
    c.FillRect(2, 4, 3, 16, Rgb(60, 130, 80));
    c.FillRect(19, 4, 3, 16, Rgb(60, 130, 80));
}

void GirderTexture(TCanvas& c)
{
    const TRgba steel = Rgb(196, 92, 56);
    c.FillRect(0, 0, Size, Size, steel);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if ((x + y) % 8 == 0 || (x - y + Size) % 8 == 0)
                c.Plot(x, y, Shade(steel, 0.7));
    // Rivets land at 3, 9, 15 and 21 in both directions.
    for (int i = 1; i < Size; i += 6)
        for (int j = 1; j < Size; j += 6)
            c.Plot(i + 2, j + 2, Shade(steel, 1.4));
}

void BracedTexture(TCanvas& c)
{
    c.FillRect(0, 0, Size, Size, Rgb(120, 60, 40));
    for (int i = 0; i < 3; ++i) {
        c.Line(i, 0, Size - 1, Size - 1 - i, Rgb(210, 110, 70));
        c.Line(Size - 1 - i, 0, 0, Size - 1 - i, Rgb(210, 110, 70));
    }
    c.Frame(0, 0, Size, Size, Rgb(210, 110, 70));
}

// Copies the pixels of a texture that lie inside a shape, and darkens the shape's outline
// where it is more than two pixels thick, so a piece reads as one object.
template <typename TInside>
void Piece(TCanvas& c, TTexture texture, TInside inside, bool outline = true)
{
    TCanvas full(Size, Size);
    texture(full);
    // Pixels outside the cell count as outside the shape, so a shape touching the cell's border is
    // outlined along that border too.
    const auto in = [&inside](int x, int y) { return x >= 0 && y >= 0 && x < Size && y < Size && inside(x, y); };
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (!in(x, y))
                continue;
            // A pixel is an edge pixel when any of its four neighbours is outside the shape.
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            c.Plot(x, y, outline && edge ? Shade(full.Pixel(x, y), 0.6) : full.Pixel(x, y));
        }
}

// The pixels x0..x1, y0..y1 of the cell, bounds included.
void Rect(TCanvas& c, TTexture texture, int x0, int y0, int x1, int y1)
{
    // Only rectangles at least three pixels deep in both directions are outlined; a two-pixel
    // strip is all edge and would be darkened entirely. Rows 22 to 23 give y1 - y0 = 1, so no
    // outline.
    const bool thick = x1 - x0 > 1 && y1 - y0 > 1;
    Piece(c, texture, [=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, thick);
}

void Rows(TCanvas& c, TTexture texture, int first, int last) { Rect(c, texture, 0, first, Size - 1, last); }
void Columns(TCanvas& c, TTexture texture, int first, int last) { Rect(c, texture, first, 0, last, Size - 1); }
void Whole(TCanvas& c, TTexture texture) { Rect(c, texture, 0, 0, Size - 1, Size - 1); }

// Bank 12 changes what is there already instead of blocking: a hatched cell, named.
void Zone(TCanvas& c, TRgba colour, const char* name)
{
    // Hatches every fourth diagonal and leaves the other three in four clear.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if ((x + y) % 4 == 0)
                c.Plot(x, y, colour);
    c.Frame(0, 0, Size, Size, colour);
    // A paper strip behind the name keeps the label readable over the hatching.
    c.FillRect(3, 8, 18, 9, Paper);
    c.CenteredText(12, 10, name, Ink);
}

}  // namespace

// List order sets the first six pictures on each overview card; indexes within a bank need not be
// in order.
std::vector<TBankDrawing> SolidBanks()
{
    // Thin walls are unoutlined 2-pixel strips on the bottom, top, right and left edges. Girder
    // beams are six pixels thick: rows or columns 9 to 14 across the middle, 0 to 5 or 18 to 23
    // along an edge. Objects 9 to 12 are half beams from the centre to the right, top, left and
    // bottom edges. Objects 15 and 16 are triangles: x <= y keeps the lower-left half including
    // the diagonal, x >= 23 - y the lower-right half, so row 0 keeps a single pixel in each.
    return {
        {1,
         "BLOCKS",
         {{7, [](TCanvas& c) { Whole(c, CrateTexture); }},
          {1, [](TCanvas& c) { Rows(c, StrawTexture, 11, 23); }},
          {5, [](TCanvas& c) { Rows(c, ChestTexture, 9, 23); }},
          {2, [](TCanvas& c) { Rows(c, StoneBricksTexture, 11, 23); }},
          {8, [](TCanvas& c) { Whole(c, SteelTexture); }},
          {9, [](TCanvas& c) { Whole(c, StoneTexture); }},
          {10, [](TCanvas& c) { Rows(c, StrawTexture, 6, 23); }},
          {11, [](TCanvas& c) { Whole(c, IceTexture); }},
          {12, [](TCanvas& c) { Rows(c, CabinetTexture, 6, 23); }},
          {14, [](TCanvas& c) { Rows(c, SandbagTexture, 10, 23); }},
          {17, [](TCanvas& c) { Whole(c, QuestionTexture); }},
          {19, [](TCanvas& c) { Rows(c, StoneBricksTexture, 17, 23); }},
          {21, [](TCanvas& c) { Whole(c, TntTexture); }},
          {22, [](TCanvas& c) { Rows(c, PlanksTexture, 17, 23); }},
          {24, [](TCanvas& c) { Whole(c, HazardTexture); }}}},
        {6,
         "THIN WALLS",
         {{10, [](TCanvas& c) { Rows(c, HazardTexture, 22, 23); }},
          {11, [](TCanvas& c) { Rows(c, HazardTexture, 0, 1); }},
          {12, [](TCanvas& c) { Columns(c, HazardTexture, 22, 23); }},
          {13, [](TCanvas& c) { Columns(c, HazardTexture, 0, 1); }}}},
        {12,
         "ZONES",
         {{5, [](TCanvas& c) { Zone(c, Orange, "FILL"); }}, {17, [](TCanvas& c) { Zone(c, Green, "MARK"); }}}},
        {15,
         "METAL",
         {{1, [](TCanvas& c) { Whole(c, SteelTexture); }},
          {2, [](TCanvas& c) { Whole(c, GrateBlockTexture); }},
          {3, [](TCanvas& c) { Whole(c, PipeTexture); }},
          {4, [](TCanvas& c) { Whole(c, HazardTexture); }},
          {6, [](TCanvas& c) { Whole(c, BracedTexture); }}}},
        {16,
         "GIRDERS",
         {{7, [](TCanvas& c) { Rows(c, GirderTexture, 9, 14); }},
          {15, [](TCanvas& c) { Piece(c, GirderTexture, [](int x, int y) { return x <= y; }); }},
          {16, [](TCanvas& c) { Piece(c, GirderTexture, [](int x, int y) { return x >= Size - 1 - y; }); }},
          {8, [](TCanvas& c) { Columns(c, GirderTexture, 9, 14); }},
          {2, [](TCanvas& c) { Rows(c, GirderTexture, 0, 5); }},
          {3, [](TCanvas& c) { Rows(c, GirderTexture, 18, 23); }},
          {4, [](TCanvas& c) { Columns(c, GirderTexture, 18, 23); }},
          {5, [](TCanvas& c) { Columns(c, GirderTexture, 0, 5); }},
          {6, [](TCanvas& c) { Whole(c, GirderTexture); }},
          {9, [](TCanvas& c) { Rect(c, GirderTexture, 9, 9, 23, 14); }},
          {10, [](TCanvas& c) { Rect(c, GirderTexture, 9, 0, 14, 14); }},
          {11, [](TCanvas& c) { Rect(c, GirderTexture, 0, 9, 14, 14); }},
          {12, [](TCanvas& c) { Rect(c, GirderTexture, 9, 9, 14, 23); }},
          {13, [](TCanvas& c) { Whole(c, BracedTexture); }},
          {14, [](TCanvas& c) { Whole(c, SteelTexture); }}}},
    };
}

}  // namespace rw::demo
