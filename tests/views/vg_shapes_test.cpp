/*
 * Checks how rectangles, lines and circles paint into a 40 × 40 black QImage, and how shapes
 * report changes and their destruction. Each drawing test paints through Drawn or its own
 * QPainter, then gathers the pixels of one colour with PixelsOf and compares that set, or its
 * symmetry, with what the shape should cover. TWatcher plays a view that registers handlers on a
 * shape's OnChange and OnDestroy, so the last test can see which notices arrive and from which
 * sender.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/views/pixels.h"
#include "views/vg_circle.h"
#include "views/vg_line.h"
#include "views/vg_rect.h"

namespace rw {
namespace {

using test::BlackImage;
using test::FramePixels;
using test::PixelsOf;
using test::TPixelSet;

// Matches RgbColor(255, 255, 255), the colour the parameterised rectangle and line cases draw in.
constexpr QRgb White = qRgb(255, 255, 255);

// Draws the shapes in order on a fresh 40 × 40 black canvas, as a view begins its paint.
QImage Drawn(std::initializer_list<const TVGObject*> shapes)
{
    QImage image = BlackImage(40, 40);
    QPainter painter(&image);
    // All shapes share one painter, so later shapes paint over earlier ones.
    for (const TVGObject* shape : shapes)
        shape->Draw(painter);
    return image;
}

// The constructor takes top, left, bottom, right, while FramePixels takes left, top, right,
// bottom, as the first case shows.
struct TRectCase {
    int top, left, bottom, right;
    TPixelSet expected;
    friend void PrintTo(const TRectCase& c, std::ostream* out)
    {
        *out << "top " << c.top << " left " << c.left << " bottom " << c.bottom << " right " << c.right;
    }
};

class VGRectTest : public testing::TestWithParam<TRectCase> {};

TEST_P(VGRectTest, FramesTheInsideOfTheRectangle)
{
    const TRectCase& c = GetParam();
    const TVGRect rect(c.top, c.left, c.bottom, c.right, RgbColor(255, 255, 255));
    EXPECT_EQ(PixelsOf(Drawn({&rect}), White), c.expected);
}

// Top 4 to bottom 5 and left 4 to right 5 paint only (4, 4), so bottom and right lie one past the
// painted frame. Equal edges, or bottom above top, paint nothing.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, VGRectTest,
    testing::Values(TRectCase{3, 2, 9, 7, FramePixels(2, 3, 7, 9)},
                    TRectCase{0, 0, 0, 0, {}},       // as created
                    TRectCase{5, 8, 9, 8, {}},       // no width
                    TRectCase{9, 2, 5, 7, {}},       // bottom above top
                    TRectCase{4, 4, 5, 5, {{4, 4}}},  // a single pixel
                    // Edges far outside the canvas are cut without losing the visible ones.
                    TRectCase{2, INT_MIN, 5, 10, [] {
                                  // With the left edge at INT_MIN, only the top, bottom and right
                                  // edges reach the canvas. The frame built from column 0 is kept
                                  // except (0, 3), the one pixel there that only the off-canvas
                                  // left edge would paint.
                                  TPixelSet pixels = FramePixels(0, 2, 10, 5);
                                  std::erase_if(pixels, [](const auto& p) { return p.first == 0 && p.second == 3; });
                                  return pixels;
                              }()},
                    TRectCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX, {}}));

TEST(VGRectTest, DrawsInItsColourAndNothingWhileHidden)
{
    TVGRect rect(1, 1, 6, 6, RgbColor(0, 255, 127));
    EXPECT_EQ(PixelsOf(Drawn({&rect}), qRgb(0, 255, 127)), FramePixels(1, 1, 6, 6));
    rect.Visible = false;
    // While hidden, the rectangle leaves all 1600 pixels black.
    EXPECT_EQ(PixelsOf(Drawn({&rect}), qRgb(0, 0, 0)).size(), 40u * 40u);
}

struct TLineCase {
    int x1, y1, x2, y2, width;
    TPixelSet expected;
    friend void PrintTo(const TLineCase& c, std::ostream* out)
    {
        *out << "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ") width " << c.width;
    }
};

// Inclusive on all four sides: Block(3, 4, 8, 6) is columns 3 to 8 of rows 4 to 6, which is 18
// pixels.
TPixelSet Block(int left, int top, int right, int bottom)
{
    TPixelSet pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pixels.insert({x, y});
    return pixels;
}

class VGLineTest : public testing::TestWithParam<TLineCase> {};

TEST_P(VGLineTest, LeavesTheEndPointUnpainted)
{
    const TLineCase& c = GetParam();
    const TVGLine line(c.x1, c.y1, c.x2, c.y2, RgbColor(255, 255, 255), c.width);
    EXPECT_EQ(PixelsOf(Drawn({&line}), White), c.expected);
}

// The start pixel is always painted and the end pixel never: (2,5) to (8,5) covers x 2 to 7, and
// the reverse covers x 3 to 8. Width 3 adds one pixel on each side across the line.
INSTANTIATE_TEST_SUITE_P(Lines, VGLineTest,
                         testing::Values(TLineCase{2, 5, 8, 5, 1, Block(2, 5, 7, 5)},
                                         TLineCase{8, 5, 2, 5, 1, Block(3, 5, 8, 5)},
                                         TLineCase{4, 10, 4, 20, 1, Block(4, 10, 4, 19)},
                                         TLineCase{2, 2, 6, 6, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
                                         TLineCase{6, 6, 2, 2, 1, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
                                         TLineCase{8, 5, 2, 5, 3, Block(3, 4, 8, 6)},
                                         TLineCase{2, 5, 8, 5, 3, Block(2, 4, 7, 6)},
                                         TLineCase{10, 3, 10, 9, 3, Block(9, 3, 11, 8)}));

// Every painted pixel's mirror images through the centre pixel are painted too.
bool SymmetricAround(const TPixelSet& pixels, int cx, int cy)
{
    // For centre (19, 20), pixel (7, 20) needs (31, 20) across the vertical axis, itself across
    // the horizontal axis, and (19, 8) across the diagonal.
    for (const auto& [x, y] : pixels)
        if (!pixels.count({2 * cx - x, y}) || !pixels.count({x, 2 * cy - y}) || !pixels.count({cx + (y - cy), cy + (x - cx)}))
            return false;
    return true;
}

TEST(VGCircleTest, OutlineSpansTheRadiusOnEverySideOfTheCentrePixel)
{
    // Even radius 15 keeps the whole outline around (19, 20) inside the canvas.
    for (int radius : {1, 4, 12, 15}) {
        SCOPED_TRACE(radius);
        const TVGCircle circle(19, 20, radius, RgbColor(0, 255, 255));
        const TPixelSet pixels = PixelsOf(Drawn({&circle}), qRgb(0, 255, 255));
        EXPECT_TRUE(SymmetricAround(pixels, 19, 20));
        EXPECT_TRUE(pixels.count({19 - radius, 20}) && pixels.count({19 + radius, 20}));
        EXPECT_TRUE(pixels.count({19, 20 - radius}) && pixels.count({19, 20 + radius}));
        EXPECT_FALSE(pixels.count({19 - radius - 1, 20}) || pixels.count({19 + radius + 1, 20}));
        EXPECT_FALSE(pixels.count({19, 20}));
    }
}

TEST(VGCircleTest, IsHollowAndTakesThePenWidthALineLeftBehind)
{
    // Drawn first with width 3, this line leaves that pen on the painter, and the circle then
    // takes its width.
    const TVGLine line(0, 39, 1, 39, RgbColor(255, 0, 0), 3);
    const TVGCircle circle(20, 20, 12, RgbColor(0, 255, 255));
    QImage image = BlackImage(40, 40);
    {
        QPainter painter(&image);
        // A white brush on the painter must still leave the circle unfilled.
        painter.setBrush(Qt::white);
        line.Draw(painter);
        circle.Draw(painter);
    }
    const TPixelSet pixels = PixelsOf(image, qRgb(0, 255, 255));
    EXPECT_TRUE(SymmetricAround(pixels, 20, 20));
    std::vector<int> onCentreRow;
    for (int x = 0; x < 40; ++x)
        if (pixels.count({x, 20}))
            onCentreRow.push_back(x);
    // Radius 12 from x 20 puts the outline at 8 and 32, and pen width 3 spreads each of these one
    // pixel to either side.
    EXPECT_EQ(onCentreRow, (std::vector<int>{7, 8, 9, 31, 32, 33}));
}

// Stands for a view: it follows a shape and drops it when the shape goes.
struct TWatcher {
    // Shapes in view, in the order shown; a destroyed shape is removed.
    std::vector<const TVGObject*> shown;
    std::vector<TColorRef> colorsSeen;
    int changes = 0;
    void ShapeChanged(TVGObject&) { ++changes; }
    void ShapeDestroyed(TVGObject& shape)
    {
        // Read while the shape still exists, so the test can tell which shape sent the notice.
        colorsSeen.push_back(shape.Color);
        std::erase(shown, &shape);
    }
    void Show(TVGObject& shape)
    {
        shown.push_back(&shape);
        shape.OnChange.Add<&TWatcher::ShapeChanged>(this);
        shape.OnDestroy.Add<&TWatcher::ShapeDestroyed>(this);
    }
};

TEST(VGObjectTest, ChangedAndDestructionReachTheViewsWithTheShapeAsSender)
{
    // Declared before the shapes, so it outlives both, and rect's destruction at the end of the
    // scope still reaches it.
    TWatcher watcher;
    auto circle = std::make_unique<TVGCircle>(5, 5, 3, RgbColor(0, 255, 255));
    TVGRect rect(0, 0, 0, 0, RgbColor(255, 0, 0));
    watcher.Show(*circle);
    watcher.Show(rect);
    circle->X = 7;
    circle->Changed();
    EXPECT_EQ(watcher.changes, 1);

    circle.reset();
    // Only the destroyed circle leaves the list, and its colour shows it was the sender.
    EXPECT_EQ(watcher.shown, (std::vector<const TVGObject*>{&rect}));
    EXPECT_EQ(watcher.colorsSeen, (std::vector<TColorRef>{RgbColor(0, 255, 255)}));
}

}  // namespace
}  // namespace rw
