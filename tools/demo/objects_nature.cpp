/*
 * Paints the scenery banks: flowers, plants, critters, mushrooms, sky, crystals and seaside
 * objects, each into a 24-pixel cell. Families share a painter with colour parameters, as Flower
 * and Crystal do, and several shapes are cut by painting Clear over part of a filled ellipse,
 * which erases anything already drawn there, so such cuts come before the remaining parts.
 * NatureBanks numbers the seven banks 2, 4, 8, 9, 11, 13 and 14 and indexes their objects from 1.
 */
#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/object_bank.h"
#include "tools/demo/shapes.h"

namespace rw::demo {

namespace {

constexpr TRgba Stem = Rgb(50, 130, 50);
constexpr TRgba Leaf = Rgb(70, 160, 60);

// A flower on a stem: petals round a centre.
void Flower(TCanvas& c, TRgba petals, TRgba centre)
{
    c.FillRect(11, 11, 2, 13, Stem);
    c.FillEllipse(13, 16, 6, 3, Leaf);
    c.FillEllipse(5, 18, 6, 3, Leaf);
    // Five 7-pixel petals set round the centre disc at 8, 5, which is painted last so it covers
    // their inner ends.
    for (const TPoint p : {TPoint{8, 1}, TPoint{13, 4}, TPoint{11, 10}, TPoint{5, 9}, TPoint{3, 4}})
        c.FillEllipse(p.X, p.Y, 7, 7, petals);
    c.FillEllipse(8, 5, 6, 6, centre);
}

void RedFlower(TCanvas& c) { Flower(c, Red, Yellow); }
void YellowFlower(TCanvas& c) { Flower(c, Yellow, Orange); }
void BlueFlower(TCanvas& c) { Flower(c, Rgb(80, 120, 240), White); }
void Daisy(TCanvas& c) { Flower(c, White, Gold); }

void Tulip(TCanvas& c)
{
    c.FillRect(11, 12, 2, 12, Stem);
    c.FillEllipse(12, 14, 7, 4, Leaf);
    c.FillEllipse(6, 3, 12, 11, Rgb(230, 80, 140));
    // Two triangles above the bloom form the tulip's pointed petal tips.
    c.FillTriangle({6, 6}, {10, 6}, {8, 1}, Rgb(230, 80, 140));
    c.FillTriangle({14, 6}, {18, 6}, {16, 1}, Rgb(230, 80, 140));
}

void GrassTuft(TCanvas& c)
{
    for (int i = 0; i < 7; ++i)
        c.Line(6 + 2 * i, 23, 3 + 3 * i, 10 + (i % 3) * 3, i % 2 ? Leaf : Stem);
}

void Bush(TCanvas& c)
{
    c.FillEllipse(0, 10, 12, 14, Rgb(40, 120, 50));
    c.FillEllipse(12, 10, 12, 14, Rgb(40, 120, 50));
    c.FillEllipse(4, 4, 16, 18, Leaf);
    c.FillEllipse(8, 7, 5, 4, Rgb(120, 200, 100));
}

void SmallTree(TCanvas& c)
{
    c.FillRect(10, 14, 4, 10, Brown);
    c.FillEllipse(2, 0, 20, 17, Rgb(40, 130, 60));
    c.FillEllipse(6, 3, 6, 5, Rgb(100, 190, 100));
}

void Fern(TCanvas& c)
{
    for (int i = 0; i < 3; ++i) {
        // Frond tips at x 4, 12 and 20; the middle frond ends lower, at y 7 instead of 4.
        const int x = 4 + 8 * i;
        c.Line(12, 23, x, 4 + 3 * (i % 2), Stem);
        for (int y = 6; y < 20; y += 3)
            c.Line(x + (12 - x) * (y - 4) / 19, y, x + (12 - x) * (y - 4) / 19 + (i == 0 ? -3 : 3), y - 2, Leaf);
    }
}

void Cactus(TCanvas& c)
{
    const TRgba green = Rgb(60, 150, 90);
    c.FillEllipse(8, 1, 8, 8, green);
    c.FillRect(8, 5, 8, 19, green);
    c.FillRect(2, 8, 4, 8, green);
    c.FillRect(2, 14, 6, 3, green);
    c.FillRect(18, 5, 4, 8, green);
    c.FillRect(16, 11, 6, 3, green);
    // A darker one-pixel rib down the trunk.
    c.FillRect(11, 4, 1, 19, Rgb(40, 110, 60));
}

void Bird(TCanvas& c)
{
    c.FillEllipse(4, 8, 14, 10, Rgb(70, 120, 210));
    c.FillEllipse(13, 5, 8, 8, Rgb(70, 120, 210));
    c.FillTriangle({20, 8}, {20, 11}, {23, 9.5}, Orange);
    c.Plot(17, 8, Ink);
    c.FillTriangle({3, 12}, {11, 11}, {6, 3}, Rgb(40, 80, 170));
    c.FillRect(9, 18, 1, 3, Orange);
    c.FillRect(13, 18, 1, 3, Orange);
}

void Butterfly(TCanvas& c)
{
    c.FillEllipse(1, 3, 11, 10, Orange);
    c.FillEllipse(12, 3, 11, 10, Orange);
    c.FillEllipse(3, 12, 9, 8, Yellow);
    c.FillEllipse(12, 12, 9, 8, Yellow);
    c.FillRect(11, 4, 2, 16, Ink);
    c.Line(11, 4, 8, 0, Ink);
    c.Line(12, 4, 15, 0, Ink);
}

void Snail(TCanvas& c)
{
    c.FillRect(2, 18, 20, 4, Rgb(200, 180, 130));
    c.FillEllipse(18, 10, 5, 10, Rgb(200, 180, 130));
    c.FillEllipse(4, 6, 14, 14, Rgb(180, 110, 60));
    Ring(c, 7, 9, 8, 8, 1.5, Rgb(120, 70, 40));
    c.Line(20, 10, 21, 5, Ink);
}

void Frog(TCanvas& c)
{
    c.FillEllipse(2, 9, 20, 14, Green);
    c.FillEllipse(4, 4, 7, 7, Green);
    c.FillEllipse(13, 4, 7, 7, Green);
    c.FillEllipse(6, 6, 3, 3, Ink);
    c.FillEllipse(15, 6, 3, 3, Ink);
    c.FillRect(7, 16, 10, 1, Shade(Green, 0.5));
}

void Fish(TCanvas& c)
{
    c.FillEllipse(2, 6, 16, 12, Orange);
    c.FillTriangle({16, 12}, {23, 5}, {23, 19}, Orange);
    c.FillEllipse(5, 9, 3, 3, Ink);
}

void RedMushroom(TCanvas& c)
{
    c.FillEllipse(1, 3, 22, 16, Red);
    // Clears the lower part of the cap ellipse, leaving a dome; the stem is painted after, or it
    // would be cleared too.
    c.FillRect(0, 12, 24, 12, Clear);
    c.FillRect(8, 12, 8, 12, Paper);
    c.FillEllipse(5, 6, 4, 3, White);
    c.FillEllipse(13, 5, 4, 3, White);
}

void BrownMushroom(TCanvas& c)
{
    c.FillEllipse(4, 8, 16, 10, Rgb(150, 100, 60));
    // Same cut as the red mushroom, at row 13 for the flatter cap.
    c.FillRect(0, 13, 24, 11, Clear);
    c.FillRect(10, 13, 4, 11, Paper);
}

void Pebbles(TCanvas& c)
{
    c.FillEllipse(2, 16, 9, 7, Grey);
    c.FillEllipse(10, 18, 7, 5, Shade(Grey, 0.8));
    c.FillEllipse(15, 14, 8, 9, Shade(Grey, 1.1));
}

void Log(TCanvas& c)
{
    c.FillRect(3, 12, 18, 10, Brown);
    c.FillEllipse(16, 12, 7, 10, Rgb(200, 160, 100));
    Ring(c, 17.5, 14.5, 4, 5, 1, Brown);
    c.FillEllipse(1, 12, 5, 10, Shade(Brown, 0.8));
}

void Cloud(TCanvas& c)
{
    c.FillEllipse(0, 10, 12, 10, Rgb(230, 236, 248));
    c.FillEllipse(12, 9, 12, 11, Rgb(230, 236, 248));
    c.FillEllipse(5, 4, 14, 14, White);
}

void Sun(TCanvas& c)
{
    // Four arrows of length 24 from the centre, one per quarter turn, form the rays; the disc
    // painted after covers their shafts.
    for (int i = 0; i < 4; ++i)
        Arrow(c, 12, 12, 24, i, Orange);
    c.FillEllipse(4, 4, 16, 16, Yellow);
}

void Moon(TCanvas& c)
{
    c.FillEllipse(3, 2, 19, 19, Paper);
    // A clear ellipse shifted up and right bites into the disc, leaving a crescent.
    c.FillEllipse(9, 0, 17, 17, Clear);
}

void StarObject(TCanvas& c) { Star(c, 12, 12.5, 11, Gold); }

void Crystal(TCanvas& c, TRgba colour)
{
    c.FillTriangle({6, 23}, {12, 23}, {9, 2}, colour);
    c.FillTriangle({10, 23}, {18, 23}, {15, 6}, Shade(colour, 0.8));
    c.FillTriangle({15, 23}, {22, 23}, {19, 12}, Shade(colour, 1.2));
    c.Line(9, 5, 9, 20, Shade(colour, 1.4));
}

void BlueCrystal(TCanvas& c) { Crystal(c, Rgb(90, 170, 250)); }
void PinkCrystal(TCanvas& c) { Crystal(c, Rgb(240, 120, 200)); }
void GreenCrystal(TCanvas& c) { Crystal(c, Rgb(90, 220, 140)); }

void GlowOrb(TCanvas& c)
{
    c.FillEllipse(2, 2, 20, 20, Rgb(120, 230, 250));
    c.FillEllipse(6, 6, 12, 12, Rgb(200, 250, 255));
    c.FillEllipse(9, 9, 6, 6, White);
}

void Shell(TCanvas& c)
{
    c.FillEllipse(3, 5, 18, 17, Rgb(250, 190, 170));
    // Cuts the shell's round bottom flat at row 16 before the hinge and ribs are added.
    c.FillRect(0, 16, 24, 8, Clear);
    c.FillRect(8, 15, 8, 5, Rgb(240, 160, 140));
    for (const int x : {7, 12, 17})
        c.Line(12, 17, x, 7, Rgb(200, 120, 110));
}

void Starfish(TCanvas& c) { Star(c, 12, 13, 11, Rgb(250, 120, 90)); }

void Seaweed(TCanvas& c)
{
    for (const int base : {6, 12, 18})
        for (int y = 2 + base % 5; y < 24; ++y)
            c.FillRect(base + (y / 4 % 2 == 0 ? 0 : 2), y, 2, 1, Rgb(40, 150, 100));
}

void Bubble(TCanvas& c)
{
    Ring(c, 3, 3, 18, 18, 1.5, Rgb(190, 230, 255));
    // A white spot inside the ring as a highlight.
    c.FillEllipse(7, 6, 4, 4, White);
}

}  // namespace

std::vector<TBankDrawing> NatureBanks()
{
    // No nature bank has more than six objects, so every overview card shows its whole bank.
    return {
        {2,
         "FLOWERS",
         {{1, RedFlower}, {2, YellowFlower}, {3, BlueFlower}, {4, Tulip}, {5, Daisy}, {6, GrassTuft}}},
        {4, "PLANTS", {{1, Bush}, {2, SmallTree}, {3, Fern}, {4, Cactus}}},
        {8, "CRITTERS", {{1, Bird}, {2, Butterfly}, {3, Snail}, {4, Frog}, {5, Fish}}},
        {9, "MUSHROOMS", {{1, RedMushroom}, {2, BrownMushroom}, {3, Pebbles}, {4, Log}}},
        {11, "SKY", {{1, Cloud}, {2, Sun}, {3, Moon}, {4, StarObject}}},
        {13, "CRYSTALS", {{1, BlueCrystal}, {2, PinkCrystal}, {3, GreenCrystal}, {4, GlowOrb}}},
        {14, "SEASIDE", {{1, Shell}, {2, Starfish}, {3, Seaweed}, {4, Bubble}}},
    };
}

}  // namespace rw::demo
