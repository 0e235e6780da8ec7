/*
 * Tests for TPWTilesetView, using a tileset PNG written into a temporary game folder. The view
 * paints the tileset over a checkerboard, shows the plain control colour while there is no
 * picture, follows reloads of its tileset and empties itself when its level is destroyed. It keeps
 * a single OnDestroy subscription on the level it shows. It shows each added shape once and drops
 * shapes that are destroyed or removed, leaving no subscriptions behind. A final test puts two
 * views side by side and checks that a drag reports to the view that was pressed.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fixtures.h"
#include "tests/views/pixels.h"
#include "views/tileset_view.h"
#include "views/vg_rect.h"

namespace rw {
namespace {

using test::FramePixels;
using test::PixelsOf;

constexpr TRgba Red{255, 0, 0, 255};
constexpr TRgba Magenta{255, 0, 255, 255};
constexpr TRgba Green{0, 160, 0, 255};

// A tileset file in the game folder: tile (1, 0) red, tile (2, 0) magenta, everything else green.
class TilesetViewTest : public testing::Test {
protected:
    TilesetViewTest()
    {
        // x 24 to 47 is tile column 1 and x 48 to 71 column 2, both in row 0 (y below 24).
        test::WriteFileAt(game.Path(), "Data/Tilesets/Tileset7.png", test::EncodePng(test::TilesetPng([](int x, int y) {
                                                  if (y < 24 && x >= 24 && x < 48)
                                                      return Red;
                                                  if (y < 24 && x >= 48 && x < 72)
                                                      return Magenta;
                                                  return Green;
                                              })));
    }

    QImage Grab() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The plain colour is the widget's background role, which the view shows wherever there is no
    // picture.
    QRgb Plain() const { return view.palette().color(view.backgroundRole()).rgb(); }

    test::TTempFolder game;
    TPWLevel level{nullptr, game.Path()};
    TPWTileset& holder = *level.Tilesets[7];
    TPWTilesetView view;
};

TEST_F(TilesetViewTest, TilesetOverACheckerboardOfItsColoursWithRedAndBlueExchanged)
{
    level.LoadTileset(7);
    view.SetTileset(level, 7);
    const QImage image = Grab();
    // 384 × 192 is 16 × 8 tiles of 24 pixels.
    ASSERT_EQ(image.size(), QSize(384, 192));
    const QRgb first = qRgb(26, 70, 83);
    const QRgb second = qRgb(23, 74, 89);
    // Tile 0 is always transparent, so the checkerboard shows there.
    EXPECT_EQ(image.pixel(0, 0), first);
    EXPECT_EQ(image.pixel(5, 5), first);
    // The checkerboard squares are 6 pixels wide: (0, 0) to (5, 5) share a square, and (6, 0)
    // starts the next. (23, 17) is in square column 3, row 2, whose sum is odd, so it shows the
    // second colour.
    EXPECT_EQ(image.pixel(6, 0), second);
    EXPECT_EQ(image.pixel(0, 6), second);
    EXPECT_EQ(image.pixel(6, 6), first);
    EXPECT_EQ(image.pixel(23, 23), first);
    EXPECT_EQ(image.pixel(23, 17), second);
    EXPECT_EQ(image.pixel(24, 0), qRgb(255, 0, 0));
    // x 54 is in square column 9 of row 0, an odd sum, so the second colour shows through the
    // magenta.
    EXPECT_EQ(image.pixel(54, 5), second);  // magenta is see-through
    EXPECT_EQ(image.pixel(383, 191), qRgb(0, 160, 0));

    view.SetBgColor1(RgbColor(10, 20, 30));
    // The colour given as (10, 20, 30) is shown as (30, 20, 10), with red and blue swapped, while
    // the tiles keep their own colours.
    EXPECT_EQ(Grab().pixel(5, 5), qRgb(30, 20, 10));
    EXPECT_EQ(Grab().pixel(24, 0), qRgb(255, 0, 0));
}

TEST_F(TilesetViewTest, WithoutAPictureShowsThePlainControlColourUntilOneIsLoaded)
{
    // 384 × 192 = 73,728, so every pixel must be the plain colour.
    EXPECT_EQ(PixelsOf(Grab(), Plain()).size(), 384u * 192u);
    view.SetTileset(level, 7);
    EXPECT_EQ(PixelsOf(Grab(), Plain()).size(), 384u * 192u);
    level.LoadTileset(7);
    // Loading after SetTileset shows the picture without another SetTileset call, so the view
    // follows its level.
    EXPECT_EQ(Grab().pixel(30, 5), qRgb(255, 0, 0));

    // A shape on a view without a picture is not drawn.
    TVGRect brush(0, 0, 24, 24, RgbColor(255, 255, 0));
    view.AddShape(brush);
    view.ClearTileset();
    EXPECT_TRUE(PixelsOf(Grab(), qRgb(255, 255, 0)).empty());
}

// The new picture may well be made where the old one was.
TEST_F(TilesetViewTest, APictureLoadedAgainIsShownAfresh)
{
    level.LoadTileset(7);
    view.SetTileset(level, 7);
    EXPECT_EQ(Grab().pixel(30, 5), qRgb(255, 0, 0));
    // The file on disk is replaced with a plain blue tileset; after Unload and a fresh load, the
    // view must show blue rather than the earlier red.
    test::WriteFileAt(game.Path(), "Data/Tilesets/Tileset7.png", test::EncodePng(test::PlainTilesetPng({0, 0, 200, 255})));
    holder.Unload();
    level.LoadTileset(7);
    EXPECT_EQ(Grab().pixel(30, 5), qRgb(0, 0, 200));
}

// Both views of the main window show tilesets of the level being replaced.
TEST_F(TilesetViewTest, ALevelThatGoesLeavesItsViewsEmpty)
{
    auto going = std::make_unique<TPWLevel>(nullptr, game.Path());
    going->LoadTileset(7);
    TPWTilesetView other;
    view.SetTileset(*going, 7);
    other.SetTileset(*going, 7);
    EXPECT_EQ(Grab().pixel(30, 5), qRgb(255, 0, 0));
    // Destroying the level clears each view's tileset, and both views go back to plain.
    going.reset();
    EXPECT_EQ(view.Tileset(), nullptr);
    EXPECT_EQ(other.Tileset(), nullptr);
    EXPECT_EQ(PixelsOf(Grab(), Plain()).size(), 384u * 192u);
    EXPECT_EQ(PixelsOf(other.grab().toImage().convertToFormat(QImage::Format_RGB32), Plain()).size(), 384u * 192u);
}

TEST_F(TilesetViewTest, AViewListensOnlyToTheLevelItShows)
{
    TPWLevel next{nullptr, game.Path()};
    {
        TPWTilesetView leaving;
        leaving.SetTileset(level, 7);
        // Switching to another tileset of the same level keeps a single subscription.
        leaving.SetTileset(level, 8);
        EXPECT_EQ(level.OnDestroy.Count(), 1);
        // Switching to another level moves the subscription to it.
        leaving.SetTileset(next, 7);
        EXPECT_EQ(level.OnDestroy.Count(), 0);
        EXPECT_EQ(next.OnDestroy.Count(), 1);
    }
    // Destroying the view drops its last subscription.
    EXPECT_EQ(next.OnDestroy.Count(), 0);
}

TEST_F(TilesetViewTest, ShapesAreShownOnceAndDroppedWhenDestroyed)
{
    level.LoadTileset(7);
    view.SetTileset(level, 7);
    // The rectangle given as 24, 48, 72, 120 frames x 48 to 120 and y 24 to 72, so its first and
    // third numbers are the vertical bounds.
    auto brush = std::make_unique<TVGRect>(24, 48, 72, 120, RgbColor(255, 255, 0));
    view.AddShape(*brush);
    // Adding the same shape twice keeps a single entry.
    view.AddShape(*brush);
    EXPECT_EQ(view.Shapes().size(), 1u);
    EXPECT_EQ(PixelsOf(Grab(), qRgb(255, 255, 0)), FramePixels(48, 24, 120, 72));

    // Destroying the shape removes it from the view's list and from the picture.
    brush.reset();
    EXPECT_TRUE(view.Shapes().empty());
    EXPECT_TRUE(PixelsOf(Grab(), qRgb(255, 255, 0)).empty());
}

TEST_F(TilesetViewTest, ShapesOutliveTheViewsThatShowedThem)
{
    TVGRect removed(0, 0, 24, 24, RgbColor(255, 0, 0));
    TVGRect held(0, 0, 24, 24, RgbColor(255, 0, 0));
    {
        TPWTilesetView other;
        other.AddShape(removed);
        other.AddShape(held);
        // Removing a shape drops the view's OnChange subscription on it.
        other.RemoveShape(removed);
        EXPECT_EQ(other.Shapes(), (std::vector<TVGObject*>{&held}));
        EXPECT_EQ(removed.OnChange.Count(), 0);
        other.AddShape(removed);
        other.RemoveShape(removed);
    }
    // Once the view is gone, neither shape holds any subscription.
    EXPECT_EQ(removed.OnChange.Count() + removed.OnDestroy.Count(), 0);
    EXPECT_EQ(held.OnChange.Count() + held.OnDestroy.Count(), 0);
    // Changed() on either shape must still run after the view that showed them has been destroyed.
    removed.Changed();
    held.Changed();
}

// Two views side by side, as under the room view; the pointer moves through the platform.
TEST(TilesetViewPairTest, ADragStaysWithThePressedView)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // With no margins or spacing, viewB starts at x 384, directly after viewA's width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* viewA = new TPWTilesetView;
    auto* viewB = new TPWTilesetView;
    layout->addWidget(viewA);
    layout->addWidget(viewB);
    std::vector<std::string> events;
    const auto track = [&events](const std::string& name) {
        return [&events, name](QWidget&, const TMouseInfo& mouse) {
            events.push_back(name + " " + std::to_string(mouse.X) + "," + std::to_string(mouse.Y));
        };
    };
    viewA->OnMouseDown = track("A down");
    viewA->OnMouseMove = track("A move");
    viewA->OnMouseUp = track("A up");
    viewB->OnMouseDown = track("B down");
    viewB->OnMouseMove = track("B move");
    viewB->OnMouseUp = track("B up");
    viewA->OnMouseEnter = [&events](QWidget&) { events.push_back("A enter"); };
    viewA->OnMouseLeave = [&events](QWidget&) { events.push_back("A leave"); };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();

    QTest::mouseMove(handle, QPoint(100, 50));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(100, 50));
    // x 414 lies 30 pixels inside viewB, yet every event goes to viewA, in viewA's coordinates and
    // beyond its width. No B event is reported, and A's leave comes only after the release.
    QTest::mouseMove(handle, QPoint(384 + 30, 10));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(384 + 30, 10));

    EXPECT_EQ(events, (std::vector<std::string>{"A enter", "A move 100,50", "A down 100,50", "A move 414,10",
                                                "A up 414,10", "A leave"}));
}

}  // namespace
}  // namespace rw
