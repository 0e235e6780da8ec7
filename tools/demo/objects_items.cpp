/*
 * Paints the signs, lights, treasure and fence banks, each object into a 24-pixel cell from filled
 * rectangles, ellipses, triangles, lines and text. All signs start from Board and add an arrow or
 * text on it; the three gems share Gem and differ only in colour. ItemBanks numbers the four banks
 * 3, 5, 7 and 10 and indexes their objects from 1.
 */
#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/object_bank.h"
#include "tools/demo/shapes.h"

namespace rw::demo {

namespace {

constexpr TRgba Wood = Rgb(170, 118, 62);
constexpr TRgba DarkWood = Rgb(110, 72, 36);

// A wooden sign on a post; the board carries the symbol.
void Board(TCanvas& c)
{
    // The post is drawn first so the board covers its top row and the post shows only below the
    // board.
    c.FillRect(11, 14, 3, 10, DarkWood);
    c.FillRect(1, 2, 22, 13, DarkWood);
    c.FillRect(2, 3, 20, 11, Wood);
}

void SignArrow(TCanvas& c, int quarterTurns)
{
    Board(c);
    // Centred at 12, 8.5, the middle of the board's lighter face, which spans columns 2 to 21 and
    // rows 3 to 13.
    Arrow(c, 12, 8.5, 10, quarterTurns, Ink);
}

void SignRight(TCanvas& c) { SignArrow(c, 0); }
void SignLeft(TCanvas& c) { SignArrow(c, 2); }
void SignUp(TCanvas& c) { SignArrow(c, 3); }
void SignDown(TCanvas& c) { SignArrow(c, 1); }

void SignText(TCanvas& c, const char* text, TRgba colour)
{
    Board(c);
    // Same board as the arrow signs; only the symbol and its colour change.
    c.CenteredText(12, 6, text, colour);
}

void SignDanger(TCanvas& c) { SignText(c, "!!", Red); }
void SignQuestion(TCanvas& c) { SignText(c, "?", Ink); }
void SignExit(TCanvas& c) { SignText(c, "EXIT", Rgb(30, 110, 40)); }

void Torch(TCanvas& c)
{
    c.FillRect(10, 11, 4, 13, DarkWood);
    c.FillEllipse(7, 0, 10, 13, Orange);
    c.FillEllipse(9.5, 4, 5, 8, Yellow);
}

void Lantern(TCanvas& c)
{
    c.FillRect(11, 0, 2, 3, Ink);
    c.FillRect(6, 3, 12, 3, Ink);
    c.FillRect(7, 6, 10, 14, Rgb(250, 220, 120));
    c.Frame(6, 6, 12, 14, Ink);
    c.FillRect(6, 20, 12, 3, Ink);
    c.FillEllipse(10, 10, 4, 7, Orange);
}

void Candle(TCanvas& c)
{
    c.FillRect(9, 10, 6, 13, Paper);
    c.FillRect(7, 22, 10, 2, Grey);
    c.FillEllipse(10, 3, 4, 7, Orange);
    c.FillRect(12, 8, 1, 2, Ink);
}

void Campfire(TCanvas& c)
{
    c.Line(3, 22, 20, 17, DarkWood);
    c.Line(3, 17, 20, 22, DarkWood);
    c.FillTriangle({5, 19}, {19, 19}, {12, 2}, Orange);
    c.FillTriangle({8, 19}, {16, 19}, {12, 8}, Yellow);
}

void Coin(TCanvas& c)
{
    c.FillEllipse(4, 2, 16, 20, Shade(Gold, 0.75));
    c.FillEllipse(6, 4, 12, 16, Gold);
    c.FillRect(11, 7, 2, 10, Shade(Gold, 0.75));
}

void Gem(TCanvas& c, TRgba colour)
{
    // Later triangles paint over earlier ones, so the darker lower half and lighter top stay
    // visible only where the three mid-tone facets don't reach.
    c.FillTriangle({2, 9}, {22, 9}, {12, 22}, Shade(colour, 0.8));
    c.FillTriangle({6, 3}, {18, 3}, {12, 9}, Shade(colour, 1.2));
    c.FillTriangle({2, 9}, {6, 3}, {12, 9}, colour);
    c.FillTriangle({12, 9}, {18, 3}, {22, 9}, colour);
    c.FillTriangle({7, 9}, {17, 9}, {12, 20}, colour);
}

void RedGem(TCanvas& c) { Gem(c, Red); }
void BlueGem(TCanvas& c) { Gem(c, Blue); }
void GreenGem(TCanvas& c) { Gem(c, Green); }

void Crown(TCanvas& c)
{
    c.FillRect(3, 12, 18, 8, Gold);
    for (const int x : {3, 10, 17})
        c.FillTriangle({x - 0.5, 12.5}, {x + 4.5, 12.5}, {x + 2.0, 3}, Gold);
    c.FillEllipse(10, 14, 4, 4, Red);
}

void FencePost(TCanvas& c)
{
    c.FillRect(9, 4, 6, 20, Wood);
    c.FillTriangle({8.5, 4.5}, {15.5, 4.5}, {12, 0}, Wood);
    c.FillRect(9, 4, 1, 20, Shade(Wood, 1.2));
}

void FenceSection(TCanvas& c)
{
    for (const int y : {7, 15})
        c.FillRect(0, y, 24, 3, DarkWood);
    // Pickets come after the rails so they stand in front of them.
    for (const int x : {3, 15}) {
        c.FillRect(x, 4, 5, 20, Wood);
        c.FillTriangle({x - 0.5, 4.5}, {x + 5.5, 4.5}, {x + 2.5, 0.5}, Wood);
    }
}

void Gate(TCanvas& c)
{
    FenceSection(c);
    // Two lines one pixel apart make a two-pixel diagonal brace across the fence section.
    c.Line(3, 22, 20, 5, DarkWood);
    c.Line(4, 22, 21, 5, DarkWood);
}

void Mailbox(TCanvas& c)
{
    c.FillRect(10, 12, 4, 12, DarkWood);
    c.FillRect(3, 3, 18, 10, Blue);
    c.FillEllipse(3, 0, 18, 8, Blue);
    c.FillRect(18, 2, 2, 6, Red);
}

}  // namespace

std::vector<TBankDrawing> ItemBanks()
{
    return {
        {3,
         "SIGNS",
         {{1, SignRight},
          {2, SignLeft},
          {3, SignUp},
          {4, SignDown},
          {5, SignDanger},
          {6, SignQuestion},
          {7, SignExit}}},
        {5, "LIGHTS", {{1, Torch}, {2, Lantern}, {3, Candle}, {4, Campfire}}},
        {7, "TREASURE", {{1, Coin}, {2, RedGem}, {3, BlueGem}, {4, GreenGem}, {5, Crown}}},
        {10, "FENCES", {{1, FencePost}, {2, FenceSection}, {3, Gate}, {4, Mailbox}}},
    };
}

}  // namespace rw::demo
