/*
 * Checks the room view against the core room picture. Expected paints the view's room through
 * TRoomPicture with the view's neighbour and layer settings and draws the given shapes over it;
 * Differing counts mismatching pixels, so most checks demand zero differences from a grab. Other
 * tests cover shape registration and lifetime, mouse reporting through the hit test, the error
 * sink for failing owners, and what the view does when its level goes away.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/room_picture.h"
#include "tests/support/picture_fixtures.h"
#include "tests/views/error_recorder.h"
#include "views/room_view.h"
#include "views/vg_circle.h"
#include "views/vg_line.h"
#include "views/vg_rect.h"

namespace rw {
namespace {

using test::TPictureLevel;

// Opaque yellow in ARGB, the form RGB32 grabs return.
constexpr QRgb Yellow = 0xFFFFFF00;

// A level with something in several layers of the room and its neighbours, shown in a view.
class RoomViewTest : public testing::Test {
protected:
    RoomViewTest()
    {
        // The fixture fills tiles and objects in the centre room and objects in both side
        // neighbours, so neighbour drawing is visible.
        TPictureLevel::SetTile(*world.Center, 0, 3, 4, 0x21);
        TPictureLevel::SetTile(*world.Center, 3, 4, 4, 0x93);
        TPictureLevel::SetObject(*world.Center, 6, 24, 9, 1, 2);
        TPictureLevel::SetObject(*world.Right, 4, 0, 2, 12, 5);
        TPictureLevel::SetObject(*world.Left, 5, 24, 7, 2, 3);
    }

    QImage Grab() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The core's picture of the view's room with the same layers, and the shapes drawn over it
    // as the view would draw them.
    QImage Expected(const std::vector<TVGObject*>& shapes = {})
    {
        TRoomPicture picture(world.Objects);
        picture.SetShowNeighbors(view->ShowNeighbors());
        // Every layer's visibility, from BackgroundLayer up to PictureLayerCount, is copied from
        // the view.
        for (int index = BackgroundLayer; index < PictureLayerCount; ++index)
            picture.SetLayerVisible(index, view->LayerVisible(index));
        if (view->Room())
            picture.SetRoom(*view->Room());
        const TRaster painted = picture.Paint();
        QImage image(painted.Width(), painted.Height(), QImage::Format_RGB32);
        for (int y = 0; y < painted.Height(); ++y)
            for (int x = 0; x < painted.Width(); ++x)
                image.setPixel(x, y, 0xFF000000u | painted.At(x, y));
        QPainter canvas(&image);
        canvas.setPen(QPen(Qt::black, 1));
        for (const TVGObject* shape : shapes)
            shape->Draw(canvas);
        return image;
    }

    static int Differing(const QImage& a, const QImage& b)
    {
        // A size mismatch returns -1, so it never passes a check for zero differences.
        if (a.size() != b.size())
            return -1;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        return differing;
    }

    TPictureLevel world;
    std::unique_ptr<TPWRoomView> view = std::make_unique<TPWRoomView>(world.Objects);
};

TEST_F(RoomViewTest, StartsSingleWithoutARoomAndTakesTheNeighbourLayoutsFixedSize)
{
    EXPECT_EQ(view->size(), QSize(600, 240));
    const QImage empty = Grab();
    // With no room, the view draws a black frame around a white box.
    EXPECT_EQ(empty.pixel(0, 0), 0xFF000000u) << "the frame of the whole-view box";
    EXPECT_EQ(empty.pixel(300, 100), 0xFFFFFFFFu);
    EXPECT_EQ(Differing(empty, Expected()), 0);

    view->SetShowNeighbors(true);
    // Neighbours add a 25-pixel border on every side, and the size is fixed at both its minimum
    // and maximum.
    EXPECT_EQ(view->size(), QSize(650, 290));
    EXPECT_EQ(view->minimumSize(), QSize(650, 290));
    EXPECT_EQ(view->maximumSize(), QSize(650, 290));
    view->SetRoom(*world.Center);
    EXPECT_EQ(Differing(Grab(), Expected()), 0);
    view->SetShowNeighbors(false);
    EXPECT_EQ(view->size(), QSize(600, 240));
    EXPECT_EQ(Differing(Grab(), Expected()), 0);
}

TEST_F(RoomViewTest, GrabIsTheCorePictureWithTheShapesOfThisRoomOnTop)
{
    view->SetShowNeighbors(true);
    view->SetRoom(*world.Center);
    // This shape has no Room and is drawn in whichever room is shown; the hidden line is never
    // drawn.
    TVGRect brush(100, 50, 124, 98, RgbColor(255, 255, 0));
    TVGCircle start(300, 150, 12, RgbColor(0, 255, 255));
    start.Room = world.Center;
    TVGLine finding(30, 30, 200, 60, RgbColor(255, 0, 0), 3);
    finding.Room = world.Right;
    TVGLine hidden(10, 200, 600, 200, RgbColor(0, 0, 255), 1);
    hidden.Visible = false;
    for (TVGObject* shape : std::vector<TVGObject*>{&brush, &start, &finding, &hidden})
        view->AddShape(*shape);

    const QImage grabbed = Grab();
    EXPECT_EQ(grabbed.pixel(50, 100), Yellow);
    EXPECT_EQ(Differing(grabbed, Expected({&brush, &start})), 0);
    EXPECT_GT(Differing(grabbed, Expected()), 0);

    view->SetRoom(*world.Right);
    // After switching rooms, the centre-room circle is gone and the right-room line appears.
    EXPECT_EQ(Differing(Grab(), Expected({&brush, &finding})), 0) << "shapes follow their room";
}

TEST_F(RoomViewTest, LayerSwitchesAndAnnouncedChangesRedraw)
{
    view->SetShowNeighbors(true);
    view->SetRoom(*world.Center);
    const QImage all = Grab();
    view->SetLayerVisible(3, false);
    view->SetLayerVisible(PassabilityLayer, true);
    view->SetBackgroundVisible(false);
    EXPECT_FALSE(view->LayerVisible(3));
    EXPECT_TRUE(view->LayerVisible(PassabilityLayer));
    EXPECT_FALSE(view->LayerVisible(BackgroundLayer));
    const QImage switched = Grab();
    EXPECT_GT(Differing(all, switched), 0);
    EXPECT_EQ(Differing(switched, Expected()), 0);

    // Tile column 10, row 2, five pixels in, after the 25-pixel neighbour border and 24-pixel
    // cells.
    const QPoint cell(25 + 10 * 24 + 5, 25 + 2 * 24 + 5);
    const QRgb before = switched.pixel(cell);
    TPictureLevel::SetTile(*world.Center, 1, 10, 2, 0x11);
    // Changing tile data does nothing until the level announces it.
    EXPECT_EQ(Grab().pixel(cell), before) << "not yet announced";
    world.Level.MarkChanged();
    EXPECT_EQ(Grab().pixel(cell), 0xFF000000u | test::Surface(test::TilesetColor(1, 24 + 5, 24 + 5)));

    world.Center->Data[TilesetA] = 2;
    world.Center->UpdateFromData();
    // A tileset change is not a level change, so the view is told about it directly.
    view->TilesetsChanged();
    EXPECT_EQ(Grab().pixel(cell), 0xFF000000u | test::Surface(test::TilesetColor(2, 24 + 5, 24 + 5)));
}

TEST_F(RoomViewTest, ShapesAddedTwiceAreListedTwiceUntilRemovedOrDestroyed)
{
    view->SetRoom(*world.Center);
    auto rect = std::make_unique<TVGRect>(10, 10, 20, 20, RgbColor(255, 255, 0));
    view->AddShape(*rect);
    view->AddShape(*rect);
    // AddShape keeps duplicates, and RemoveShape takes out one entry at a time.
    EXPECT_EQ(view->Shapes().size(), 2u);
    view->RemoveShape(*rect);
    EXPECT_EQ(view->Shapes().size(), 1u);
    EXPECT_EQ(Grab().pixel(10, 10), Yellow);

    rect->Left = 30;
    rect->Right = 40;
    // Changed is what makes the view redraw with the shape's new edges.
    rect->Changed();
    const QImage moved = Grab();
    EXPECT_NE(moved.pixel(10, 10), Yellow);
    EXPECT_EQ(moved.pixel(30, 10), Yellow);

    view->AddShape(*rect);
    rect.reset();
    // Destroying the shape removes it from the view however many times it was listed.
    EXPECT_TRUE(view->Shapes().empty());
    EXPECT_EQ(Differing(Grab(), Expected()), 0);
}

TEST_F(RoomViewTest, ShapesThatOutliveTheViewNoLongerReachIt)
{
    TVGRect kept(10, 10, 20, 20, RgbColor(255, 255, 0));
    TVGRect removed(10, 10, 20, 20, RgbColor(255, 255, 0));
    auto destroyed = std::make_unique<TVGRect>(1, 1, 2, 2, RgbColor(255, 255, 0));
    view->AddShape(kept);
    view->AddShape(kept);
    view->AddShape(removed);
    view->RemoveShape(removed);
    view->AddShape(*destroyed);
    // After the view is gone, Changed and destruction of shapes must reach nothing; no shape keeps
    // a handler.
    view.reset();
    kept.Changed();
    removed.Changed();
    destroyed.reset();
    EXPECT_EQ(kept.OnChange.Count(), 0);
    EXPECT_EQ(kept.OnDestroy.Count(), 0);
    EXPECT_EQ(removed.OnChange.Count(), 0);
}

TEST_F(RoomViewTest, MouseEventsReachTheOwnerWhoFindsTheCellsThroughTheHitTest)
{
    view->SetShowNeighbors(true);
    view->SetRoom(*world.Center);
    view->show();
    struct TSeen {
        std::string Kind;
        TMouseInfo Mouse;
        bool InRoom;
        TPWRoom* Room;
        QPoint Cell;
        QPoint Offset;
    };
    std::vector<TSeen> seen;
    const auto record = [&](const char* kind) {
        // Each handler runs the view's hit test on the reported point and stores the result with
        // its kind.
        return [&seen, kind](QWidget& sender, const TMouseInfo& mouse) {
            TSeen entry{kind, mouse, false, nullptr, {-1, -1}, {-1, -1}};
            entry.InRoom = static_cast<TPWRoomView&>(sender).PixelToCell({mouse.X, mouse.Y}, entry.Cell, entry.Offset, entry.Room);
            seen.push_back(entry);
        };
    };
    view->OnMouseMove = record("move");
    view->OnMouseDown = record("down");
    view->OnMouseUp = record("up");
    // 25 + 24 × 3 + 7 and 25 + 24 × 2 + 1 give cell (3,2) at offset (7,1) in the centre room.
    QTest::mouseMove(view.get(), {25 + 24 * 3 + 7, 25 + 24 * 2 + 1});
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, {25 + 24 * 3 + 7, 25 + 24 * 2 + 1});
    // x 640 is past the room's 600 pixels and their 25-pixel border, in the right neighbour's
    // strip. The hit test names that room, but InRoom is false.
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, {640, 30});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Kind, "move");
    EXPECT_TRUE(seen[0].InRoom);
    EXPECT_EQ(seen[0].Room, world.Center);
    EXPECT_EQ(seen[0].Cell, QPoint(3, 2));
    EXPECT_EQ(seen[0].Offset, QPoint(7, 1));
    EXPECT_EQ(seen[1].Kind, "down");
    EXPECT_EQ(seen[1].Mouse.Button, Qt::LeftButton);
    EXPECT_EQ(seen[2].Kind, "up");
    EXPECT_FALSE(seen[2].InRoom);
    EXPECT_EQ(seen[2].Room, world.Right);
    EXPECT_EQ(seen[2].Cell, QPoint(0, 0));
    EXPECT_EQ(seen[2].Offset, QPoint(14, 5));

    QPoint point;
    // 25 + 24 × 24 + 23 = 624 and 25 + 24 × 9 + 23 = 264 for the last pixel of the last cell.
    EXPECT_TRUE(view->CellToPixel({24, 9}, {23, 23}, point));
    EXPECT_EQ(point, QPoint(624, 264));
}

TEST_F(RoomViewTest, EnterAndLeaveAreReported)
{
    std::vector<std::string> seen;
    view->OnMouseEnter = [&seen](QWidget&) { seen.push_back("enter"); };
    view->OnMouseLeave = [&seen](QWidget&) { seen.push_back("leave"); };
    // The enter and leave events are sent straight to the view, so no shown window is needed.
    QEnterEvent enter({5, 5}, {5, 5}, {5, 5});
    QApplication::sendEvent(view.get(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(RoomViewTest, AnOwnersFailureIsShownAndStopsAtTheView)
{
    test::TErrorRecorder errors;
    // The exception must stop inside the view's mouse handling, and its message goes to the error
    // sink.
    view->OnMouseDown = [](QWidget&, const TMouseInfo&) { throw std::runtime_error("Cannot paint there"); };
    view->show();
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, {10, 10});
    EXPECT_EQ(errors.Messages, (std::vector<std::string>{"Cannot paint there"}));
}

TEST_F(RoomViewTest, ALevelThatGoesAwayLeavesTheViewWithoutARoom)
{
    auto other = std::make_unique<TPictureLevel>();
    view->SetShowNeighbors(true);
    view->SetRoom(*world.Center);
    // Moving to a room of another level drops the handlers on the first level.
    view->SetRoom(*other->Center);
    EXPECT_EQ(world.Level.OnChanged.Count(), 0) << "the view left the first level";
    // When the room's level is destroyed, the view has no room or level and draws the empty box;
    // MarkChanged on the first level afterwards reaches no handler.
    other.reset();
    EXPECT_EQ(view->Room(), nullptr);
    EXPECT_EQ(view->Level(), nullptr);
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(300, 100), 0xFFFFFFFFu);
    world.Level.MarkChanged();
}

TEST_F(RoomViewTest, ClearingShowsNoRoomAndLeavesTheLevel)
{
    view->SetShowNeighbors(true);
    view->SetRoom(*world.Center);
    // ClearRoom leaves the level as well, removing both change and destroy handlers.
    view->ClearRoom();
    EXPECT_EQ(view->Room(), nullptr);
    EXPECT_EQ(world.Level.OnChanged.Count(), 0);
    EXPECT_EQ(world.Level.OnDestroy.Count(), 0);
    EXPECT_EQ(Grab().pixel(300, 100), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace rw
