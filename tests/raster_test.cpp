/*
 * Checks how TRaster draws lines and rectangles. Lines light one pixel per step and leave out the
 * end point. Rectangles are half-open, so FrameRect and FillRect cover Left to Right - 1 and Top
 * to Bottom - 1, clipped to the raster. Each test draws value 1 on a blank 8 x 8 raster and
 * compares the set of nonzero pixels that Painted collects.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "render/raster.h"

namespace rw {
namespace {

using TPixels = std::set<std::pair<int, int>>;

// Collects every pixel with a nonzero value as an (x, y) pair, so the comparison ignores the order
// in which pixels were drawn.
TPixels Painted(const TRaster& raster)
{
    TPixels painted;
    for (int y = 0; y < raster.Height(); ++y)
        for (int x = 0; x < raster.Width(); ++x)
            if (raster.At(x, y) != 0)
                painted.insert({x, y});
    return painted;
}

struct TLineCase {
    const char* Name;
    int X1, Y1, X2, Y2;
    TPixels Expected;
    friend void PrintTo(const TLineCase& c, std::ostream* os) { *os << c.Name; }
};

class LineTest : public testing::TestWithParam<TLineCase> {};

TEST_P(LineTest, LightsOnePixelAStepWithoutTheEndPoint)
{
    const TLineCase& line = GetParam();
    TRaster raster(8, 8);
    raster.Line(line.X1, line.Y1, line.X2, line.Y2, 1);
    EXPECT_EQ(Painted(raster), line.Expected);
}

// For ShallowTiesGoUp, (0, 0) to (4, 2) has slope 1/2, so at x 1 the line is at y 0.5 and row 0 is
// lit, and at x 3 it is at y 1.5 and row 1 is lit. The far-out case checks that ends near the
// limits of int still clip to the eight visible pixels.
INSTANTIATE_TEST_SUITE_P(
    Raster, LineTest,
    testing::Values(TLineCase{"Horizontal", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                    TLineCase{"Leftwards", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
                    TLineCase{"Vertical", 3, 0, 3, 3, {{3, 0}, {3, 1}, {3, 2}}},
                    TLineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
                    // Halfway between two rows the upper pixel is lit, whichever way the line runs.
                    TLineCase{"ShallowTiesGoUp", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                    TLineCase{"ShallowBackwardsTiesGoUp", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
                    TLineCase{"SteepTiesGoLeft", 0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
                    TLineCase{"SinglePointPaintsNothing", 4, 4, 4, 4, {}},
                    TLineCase{"ClippedAtTheEdges", -2, 6, 20, 6, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}},
                    TLineCase{"FarOutsideEndsPaintOnlyWhatShows", -2'000'000'000, 1, 2'000'000'000, 1,
                              {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(RasterTest, FrameLiesInsideItsRectangleAndFillStopsBeforeRightAndBottom)
{
    TRaster raster(8, 8);
    // {1, 1, 4, 5} is Left, Top, Right, Bottom: the frame covers columns 1 to 3 and rows 1 to 4,
    // and column 4 and row 5 stay blank.
    raster.FrameRect({1, 1, 4, 5}, 1);
    EXPECT_EQ(Painted(raster), (TPixels{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}));

    TRaster filled(8, 8);
    // Clipping trims {-3, 6, 2, 20} to columns 0 and 1 and rows 6 and 7.
    filled.FillRect({-3, 6, 2, 20}, 1);
    EXPECT_EQ(Painted(filled), (TPixels{{0, 6}, {1, 6}, {0, 7}, {1, 7}}));
}

TEST(RasterTest, EmptyRectanglesDrawNothing)
{
    TRaster raster(8, 8);
    // A zero width, a bottom above the top, and a right edge left of the left edge each draw
    // nothing.
    raster.FrameRect({4, 4, 4, 6}, 1);
    raster.FrameRect({4, 4, 6, 3}, 1);
    raster.FillRect({5, 5, 2, 7}, 1);
    EXPECT_TRUE(Painted(raster).empty());
}

}  // namespace
}  // namespace rw
