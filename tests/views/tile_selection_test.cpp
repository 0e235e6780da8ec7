/*
 * Tests for TTileSelection, which links two TPWTilesetView widgets showing the same plain green
 * tileset and frames the chosen tiles in red. A drag frames whole 24-pixel tiles from the pressed
 * tile to the released one, clamped to the view. A frame appears only after the pointer moves far
 * enough, and moves at once to whichever view is pressed. Forget and SelectTile drive it from
 * code. Red gathers the frame's pixels so each test can compare them with FramePixels.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <ostream>
#include <vector>

#include "level/level.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fixtures.h"
#include "tests/views/pixels.h"
#include "views/tile_selection.h"
#include "views/tileset_view.h"
#include "views/vg_rect.h"

namespace rw {
namespace {

using test::FramePixels;
using test::PixelsOf;

// The frame's colour differs from the green tiles, so every pixel of this colour belongs to the
// frame.
const QRgb BrushRed = qRgb(255, 0, 0);

// Two views of a green tileset, as the main window has them under the room view.
class TileSelectionTest : public testing::Test {
protected:
    TileSelectionTest()
    {
        // The PNG is written into the temporary game folder before LoadTileset reads it; both
        // views then show tileset 3.
        test::WriteFileAt(game.Path(), "Data/Tilesets/Tileset3.png", test::EncodePng(test::PlainTilesetPng({0, 160, 0, 255})));
        level.LoadTileset(3);
        viewA.SetTileset(level, 3);
        viewB.SetTileset(level, 3);
    }

    static test::TPixelSet Red(TPWTilesetView& view)
    {
        return PixelsOf(view.grab().toImage().convertToFormat(QImage::Format_RGB32), BrushRed);
    }

    test::TTempFolder game;
    TPWLevel level{nullptr, game.Path()};
    TPWTilesetView viewA;
    TPWTilesetView viewB;
    // Declared after both views, the selection is built after them and destroyed before them.
    TTileSelection selection{viewA, viewB};
};

struct TDragCase {
    const char* Name;
    QPoint Press;
    QPoint Release;
    // The frame's expected pixel bounds, as passed to FramePixels.
    int Left, Top, Right, Bottom;
    friend void PrintTo(const TDragCase& c, std::ostream* os) { *os << c.Name; }
};

class TileSelectionDragTest : public TileSelectionTest, public testing::WithParamInterface<TDragCase> {};

TEST_P(TileSelectionDragTest, FramesWholeTilesFromThePressedOneToTheReleasedOne)
{
    const TDragCase& drag = GetParam();
    QTest::mousePress(&viewA, Qt::LeftButton, {}, drag.Press);
    QTest::mouseMove(&viewA, drag.Release);
    QTest::mouseRelease(&viewA, Qt::LeftButton, {}, drag.Release);
    ASSERT_NE(selection.Brush(), nullptr);
    // Tileset() reports 0 for a selection made in viewA; the other tests report 1 for viewB.
    EXPECT_EQ(selection.Tileset(), 0);
    EXPECT_EQ(Red(viewA), FramePixels(drag.Left, drag.Top, drag.Right, drag.Bottom));
    EXPECT_TRUE(Red(viewB).empty());
}

// Tiles are 24 pixels square, so a press at (30, 30) is in tile (1, 1), spanning 24 to 48, and a
// release at (80, 60) is in tile (3, 2), giving a right edge of 96 and a bottom of 72. (47, 23)
// and (48, 24) fall in tiles (1, 0) and (2, 1). (-50, 300) clamps to column 0 and the last row,
// ending at 192; (900, 100) clamps to column 15, ending at 384.
INSTANTIATE_TEST_SUITE_P(
    TileSelection, TileSelectionDragTest,
    testing::Values(TDragCase{"PlainClickPicksTheClickedTile", {30, 30}, {31, 33}, 24, 24, 48, 48},
                    TDragCase{"DownRight", {30, 30}, {80, 60}, 24, 24, 96, 72},
                    TDragCase{"UpLeft", {80, 60}, {30, 30}, 24, 24, 96, 72},
                    TDragCase{"TileEdgesBelongToTheirOwnTile", {47, 23}, {48, 24}, 24, 0, 72, 48},
                    TDragCase{"PastTheViewTheFrameStopsAtItsEdges", {30, 10}, {-50, 300}, 0, 0, 48, 192},
                    TDragCase{"PastTheRightEdge", {370, 180}, {900, 100}, 360, 96, 384, 192}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(TileSelectionTest, AFrameAppearsOnlyOnceThePointerMovesMoreThanFourPixels)
{
    QTest::mousePress(&viewA, Qt::LeftButton, {}, {30, 30});
    // (34, 26) is four pixels off on each axis and makes no frame, although its straight-line
    // distance exceeds four; (35, 30) is five off in x.
    QTest::mouseMove(&viewA, {34, 26});
    EXPECT_EQ(selection.Brush(), nullptr);
    QTest::mouseMove(&viewA, {35, 30});
    ASSERT_NE(selection.Brush(), nullptr);
    EXPECT_EQ(Red(viewA), FramePixels(24, 24, 48, 48));
    QTest::mouseRelease(&viewA, Qt::LeftButton, {}, {35, 30});
    // Without a button held, moves change nothing.
    QTest::mouseMove(&viewA, {200, 100});
    EXPECT_EQ(Red(viewA), FramePixels(24, 24, 48, 48));
}

TEST_F(TileSelectionTest, APressInTheOtherViewTakesTheFrameThereAtOnce)
{
    QTest::mouseClick(&viewA, Qt::LeftButton, {}, {100, 100});
    ASSERT_EQ(Red(viewA), FramePixels(96, 96, 120, 120));
    // (5, 170) is in column 0 and row 7 of viewB, and the frame appears there on the press alone,
    // before any release.
    QTest::mousePress(&viewB, Qt::LeftButton, {}, {5, 170});
    EXPECT_EQ(selection.Tileset(), 1);
    EXPECT_TRUE(Red(viewA).empty());
    EXPECT_EQ(Red(viewB), FramePixels(0, 168, 24, 192));
    QTest::mouseRelease(&viewB, Qt::LeftButton, {}, {5, 170});
}

TEST_F(TileSelectionTest, ForgettingTakesTheFrameOffItsView)
{
    QTest::mouseClick(&viewB, Qt::LeftButton, {}, {100, 10});
    ASSERT_FALSE(Red(viewB).empty());
    selection.Forget();
    EXPECT_EQ(selection.Brush(), nullptr);
    // Forgetting also takes the shape out of the view's list, not just off the screen.
    EXPECT_TRUE(viewB.Shapes().empty());
    EXPECT_TRUE(Red(viewB).empty());
}

TEST_F(TileSelectionTest, ATilePickedFromCodeIsFramedInItsViewAndTakenFromTheOther)
{
    QTest::mouseClick(&viewA, Qt::LeftButton, {}, {100, 100});
    // Tileset 1 is viewB; the frame at x 360 and y 168 is column 15 and row 7, at 24 pixels a
    // tile.
    selection.SelectTile(1, 7, 15);
    ASSERT_NE(selection.Brush(), nullptr);
    EXPECT_EQ(selection.Tileset(), 1);
    EXPECT_TRUE(Red(viewA).empty());
    EXPECT_EQ(Red(viewB), FramePixels(360, 168, 384, 192));
    // A later drag starts afresh from its own press.
    QTest::mousePress(&viewA, Qt::LeftButton, {}, {30, 30});
    QTest::mouseRelease(&viewA, Qt::LeftButton, {}, {30, 30});
    EXPECT_EQ(Red(viewA), FramePixels(24, 24, 48, 48));
}

}  // namespace
}  // namespace rw
