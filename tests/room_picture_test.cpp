/*
 * Checks TRoomPicture, which paints a room into a TRaster, and in the neighbour layout also strips
 * of its four neighbours. The picture is built from gradients, tile layers, object layers and a
 * passability overlay. Each test prepares the fixture's picture level and chooses the layout, the
 * room and the visible layers. It then paints and compares rectangles with ExpectPixels against
 * colours computed from the fixture's tilesets and gradients. Invalidate makes the next Paint
 * rebuild from the room data, while visibility changes only recombine buffers already built, as
 * RebuildPending and ComposePending report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "render/room_picture.h"
#include "tests/support/picture_fixtures.h"

namespace rw {
namespace {

using test::Surface;
using test::TPictureLevel;

constexpr int Margin = 25;  // the room's offset in the neighbour layout
// Surface packs an RGBA colour into the raster's 32-bit pixel value at compile time; black marks
// separators and boxes, white the corners, and grey the fill shown without a background.
constexpr std::uint32_t Black = Surface({0, 0, 0, 255});
constexpr std::uint32_t White = Surface({255, 255, 255, 255});
constexpr std::uint32_t Grey = Surface({127, 127, 127, 255});

using TExpectedPixel = std::function<std::uint32_t(int x, int y)>;

// Compares the pixels of a rectangle of the picture; `expected` gets the position inside it.
void ExpectPixels(const TRaster& picture, TRect rect, const TExpectedPixel& expected, const std::string& what)
{
    // Only the first three wrong pixels get their own failure, so a wholly wrong rectangle does
    // not flood the output; the final count covers the rest.
    int wrong = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) {
            const std::uint32_t want = expected(x - rect.Left, y - rect.Top);
            if (picture.At(x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << picture.At(x, y)
                              << ", expected " << want;
        }
    EXPECT_EQ(wrong, 0) << what;
}

TExpectedPixel Plain(std::uint32_t color)
{
    return [color](int, int) { return color; };
}

// Expected colour of a gradient seen from (roomX, roomY) within the room: the fixture's gradient 1
// is 7 x 5 pixels and repeats, and any other gradient is 700 x 300, wrapped the same way.
TExpectedPixel Gradient(int gradient, int roomX, int roomY)
{
    return [=](int x, int y) {
        const int width = gradient == 1 ? 7 : 700;
        const int height = gradient == 1 ? 5 : 300;
        return Surface(test::GradientColor(gradient, (roomX + x) % width, (roomY + y) % height));
    };
}

// Pixel rectangle of cell (column, row): 24 x 24 pixels, shifted by the margin, which is 25 in the
// neighbour layout and 0 in the single layout.
TRect CellRect(int column, int row, int margin)
{
    const int left = margin + column * 24;
    const int top = margin + row * 24;
    return {left, top, left + 24, top + 24};
}

class RoomPictureTest : public testing::Test {
protected:
    // Sets the layout first, then the room, then paints the whole view.
    TRaster Paint(TPWRoom& room, bool neighbors = true)
    {
        picture.SetShowNeighbors(neighbors);
        picture.SetRoom(room);
        return picture.Paint();
    }

    // B for the gradient, 0..7 for the layers, P for passability; the rest hidden.
    void ShowOnly(const std::string& labels)
    {
        picture.SetBackgroundVisible(labels.find('B') != std::string::npos);
        for (int layer = 0; layer < PictureLayerCount; ++layer)
            picture.SetLayerVisible(layer, labels.find(layer == PassabilityLayer ? 'P' : char('0' + layer)) != std::string::npos);
    }

    TPictureLevel world;
    TRoomPicture picture{world.Objects};
};

struct TTileCase {
    const char* Name;
    int Layer;
    std::uint8_t Tile;
    int Column;
    int Row;
    int Tileset;
    int SourceX;
    int SourceY;
    friend void PrintTo(const TTileCase& c, std::ostream* os) { *os << c.Name; }
};

class RoomPictureTileTest : public RoomPictureTest, public testing::WithParamInterface<TTileCase> {};

TEST_P(RoomPictureTileTest, CellShowsItsTileInBothLayouts)
{
    const TTileCase& tile = GetParam();
    // The same cell is checked in the neighbour layout, shifted by Margin, and in the single
    // layout, at 0.
    TPictureLevel::SetTile(*world.Center, tile.Layer, tile.Column, tile.Row, tile.Tile);
    for (const bool neighbors : {true, false}) {
        const TRaster painted = Paint(*world.Center, neighbors);
        ExpectPixels(painted, CellRect(tile.Column, tile.Row, neighbors ? Margin : 0), [&](int l, int k) {
            return Surface(test::TilesetColor(tile.Tileset, tile.SourceX + l, tile.SourceY + k));
        }, neighbors ? "neighbour layout" : "single layout");
    }
}

// As the cases show, the top bit picks tileset B, the next three bits the row and the low four
// bits the column. So 0x93 is row 1, column 3, with source (72, 24), and 0x7F is row 7, column 15,
// with source (360, 168).
INSTANTIATE_TEST_SUITE_P(RoomPicture, RoomPictureTileTest,
                         testing::Values(TTileCase{"Byte147IsTilesetBColumn3Row1", 1, 147, 4, 2, 2, 72, 24},
                                         TTileCase{"Byte33IsTilesetAColumn1Row2", 0, 0x21, 0, 0, 1, 24, 48},
                                         TTileCase{"LastTileOfTilesetAInTheLastCell", 2, 0x7F, 24, 9, 1, 360, 168},
                                         TTileCase{"LastTileOfTilesetBInLayer3", 3, 0xFF, 12, 5, 2, 360, 168}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(RoomPictureTest, EmptyRoomsShowTheirGradientsRepeatedOrCutAlongTheSharedEdges)
{
    const TRaster painted = Paint(*world.Center);
    // The view is 600 + 2 * 25 by 240 + 2 * 25. The left and top strips show the far edge of a 600
    // x 240 room, so their gradients start at 576 and 216, while the right and bottom strips show
    // the near edge, starting at 0.
    ASSERT_EQ(painted.Width(), 650);
    ASSERT_EQ(painted.Height(), 290);
    ExpectPixels(painted, {25, 25, 625, 265}, Gradient(1, 0, 0), "room, 7 x 5 gradient repeated");
    ExpectPixels(painted, {0, 25, 24, 265}, Gradient(2, 576, 0), "left strip, its right edge of a larger gradient");
    ExpectPixels(painted, {25, 0, 625, 24}, Gradient(2, 0, 216), "top strip, its bottom edge");
    ExpectPixels(painted, {626, 25, 650, 265}, Gradient(1, 0, 0), "right strip, its left edge");
    ExpectPixels(painted, {25, 266, 625, 290}, Gradient(1, 0, 0), "bottom strip, its top edge");
    // The four one-pixel lines between the room and the strips are black, and the four 24 x 24
    // corners are white.
    for (const TRect separator : {TRect{24, 25, 25, 265}, TRect{625, 25, 626, 265}, TRect{25, 24, 625, 25}, TRect{25, 265, 625, 266}})
        ExpectPixels(painted, separator, Plain(Black), "separator line");
    for (const TRect corner : {TRect{0, 0, 24, 24}, TRect{626, 0, 650, 24}, TRect{0, 266, 24, 290}, TRect{626, 266, 650, 290}})
        ExpectPixels(painted, corner, Plain(White), "corner");
}

TEST_F(RoomPictureTest, SeparatorLinesShowTheFillColourWithoutBackground)
{
    // With the background hidden, the separators take the grey fill instead of black.
    picture.SetBackgroundVisible(false);
    const TRaster painted = Paint(*world.Center);
    ExpectPixels(painted, {24, 25, 25, 265}, Plain(Grey), "left separator");
    ExpectPixels(painted, {25, 25, 625, 265}, Plain(Grey), "empty room");
}

TEST_F(RoomPictureTest, MagentaPixelsOfATileShowWhatLiesBelow)
{
    // Tile 0x02 is column 2 of tileset A, so its source x is 48. Where (48 + l + k) is even, the
    // expected pattern shows the gradient at the cell's own position (144, 72); elsewhere it shows
    // the tileset's colour.
    TPictureLevel::SetTile(*world.Center, 1, 6, 3, 0x02);
    const TRaster painted = Paint(*world.Center);
    ExpectPixels(painted, CellRect(6, 3, Margin), [](int l, int k) {
        return (48 + l + k) % 2 == 0 ? Gradient(1, 144, 72)(l, k) : Surface(test::TilesetColor(1, 48 + l, k));
    }, "tile 2 of tileset A");
}

// Values that are neither 0 nor 255 in the top byte mix with what lies below in 256ths.
struct TBlendCase {
    // TilesetA and Gradient are written into the room's data, Layers uses ShowOnly's labels, Fill
    // puts content into cell (3, 3), and Expected is the single colour of the whole cell.
    const char* Name;
    std::uint8_t TilesetA;
    std::uint8_t Gradient;
    const char* Layers;
    std::function<void(TPWRoom&)> Fill;
    TRgba Expected;
    friend void PrintTo(const TBlendCase& c, std::ostream* os) { *os << c.Name; }
};

class RoomPictureBlendTest : public RoomPictureTest, public testing::WithParamInterface<TBlendCase> {};

TEST_P(RoomPictureBlendTest, CellMixesWithTheBackground)
{
    const TBlendCase& blend = GetParam();
    TPWRoom& room = *world.Center;
    room.Data[TilesetA] = blend.TilesetA;
    room.Data[Background] = blend.Gradient;
    room.UpdateFromData();
    blend.Fill(room);
    ShowOnly(blend.Layers);
    ExpectPixels(Paint(room), CellRect(3, 3, Margin), Plain(Surface(blend.Expected)), blend.Name);
}

// Tile 0x11 (row 1, column 1) in layer 3 at cell (3, 3).
const auto SolidTile = [](TPWRoom& room) { TPictureLevel::SetTile(room, 3, 3, 3, 0x11); };

// The three Solid cases differ only in what lies below: gradient 3, gradient 4, or the grey fill
// when B is hidden.
INSTANTIATE_TEST_SUITE_P(
    RoomPicture, RoomPictureBlendTest,
    testing::Values(
        TBlendCase{"TilesetAlpha100OverWhite", 3, 3, "B0", [](TPWRoom& room) { TPictureLevel::SetTile(room, 0, 3, 3, 5); },
                   {232, 170, 177, 255}},
        TBlendCase{"SolidOverWhite", 1, 3, "BP", SolidTile, {254, 127, 127, 255}},
        TBlendCase{"SolidOverBlack", 1, 4, "BP", SolidTile, {126, 0, 0, 255}},
        TBlendCase{"SolidOverGreyFill", 1, 3, "P", SolidTile, {190, 63, 63, 255}},
        TBlendCase{"FilledEmptyOverWhite", 1, 3, "BP",
                   [](TPWRoom& room) { TPictureLevel::SetObject(room, 4, 3, 3, 12, 5); }, {254, 230, 127, 255}},
        TBlendCase{"MarkedSolidOverWhite", 1, 3, "BP",
                   [](TPWRoom& room) {
                       TPictureLevel::SetObject(room, 4, 3, 3, 1, 7);
                       TPictureLevel::SetObject(room, 5, 3, 3, 12, 17);
                   },
                   {127, 254, 127, 255}}),
    [](const auto& test) { return std::string(test.param.Name); });

// One cell holding something in every layer; each case shows some layers and names what is on top.
struct TLayerCase {
    const char* Layers;
    TExpectedPixel Expected;
    friend void PrintTo(const TLayerCase& c, std::ostream* os) { *os << '"' << c.Layers << '"'; }
};

TExpectedPixel TileOf(int tileset, int column, int row)
{
    return [=](int l, int k) { return Surface(test::TilesetColor(tileset, column * 24 + l, row * 24 + k)); };
}

class RoomPictureLayerTest : public RoomPictureTest, public testing::WithParamInterface<TLayerCase> {};

TEST_P(RoomPictureLayerTest, LayersLieInTheirOrder)
{
    TPWRoom& room = *world.Center;
    // Cell (5, 5) gets tile 0x11 (A, column 1, row 1) in layer 0, 0x92 (B, 2, 1) in layer 1, 0x33
    // (A, 3, 3) in layer 2 and 0xC4 (B, 4, 4) in layer 3, plus objects coloured 1 to 4 in layers 4
    // to 7.
    TPictureLevel::SetTile(room, 0, 5, 5, 0x11);
    TPictureLevel::SetTile(room, 1, 5, 5, 0x92);
    TPictureLevel::SetTile(room, 2, 5, 5, 0x33);
    TPictureLevel::SetTile(room, 3, 5, 5, 0xC4);
    for (int layer = 4; layer < 8; ++layer)
        TPictureLevel::SetObject(room, layer, 5, 5, 0, static_cast<std::uint8_t>(layer - 3));
    ShowOnly(GetParam().Layers);
    ExpectPixels(Paint(room), CellRect(5, 5, Margin), GetParam().Expected, std::string("layers ") + GetParam().Layers);
}

// From bottom to top, the cases give the order 0, 1, 2, 4, 5, 3, 6, 7. Hiding layers 6 and 7
// leaves layer 3's tile over the objects of layers 4 and 5, and when layer 3 is shown with 5 or 7,
// the tile covers 5 but not 7. With nothing visible the grey fill shows, and the case names are
// Layers followed by the labels, or LayersNone.
INSTANTIATE_TEST_SUITE_P(
    RoomPicture, RoomPictureLayerTest,
    testing::Values(TLayerCase{"B01234567", Plain(Surface(test::ObjectColor(4)))},
                    TLayerCase{"B0123456", Plain(Surface(test::ObjectColor(3)))},
                    TLayerCase{"B012345", TileOf(2, 4, 4)},
                    TLayerCase{"B01245", Plain(Surface(test::ObjectColor(2)))},
                    TLayerCase{"B0124", Plain(Surface(test::ObjectColor(1)))},
                    TLayerCase{"B012", TileOf(1, 3, 3)},
                    TLayerCase{"B01", TileOf(2, 2, 1)},
                    TLayerCase{"B0", TileOf(1, 1, 1)},
                    TLayerCase{"B", Gradient(1, 120, 120)},
                    TLayerCase{"", Plain(Grey)},
                    TLayerCase{"35", TileOf(2, 4, 4)},
                    TLayerCase{"37", Plain(Surface(test::ObjectColor(4)))},
                    TLayerCase{"P", Plain(Surface({190, 63, 63, 255}))},
                    TLayerCase{"36P", Plain(Surface({165, 44, 49, 255}))}),
    [](const auto& test) { return std::string("Layers") + (*test.param.Layers ? test.param.Layers : "None"); });

TEST_F(RoomPictureTest, LargeObjectsSpillIntoTheStripsWhereLaterCellsReplaceThem)
{
    // The object at the centre's last cell, (24, 9), is 48 x 48 and reaches 24 pixels past the
    // room into the right strip, the bottom strip and the corner.
    TPictureLevel::SetObject(*world.Center, 6, 24, 9, 1, 2);  // 48 x 48
    TPictureLevel::SetObject(*world.Right, 6, 0, 9, 0, 1);
    TPictureLevel::SetObject(*world.Down, 6, 24, 0, 2, 3);  // checkered, half transparent
    TPictureLevel::SetObject(*world.Left, 6, 23, 4, 0, 1);  // not on the facing edge
    TPictureLevel::SetObject(*world.Left, 6, 24, 5, 0, 2);
    const TRaster painted = Paint(*world.Center);
    const auto big = [](int l, int k) { return Surface(test::BigObjectColor(l, k)); };
    // The centre cell starts at 25 + 24 * 24 = 601 and 25 + 9 * 24 = 241; the object covers that
    // cell and the separators at 625 and 265.
    ExpectPixels(painted, {601, 241, 626, 266}, big, "own cell and the separator lines");
    // The right neighbour's cell (0, 9), drawn later, replaces the spill with its own object;
    // below, the lower room's gradient shows through the gaps of its half-transparent object, not
    // the spill.
    ExpectPixels(painted, {626, 241, 650, 265}, Plain(Surface(test::ObjectColor(1))), "right neighbour's cell");
    ExpectPixels(painted, {601, 266, 625, 290}, [](int l, int k) {
        return (l + k) % 2 == 0 ? Gradient(1, 576, 0)(l, k) : Surface({5, 250, 5, 255});
    }, "lower neighbour's cell, its transparent pixels included");
    ExpectPixels(painted, {626, 266, 650, 290}, Plain(White), "corner");
    // The corner reads white in the painted view, yet the composite under it still holds the
    // spill, 630 - 601 = 29 pixels into the object.
    EXPECT_EQ(picture.Composite().At(630, 270), big(29, 29)) << "the spill reaches under the corner";
    // The left strip shows only the left room's column 24, so the object at column 23 leaves row 4
    // as gradient, while the one at column 24 fills row 5.
    ExpectPixels(painted, {0, 25 + 4 * 24, 24, 25 + 5 * 24}, Gradient(2, 576, 96), "left strip, row 4");
    ExpectPixels(painted, {0, 25 + 5 * 24, 24, 25 + 6 * 24}, Plain(Surface(test::ObjectColor(2))), "left strip, row 5");
}

TEST_F(RoomPictureTest, MissingNeighboursAreCrossedBoxes)
{
    // alone at (10, 0) has a room only above it, so its other three sides get boxes.
    TPWRoom& alone = world.AddRoom(10, 0, 1);
    TPWRoom& above = world.AddRoom(10, -1, 2);
    world.Update();
    ASSERT_EQ(alone.Neighbor[EdgeUp], &above);
    const TRaster painted = Paint(alone);
    ExpectPixels(painted, {25, 0, 625, 24}, Gradient(2, 0, 216), "top strip of the neighbour there");
    // Each box is a black frame with both diagonals. The left box's diagonals cross at its centre,
    // so (12, 144) is black between white pixels. In the 600 x 24 bottom box, the diagonals at x
    // 300 fall on rows 276 and 278, with row 277 white between them.
    struct TPixel {
        int X, Y;
        std::uint32_t Color;
    };
    // Boxes over the separator lines: left (0, 24)-(24, 265), right (625, 24)-(649, 265), below (24, 265)-(624, 289).
    for (const TPixel pixel : {TPixel{0, 24, Black}, TPixel{24, 100, Black}, TPixel{0, 265, Black}, TPixel{649, 24, Black},
                               TPixel{625, 200, Black}, TPixel{24, 289, Black}, TPixel{624, 289, Black},
                               TPixel{624, 280, Black}, TPixel{623, 280, White}, TPixel{300, 265, Black},
                               TPixel{5, 30, White}, TPixel{11, 144, White}, TPixel{12, 144, Black}, TPixel{13, 144, White},
                               TPixel{300, 276, Black}, TPixel{300, 277, White}, TPixel{300, 278, Black},
                               TPixel{25, 25, Gradient(1, 0, 0)(0, 0)}})
        EXPECT_EQ(painted.At(pixel.X, pixel.Y), pixel.Color) << pixel.X << "," << pixel.Y;
}

TEST_F(RoomPictureTest, SingleLayoutShowsTheRoomAloneWithoutBoxes)
{
    TPWRoom& alone = world.AddRoom(10, 0, 1);
    world.Update();
    // Without neighbours the view is 600 x 240 with the room at pixel 0, and no boxes are drawn.
    TPictureLevel::SetTile(alone, 0, 0, 0, 0x11);
    const TRaster painted = Paint(alone, false);
    ASSERT_EQ(painted.Width(), 600);
    ASSERT_EQ(painted.Height(), 240);
    ExpectPixels(painted, CellRect(0, 0, 0), TileOf(1, 1, 1), "first cell");
    ExpectPixels(painted, {24, 0, 600, 240}, [](int x, int y) { return Gradient(1, 24, 0)(x, y); }, "rest of the room");
}

TEST_F(RoomPictureTest, WithoutARoomOneBoxCoversTheView)
{
    // With no room set, either layout paints only white and black, and the box spans the whole
    // view.
    for (const bool neighbors : {false, true}) {
        picture.SetShowNeighbors(neighbors);
        const TRaster painted = picture.Paint();
        const int right = painted.Width() - 1;
        const int bottom = painted.Height() - 1;
        for (const std::uint32_t pixel : painted.Pixels())
            ASSERT_TRUE(pixel == White || pixel == Black) << std::hex << pixel;
        for (const TPixelPoint corner : {TPixelPoint{0, 0}, TPixelPoint{right, 0}, TPixelPoint{0, bottom}, TPixelPoint{right, bottom}})
            EXPECT_EQ(painted.At(corner.X, corner.Y), Black);
        // The frame's top and bottom and the two diagonals.
        int black = 0;
        for (int y = 0; y <= bottom; ++y)
            black += painted.At(100, y) == Black;
        EXPECT_EQ(black, 4) << "neighbours " << neighbors;
    }
}

TEST_F(RoomPictureTest, FailedLoadsDrawWithoutTheirImageAndAreNotRetried)
{
    TPWRoom& room = *world.Center;
    // Tileset #7 and background #9 cannot be loaded, as the log checks below confirm.
    room.Data[TilesetB] = 7;
    room.UpdateFromData();
    world.Down->Data[Background] = 9;
    TPictureLevel::SetTile(room, 0, 5, 5, 0x85);
    TRaster painted = Paint(room);
    // Invalidate forces a second rebuild; the log counts of 1 show that failed loads are not tried
    // again.
    picture.Invalidate();
    painted = picture.Paint();
    // A tile whose tileset failed to load shows the room's gradient, and a neighbour strip whose
    // gradient failed shows black.
    ExpectPixels(painted, CellRect(5, 5, Margin), Gradient(1, 120, 120), "tile of the missing tileset");
    ExpectPixels(painted, {25, 266, 625, 290}, Plain(Black), "strip of the missing gradient");
    EXPECT_EQ(world.LogCount(LogError, "Cannot load tileset #7 from file"), 1);
    EXPECT_EQ(world.LogCount(LogError, "Cannot load background #9 from file"), 1);
}

TEST_F(RoomPictureTest, TilesOfAnotherRoomDoNotShowThroughAMissingTileset)
{
    // Painting the centre first loads tileset A with tile 0x11; the other room's tileset 7 cannot
    // be loaded, and its cell must not show those earlier pixels.
    TPictureLevel::SetTile(*world.Center, 0, 5, 5, 0x11);
    Paint(*world.Center);
    TPWRoom& other = world.AddRoom(20, 0, 1);
    other.Data[TilesetA] = 7;
    world.Update();
    TPictureLevel::SetTile(other, 0, 5, 5, 0x11);
    ExpectPixels(Paint(other), CellRect(5, 5, Margin), Gradient(1, 120, 120), "cell of the missing tileset");
}

TEST_F(RoomPictureTest, GreyTilesetWithoutAlphaIsDrawnOpaque)
{
    world.Center->Data[TilesetA] = 5;
    world.Center->UpdateFromData();
    TPictureLevel::SetTile(*world.Center, 2, 7, 1, 0x11);
    // Tileset 5 has no alpha, so its grey pixels are drawn at full strength instead of being
    // mixed.
    ExpectPixels(Paint(*world.Center), CellRect(7, 1, Margin), Plain(Surface({90, 90, 90, 255})), "grey tile");
}

TEST_F(RoomPictureTest, TilesReachingPastASmallTilesetShowWhatLiesBelowThere)
{
    world.Center->Data[TilesetA] = 6;  // 100 × 30: tile 4 of row 1 has 4 × 6 pixels
    world.Center->UpdateFromData();
    // Tile 0x14 is column 4 of row 1, with source (96, 24); only 4 x 6 of its pixels exist, so the
    // rest of the cell shows the gradient at the cell's position (72, 48).
    TPictureLevel::SetTile(*world.Center, 0, 3, 2, 0x14);
    const TExpectedPixel below = Gradient(1, 72, 48);
    ExpectPixels(Paint(*world.Center), CellRect(3, 2, Margin), [&](int l, int k) {
        return l < 4 && k < 6 ? Surface(test::TilesetColor(6, 96 + l, 24 + k)) : below(l, k);
    }, "cut tile");
}

TEST_F(RoomPictureTest, VisibilityOnlyRecombinesTheBuffers)
{
    Paint(*world.Center);
    TPictureLevel::SetTile(*world.Center, 0, 5, 5, 0x11);  // not announced yet
    // SetLayerVisible returns true only when the visibility actually changes.
    EXPECT_TRUE(picture.SetLayerVisible(1, false));
    EXPECT_FALSE(picture.SetLayerVisible(1, false));
    // A visibility change needs only compositing, so the tile set directly in the data stays
    // unseen until Invalidate asks for a rebuild.
    EXPECT_FALSE(picture.RebuildPending());
    EXPECT_TRUE(picture.ComposePending());
    ExpectPixels(picture.Paint(), CellRect(5, 5, Margin), Gradient(1, 120, 120), "before the change is announced");
    picture.Invalidate();
    ExpectPixels(picture.Paint(), CellRect(5, 5, Margin), TileOf(1, 1, 1), "after");
}

TEST_F(RoomPictureTest, UnknownLayerIndicesReadHiddenAndIgnoreChanges)
{
    // Indices outside the layers read as hidden, and setting them reports no change. By default
    // the background shows, passability is hidden, and nothing waits for compositing.
    for (const int index : {-2, 9}) {
        EXPECT_FALSE(picture.LayerVisible(index));
        EXPECT_FALSE(picture.SetLayerVisible(index, true));
        EXPECT_FALSE(picture.LayerVisible(index));
    }
    EXPECT_TRUE(picture.LayerVisible(BackgroundLayer));
    EXPECT_FALSE(picture.LayerVisible(PassabilityLayer));
    EXPECT_FALSE(picture.ComposePending());
}

TEST_F(RoomPictureTest, EveryRebuildMakesTheMasksOfTheRoomAndItsNeighbours)
{
    // A single Paint makes passability masks for the centre and all four neighbours.
    Paint(*world.Center);
    for (const TPWRoom* room : {world.Center, world.Left, world.Up, world.Right, world.Down})
        EXPECT_NE(room->PassabilityMask(), nullptr) << room->X() << "," << room->Y();
}

}  // namespace
}  // namespace rw
