#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "level/tileset.h"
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

// A tileset file in a level folder: tile (1, 0) red, tile (2, 0) magenta, everything else green.
class TilesetViewTest : public testing::Test {
protected:
    TilesetViewTest()
    {
        test::WriteFileAt(levelFolder.Path(), "Tilesets/Tileset7.png", test::EncodePng(test::TilesetPng([](int x, int y) {
                                                  if (y < 24 && x >= 24 && x < 48)
                                                      return Red;
                                                  if (y < 24 && x >= 48 && x < 72)
                                                      return Magenta;
                                                  return Green;
                                              })));
    }

    QImage Grab() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::TTempFolder levelFolder;
    TPWTileset holder{7, nullptr};
    TPWTilesetView view;
};

TEST_F(TilesetViewTest, TilesetOverACheckerboardOfItsColoursWithRedAndBlueExchanged)
{
    holder.Load(levelFolder.Path(), levelFolder.Path());
    view.SetTileset(&holder);
    const QImage image = Grab();
    ASSERT_EQ(image.size(), QSize(384, 192));
    const QRgb first = qRgb(26, 70, 83);
    const QRgb second = qRgb(23, 74, 89);
    // Tile 0 is always transparent, so the checkerboard shows there.
    EXPECT_EQ(image.pixel(0, 0), first);
    EXPECT_EQ(image.pixel(5, 5), first);
    EXPECT_EQ(image.pixel(6, 0), second);
    EXPECT_EQ(image.pixel(0, 6), second);
    EXPECT_EQ(image.pixel(6, 6), first);
    EXPECT_EQ(image.pixel(23, 23), first);
    EXPECT_EQ(image.pixel(23, 17), second);
    EXPECT_EQ(image.pixel(24, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(54, 5), second);  // magenta is see-through
    EXPECT_EQ(image.pixel(383, 191), qRgb(0, 160, 0));

    view.SetBgColor1(RgbColor(10, 20, 30));
    EXPECT_EQ(Grab().pixel(5, 5), qRgb(30, 20, 10));
    EXPECT_EQ(Grab().pixel(24, 0), qRgb(255, 0, 0));
}

TEST_F(TilesetViewTest, WithoutAPictureShowsThePlainControlColourUntilOneIsLoaded)
{
    const QRgb plain = view.palette().color(view.backgroundRole()).rgb();
    EXPECT_EQ(PixelsOf(Grab(), plain).size(), 384u * 192u);
    view.SetTileset(&holder);
    EXPECT_EQ(PixelsOf(Grab(), plain).size(), 384u * 192u);
    holder.Load(levelFolder.Path(), levelFolder.Path());
    EXPECT_EQ(Grab().pixel(30, 5), qRgb(255, 0, 0));

    // A shape on a view without a picture is not drawn.
    TVGRect brush(0, 0, 24, 24, RgbColor(255, 255, 0));
    view.AddShape(brush);
    view.SetTileset(nullptr);
    EXPECT_TRUE(PixelsOf(Grab(), qRgb(255, 255, 0)).empty());
}

TEST_F(TilesetViewTest, ShapesAreShownOnceAndDroppedWhenDestroyed)
{
    holder.Load(levelFolder.Path(), levelFolder.Path());
    view.SetTileset(&holder);
    auto brush = std::make_unique<TVGRect>(24, 48, 72, 120, RgbColor(255, 255, 0));
    view.AddShape(*brush);
    view.AddShape(*brush);
    EXPECT_EQ(view.Shapes().size(), 1u);
    EXPECT_EQ(PixelsOf(Grab(), qRgb(255, 255, 0)), FramePixels(48, 24, 120, 72));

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
        other.RemoveShape(removed);
        EXPECT_EQ(other.Shapes(), (std::vector<TVGObject*>{&held}));
        EXPECT_EQ(removed.OnChange.Count(), 0);
        other.AddShape(removed);
        other.RemoveShape(removed);
    }
    EXPECT_EQ(removed.OnChange.Count() + removed.OnDestroy.Count(), 0);
    EXPECT_EQ(held.OnChange.Count() + held.OnDestroy.Count(), 0);
    removed.Changed();
    held.Changed();
}

// Two views side by side, as under the room view; the pointer moves through the platform.
TEST(TilesetViewPairTest, ADragStaysWithThePressedView)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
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
    QTest::mouseMove(handle, QPoint(384 + 30, 10));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(384 + 30, 10));

    EXPECT_EQ(events, (std::vector<std::string>{"A enter", "A move 100,50", "A down 100,50", "A move 414,10",
                                                "A up 414,10", "A leave"}));
}

}  // namespace
}  // namespace rw
