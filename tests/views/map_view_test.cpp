/*
 * Checks the map view's cell geometry, painting, zoom, mouse handling and level lifetime. The
 * fixture owns a level and a 200 × 290 view whose callbacks are recorded. Tests add rooms, attach
 * the level with SetLevel, drive the view with QTest mouse events or hand-made wheel events, and
 * compare RGB32 grabs with pixel sets from the pixels helpers. The colour constants are the exact
 * colours those comparisons look for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <memory>
#include <vector>

#include "app/error.h"
#include "level/level.h"
#include "tests/views/error_recorder.h"
#include "tests/views/pixels.h"
#include "views/map_geometry.h"
#include "views/map_view.h"
#include "views/room_thumbnails.h"

namespace rw {
namespace {

using test::FramePixels;
using test::PixelsOf;
using test::TPixelSet;

constexpr QRgb Background = qRgb(58, 102, 135);
constexpr QRgb Grid = qRgb(48, 85, 112);
constexpr QRgb Room = qRgb(171, 199, 243);
constexpr QRgb Selected = qRgb(255, 255, 0);
constexpr QRgb CenterFrame = qRgb(255, 255, 255);
constexpr QRgb DragFrame = qRgb(0, 255, 127);

// One reported go-to request, compared by value so whole sequences of them can be checked with
// EXPECT_EQ.
struct TGoTo {
    std::int32_t x, y;
    bool operator==(const TGoTo&) const = default;
};

// A 200 × 290 map, as the main window's small map, showing a level of a few rooms.
class MapViewTest : public testing::Test {
protected:
    MapViewTest()
    {
        view.resize(200, 290);
        // Each callback only records, so tests read what the view reported from goTos and the two
        // counters.
        view.OnGoToRoom = [this](TPWMapView&, std::int32_t x, std::int32_t y) { goTos.push_back({x, y}); };
        view.OnRoomSelectionChanged = [this](TPWMapView&) { ++selectionReports; };
        view.OnMouseMove = [this](QWidget&, const TMouseInfo&) { ++moveReports; };
    }

    TPWRoom& AddRoom(std::int32_t x, std::int32_t y) { return level.AddRoom(x, y, TRoomData{}); }

    // The middle of the cell of map position (x, y).
    QPoint CellPoint(std::int64_t x, std::int64_t y) const
    {
        // Adding 3 to the cell's top-left corner stays inside the cell at any cell size of at
        // least 4 pixels, original or rendered.
        return QPoint(int(view.RoomToPixelX(x)) + 3, int(view.RoomToPixelY(y)) + 3);
    }

    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&view, Qt::LeftButton, modifiers, point);
        QTest::mouseRelease(&view, Qt::LeftButton, modifiers, point);
    }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&view, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, modifiers, to);
    }

    std::vector<const TPWRoom*> Selection()
    {
        const auto& rooms = view.SelectedRooms().Rooms();
        return {rooms.begin(), rooms.end()};
    }

    // Converting to RGB32 lets pixel() be compared directly with the qRgb constants.
    QImage Grab() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TPWLevel level;
    TPWMapView view;
    std::vector<TGoTo> goTos;
    int selectionReports = 0;
    int moveReports = 0;
};

TEST(MapGeometryTest, CellsOfEightPixelsAroundTheCentre)
{
    struct TCase {
        std::int64_t pixel, room;
    };
    // Cells are 8 pixels and the centre cell starts at half the width, pixel 100. Pixels left of
    // it round down, so pixel 3 gives (3 - 100) / 8 = -12.125, floored to -13, which is room 987.
    for (const TCase& c : {TCase{100, 1000}, TCase{107, 1000}, TCase{108, 1001}, TCase{99, 999}, TCase{92, 999},
                           TCase{91, 998}, TCase{4, 988}, TCase{3, 987}, TCase{-1, 987}}) {
        EXPECT_EQ(PixelToRoom(c.pixel, 1000, 200), c.room) << c.pixel;
        // The room's first pixel is at or before the tested pixel and the next room's first pixel
        // is after it, so both functions agree on the cell.
        EXPECT_LE(RoomToPixel(c.room, 1000, 200), c.pixel);
        EXPECT_GT(RoomToPixel(c.room + 1, 1000, 200), c.pixel);
    }
    // Positions past the edges of the 32-bit map do not wrap round.
    EXPECT_EQ(PixelToRoom(199, INT_MAX, 200), std::int64_t{INT_MAX} + 12);
    // Computed in 64 bits: INT_MIN lies INT_MAX - INT_MIN cells left of the centre, at 8 pixels
    // each, measured from pixel 100.
    EXPECT_EQ(RoomToPixel(INT_MIN, INT_MAX, 200), (std::int64_t{INT_MIN} - INT_MAX) * 8 + 100);
}

TEST_F(MapViewTest, PaintsGridRoomsAndTheCentreFrame)
{
    AddRoom(1000, 1000);
    AddRoom(1001, 999);
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    const QImage image = Grab();

    TPixelSet room;  // the centre room's square, less the frame over its last column and row
    // A room fills its cell except the first column and row, which hold the grid line. The centre
    // cell at 100,145 would give 101–107 × 146–152, and the frame's column 107 and row 152 trim
    // that.
    for (int y = 146; y <= 151; ++y)
        for (int x = 101; x <= 106; ++x)
            room.insert({x, y});
    // Room (1001, 999) is one cell right and one up: its cell starts at 108,137, so its square is
    // 109–115 × 138–144.
    TPixelSet other;
    for (int y = 138; y <= 144; ++y)
        for (int x = 109; x <= 115; ++x)
            other.insert({x, y});
    room.merge(other);
    EXPECT_EQ(PixelsOf(image, Room), room);
    EXPECT_EQ(PixelsOf(image, CenterFrame), FramePixels(100, 145, 108, 153));

    // Grid columns fall at 100 plus multiples of 8 and grid rows at 145 plus multiples of 8, so
    // the first ones inside the view are x 4 and y 1.
    for (int x : {4, 12, 92, 196})
        EXPECT_EQ(image.pixel(x, 0), Grid) << x;
    for (int y : {1, 9, 137, 289})
        EXPECT_EQ(image.pixel(0, y), Grid) << y;
    // Point 5,2 lies on neither a grid column nor a grid row.
    EXPECT_EQ(image.pixel(5, 2), Background);
}

TEST_F(MapViewTest, RoomsAtTheEdgesShowTheirVisiblePart)
{
    view.SetLevel(level);
    view.SetCenter(0, 0);
    AddRoom(-13, 0);  // its cell starts at x -4
    AddRoom(0, 18);   // its cell starts at y 289, the last row
    AddRoom(13, 0);   // its cell starts at x 204, beyond the right edge
    const TPixelSet rooms = PixelsOf(Grab(), Room);
    // The room at -13 shows only columns 0–3; x 4 is the next grid column.
    EXPECT_TRUE(rooms.count({0, 146}) && rooms.count({3, 152}) && !rooms.count({4, 146}));
    EXPECT_FALSE(rooms.count({101, 289}));  // the square begins below the grid line
    EXPECT_FALSE(std::any_of(rooms.begin(), rooms.end(), [](const auto& p) { return p.first > 150; }));
}

// A level far larger than the screen is drawn from the cells on screen; it must look exactly
// like a level of only the rooms that show, which is drawn from its rooms.
TEST_F(MapViewTest, ALargeLevelLooksLikeThePartOfItOnScreen)
{
    TPWLevel onScreen;
    TPWMapView small;
    small.resize(view.size());
    std::vector<TPWRoom*> selectedLarge;
    std::vector<TPWRoom*> selectedSmall;
    for (std::int32_t y = -60; y < 60; ++y)
        for (std::int32_t x = -60; x < 60; ++x) {
            // C++ remainders of negatives are negative or zero, but a zero remainder still marks
            // every fifth diagonal as a hole.
            if ((x * 7 + y * 3) % 5 == 0)
                continue;  // holes
            TPWRoom& room = AddRoom(x, y);
            // Columns -13 to 12 start at x -4 to 196 and rows -19 to 18 start at y -7 to 289, so
            // 26 × 38 cells are at least partly visible.
            const bool shows = x >= -13 && x <= 12 && y >= -19 && y <= 18;
            TPWRoom* shown = shows ? &onScreen.AddRoom(x, y, TRoomData{}) : nullptr;
            // Every fourth diagonal is selected in both levels, so the selection colour takes part
            // in the comparison.
            if ((x + y) % 4 == 0) {
                selectedLarge.push_back(&room);
                if (shown)
                    selectedSmall.push_back(shown);
            }
        }
    // Both centres are set before the levels are attached.
    for (TPWMapView* map : {&view, &small})
        map->SetCenter(0, 0);
    view.SetLevel(level);
    small.SetLevel(onScreen);
    view.SetSelectedRooms(selectedLarge);
    small.SetSelectedRooms(selectedSmall);
    // These assertions put the two levels on either side of 26 × 39, just over the 26 × 38 visible
    // cells.
    ASSERT_LT(onScreen.Rooms().size(), 26u * 39u);
    ASSERT_GT(level.Rooms().size(), 26u * 39u);
    EXPECT_EQ(Grab(), small.grab().toImage().convertToFormat(QImage::Format_RGB32));
    // Selected pixels must appear, so the equality above covers selection drawing too.
    EXPECT_FALSE(PixelsOf(Grab(), Selected).empty());
}

TEST_F(MapViewTest, SelectionIsDrawnOnlyWithMultiSelect)
{
    TPWRoom& a = AddRoom(2, 0);
    AddRoom(3, 0);
    view.SetLevel(level);
    view.SelectedRooms().Add(a);
    EXPECT_EQ(Grab().pixel(CellPoint(2, 0)), Selected);
    EXPECT_EQ(Grab().pixel(CellPoint(3, 0)), Room);
    // Turning multi-select off stops the selection from being drawn, although the room stays in
    // SelectedRooms.
    view.SetAllowMultiSelect(false);
    EXPECT_EQ(Grab().pixel(CellPoint(2, 0)), Room);
}

TEST_F(MapViewTest, NothingIsPaintedWithoutALevel)
{
    AddRoom(0, 0);
    view.SetMapStyle(msRendered);
    // Even the background is not filled when no level is attached.
    EXPECT_TRUE(PixelsOf(Grab(), Room).empty());
    EXPECT_TRUE(PixelsOf(Grab(), Background).empty());
}

void Wheel(TPWMapView& view, int delta, Qt::KeyboardModifiers modifiers)
{
    // angleDelta 120 is one notch; the position 50,50 is inside the view.
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

TEST_F(MapViewTest, RenderedCellsAreReducedRoomsAndCtrlWheelZooms)
{
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    view.SetMapStyle(msRendered);
    EXPECT_EQ(view.RenderedScale(), 12);
    struct TCase {
        int scale, width, height;
    };
    // Up zooms in, down out, each a step along the divisors of 120 from 24 to 2.
    const std::vector<std::pair<int, TCase>> steps = {
        {0, {12, 50, 20}}, {120, {10, 60, 24}}, {120, {8, 75, 30}}, {-120, {10, 60, 24}}, {-120, {12, 50, 20}},
        {-120, {15, 40, 16}}, {-120, {20, 30, 12}}, {-120, {24, 25, 10}}, {-120, {24, 25, 10}},
    };
    for (const auto& [delta, expected] : steps) {
        if (delta != 0)
            Wheel(view, delta, Qt::ControlModifier);
        EXPECT_EQ(view.RenderedScale(), expected.scale) << delta;
        EXPECT_EQ(view.CellWidth(), expected.width);
        EXPECT_EQ(view.CellHeight(), expected.height);
        // The centre cell still starts at 100,145, so its neighbours start one cell width or
        // height away at every scale.
        EXPECT_EQ(view.RoomToPixelX(1001), 100 + expected.width);
        EXPECT_EQ(view.RoomToPixelY(999), 145 - expected.height);
        EXPECT_EQ(view.PixelToRoomX(99), 999);
        EXPECT_EQ(view.PixelToRoomY(145 + expected.height), 1001);
    }
    Wheel(view, 120, {});
    EXPECT_EQ(view.RenderedScale(), 24) << "the wheel alone does not zoom";
    // 7 is not one of the steps, and the scale stays at 24.
    view.SetRenderedScale(7);
    EXPECT_EQ(view.RenderedScale(), 24);
    // From 24 only ten steps lead to 2, so twelve notches also show that zooming in stops there.
    for (int i = 0; i < 12; ++i)
        Wheel(view, 120, Qt::ControlModifier);
    EXPECT_EQ(view.RenderedScale(), 2);
    view.SetMapStyle(msOriginal);
    // The original style keeps 8-pixel cells whatever the rendered scale is.
    EXPECT_EQ(view.CellWidth(), 8);
    Wheel(view, -120, Qt::ControlModifier);
    EXPECT_EQ(view.RenderedScale(), 2) << "only the rendered style zooms";
}

// Rooms without graphics draw as black pictures: a plain cell first, then the picture.
TEST_F(MapViewTest, RenderedRoomsShowAPlainCellUntilTheirPictureIsMadeOnceAndAgainWhenChanged)
{
    TPWRoom& room = AddRoom(1000, 1000);
    AddRoom(1001, 1000);
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    view.SetMapStyle(msRendered);
    view.SetHighlightCenter(false);
    // 20 across and 10 down from the right room's corner lies inside its 50 × 20 cell.
    const QPoint inside(int(view.RoomToPixelX(1001)) + 20, int(view.RoomToPixelY(1000)) + 10);
    EXPECT_EQ(Grab().pixel(inside), Room);
    EXPECT_TRUE(view.PicturesPending());
    view.MakePendingPictures();
    // One picture is made for each of the two rooms.
    EXPECT_EQ(view.Thumbnails().MadeCount(), 2u);
    EXPECT_EQ(Grab().pixel(inside), qRgb(0, 0, 0));
    EXPECT_FALSE(view.PicturesPending());
    EXPECT_EQ(view.Thumbnails().MadeCount(), 2u) << "kept while the rooms stay as they were";

    // Without anybody waiting for it, the picture comes from the drawing thread by an event.
    room.Data[ObjectOffset(4, 0)] = 1;
    level.MarkChanged();
    Grab();
    // qWaitFor runs the event loop for up to 10 seconds, which lets the finished picture arrive.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !view.PicturesPending(); }, 10000));
    EXPECT_EQ(view.Thumbnails().MadeCount(), 3u) << "only the changed room again";
    Wheel(view, 120, Qt::ControlModifier);
    Grab();
    view.MakePendingPictures();
    EXPECT_EQ(view.Thumbnails().MadeCount(), 5u) << "both at the new scale";
}

TEST_F(MapViewTest, RenderedStyleGoesToSelectsAndFramesInItsGeometry)
{
    TPWRoom& centre = AddRoom(1000, 1000);
    TPWRoom& right = AddRoom(1001, 1000);
    TPWRoom& below = AddRoom(1001, 1001);
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    view.SetMapStyle(msRendered);
    // In the rendered style the centre frame covers one 50 × 20 cell.
    EXPECT_EQ(PixelsOf(Grab(), CenterFrame), FramePixels(100, 145, 150, 165));
    // 45 across and 2 down is still inside the 50-wide cell of room 1001, and the click recentres
    // there.
    Click(QPoint(int(view.RoomToPixelX(1001)) + 45, int(view.RoomToPixelY(1000)) + 2));
    EXPECT_EQ(goTos, (std::vector<TGoTo>{{1001, 1000}}));
    // The click moved the centre, so it is put back before the drag is measured.
    view.SetCenter(1000, 1000);
    // x 130 and 160 fall in columns 1000 (100–149) and 1001 (150–199); y 150 and 170 fall in rows
    // 1000 (145–164) and 1001 (165–184). The drag therefore frames 2 × 2 cells, and three of them
    // hold rooms.
    Drag(QPoint(130, 150), QPoint(160, 170));
    EXPECT_EQ(Selection(), (std::vector<const TPWRoom*>{&centre, &right, &below}));
    view.MakePendingPictures();
    const QImage image = Grab();
    // These are the top-left of the right room's cell and the bottom-right of the lower room's
    // cell, so the selection colour shows over the made pictures.
    EXPECT_EQ(image.pixel(150, 145), Selected);
    EXPECT_EQ(image.pixel(199, 184), Selected);
}

TEST_F(MapViewTest, ClickRecentresAndReportsTheCell)
{
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    Click(CellPoint(998, 1003));
    EXPECT_EQ(goTos, (std::vector<TGoTo>{{998, 1003}}));
    EXPECT_EQ(view.CenterX(), 998);
    EXPECT_EQ(view.CenterY(), 1003);
    EXPECT_EQ(selectionReports, 0);
}

TEST_F(MapViewTest, ClickOnTheCentreCellReportsNothingAndKeepsTheSelection)
{
    TPWRoom& room = AddRoom(5, 5);
    view.SetLevel(level);
    view.SetCenter(1000, 1000);
    view.SelectedRooms().Add(room);
    // These are the first and last pixels of the centre cell, 100–107 × 145–152; a click on the
    // centre cell reports nothing.
    Click(QPoint(100, 145));
    Click(QPoint(107, 152));
    EXPECT_TRUE(goTos.empty());
    EXPECT_EQ(Selection(), (std::vector<const TPWRoom*>{&room}));
}

TEST_F(MapViewTest, ClickWithoutALevelGoesNowhere)
{
    // With no level the centre stays at its starting 0.
    Click(CellPoint(3, 3));
    EXPECT_TRUE(goTos.empty());
    EXPECT_EQ(view.CenterX(), 0);
}

TEST_F(MapViewTest, DragFramesTheCellsAndSelectsTheirRoomsInRoomOrder)
{
    TPWRoom& inside1 = AddRoom(2, 4);
    AddRoom(0, 4);
    TPWRoom& inside2 = AddRoom(1, 3);
    AddRoom(4, 5);
    TPWRoom& inside3 = AddRoom(3, 5);
    view.SetLevel(level);

    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(3, 3));
    // Pressing at (3,3) and moving to (1,5) frames columns 1–3 and rows 3–5, three 8-pixel cells
    // each way, hence the 24 below.
    QTest::mouseMove(&view, CellPoint(1, 5));
    const int left = int(view.RoomToPixelX(1));
    const int top = int(view.RoomToPixelY(3));
    EXPECT_EQ(PixelsOf(Grab(), DragFrame), FramePixels(left, top, left + 24, top + 24));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(1, 5));

    // The three framed rooms come out in the order they were added; (0,4) and (4,5) lie outside
    // the frame.
    EXPECT_EQ(Selection(), (std::vector<const TPWRoom*>{&inside1, &inside2, &inside3}));
    // A drag reports the selection change once, on release, and never as a go-to.
    EXPECT_EQ(selectionReports, 1);
    EXPECT_TRUE(goTos.empty());
    EXPECT_TRUE(PixelsOf(Grab(), DragFrame).empty());
}

TEST_F(MapViewTest, DragReplacesTheSelectionUnlessShiftOrCtrlIsHeld)
{
    TPWRoom& a = AddRoom(1, 1);
    TPWRoom& b = AddRoom(2, 1);
    TPWRoom& c = AddRoom(3, 1);
    TPWRoom& d = AddRoom(4, 1);
    view.SetLevel(level);
    struct TCase {
        Qt::KeyboardModifiers modifiers;
        std::vector<const TPWRoom*> expected;
    };
    // A plain drag over cells 2–4 replaces the selection with b, c, d. With Ctrl or Shift, the
    // earlier c, a keep their order and b, d follow; c is not repeated.
    for (const TCase& t : {TCase{Qt::NoModifier, {&b, &c, &d}}, TCase{Qt::ControlModifier, {&c, &a, &b, &d}},
                           TCase{Qt::ShiftModifier, {&c, &a, &b, &d}}}) {
        view.SelectedRooms().Clear();
        view.SelectedRooms().Add(c);
        view.SelectedRooms().Add(a);
        Drag(CellPoint(4, 1), CellPoint(2, 1), t.modifiers);
        EXPECT_EQ(Selection(), t.expected) << t.modifiers;
    }
}

TEST_F(MapViewTest, WithoutMultiSelectADragSelectsNothingAndShowsNoFrame)
{
    AddRoom(1, 1);
    view.SetLevel(level);
    view.SetAllowMultiSelect(false);
    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(0, 0));
    QTest::mouseMove(&view, CellPoint(2, 2));
    EXPECT_TRUE(PixelsOf(Grab(), DragFrame).empty());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(2, 2));
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(selectionReports, 0);
    Click(CellPoint(2, 2));
    // Without multi-select a click still goes to its cell.
    EXPECT_EQ(goTos, (std::vector<TGoTo>{{2, 2}}));
}

TEST_F(MapViewTest, MovesAreReportedOnlyWhenThePointerEntersAnotherCell)
{
    view.SetLevel(level);
    // Without a button held, the pointer moves through the platform, which needs a shown window.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // All three points lie in the cell spanning x -4 to 3 and y 1 to 8, so entering it is reported
    // once.
    for (QPoint point : {QPoint(1, 1), QPoint(2, 2), QPoint(3, 3)})
        QTest::mouseMove(view.windowHandle(), point);
    EXPECT_EQ(moveReports, 1);
    // x 9 lies in the next column, 4 to 11, which is another cell.
    QTest::mouseMove(view.windowHandle(), QPoint(9, 3));
    EXPECT_EQ(moveReports, 2);
}

TEST_F(MapViewTest, ANewPressFramesOnlyThePressedCell)
{
    view.SetLevel(level);
    Drag(CellPoint(-5, -5), CellPoint(5, 5));
    // Press again where the last drag ended, without moving first.
    QTest::mousePress(&view, Qt::LeftButton, {}, CellPoint(5, 5));
    const int left = int(view.RoomToPixelX(5));
    const int top = int(view.RoomToPixelY(5));
    // The frame is one 8-pixel cell, not the previous drag's span.
    EXPECT_EQ(PixelsOf(Grab(), DragFrame), FramePixels(left, top, left + 8, top + 8));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, CellPoint(5, 5));
}

TEST_F(MapViewTest, ClicksBeyondTheMapEdgeGoNowhere)
{
    view.SetLevel(level);
    view.SetCenter(INT_MAX, INT_MIN);
    // From a centre at the 32-bit corners, x 190 is 11 cells right of INT_MAX and y 5 is 18 cells
    // above INT_MIN, so the cell has no room position.
    Click(QPoint(190, 5));
    EXPECT_TRUE(goTos.empty());
    EXPECT_EQ(view.CenterX(), INT_MAX);
}

TEST_F(MapViewTest, SetSelectedRoomsReplacesAndReports)
{
    TPWRoom& a = AddRoom(1, 1);
    TPWRoom& b = AddRoom(2, 1);
    view.SetLevel(level);
    view.SelectedRooms().Add(a);
    // Duplicates are dropped and the first occurrences keep their order; the change is reported
    // once.
    view.SetSelectedRooms({&b, &a, &b});
    EXPECT_EQ(Selection(), (std::vector<const TPWRoom*>{&b, &a}));
    EXPECT_EQ(selectionReports, 1);
    // Setting a level, even the same one again, empties the selection.
    view.SetLevel(level);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MapViewTest, FollowsTheLevelOnceAndForgetsItWhenEitherGoes)
{
    auto other = std::make_unique<TPWLevel>();
    // Setting the same level twice leaves one subscription to its changes.
    view.SetLevel(*other);
    view.SetLevel(*other);
    EXPECT_EQ(other->OnChanged.Count(), 1);
    view.SetLevel(level);
    EXPECT_EQ(other->OnChanged.Count(), 0);

    view.SetLevel(*other);
    view.SelectedRooms().Add(other->AddRoom(0, 0, TRoomData{}));
    // Destroying the level clears the view's level and selection; the grab and click that follow
    // must not touch the destroyed level.
    other.reset();
    EXPECT_EQ(view.Level(), nullptr);
    EXPECT_TRUE(Selection().empty());
    Grab();
    Click(CellPoint(1, 1));
    EXPECT_TRUE(goTos.empty());

    auto shortLived = std::make_unique<TPWMapView>();
    shortLived->SetLevel(level);
    // A destroyed view leaves no handlers on the level, so the MarkChanged below reaches none.
    shortLived.reset();
    EXPECT_EQ(level.OnChanged.Count(), 0);
    EXPECT_EQ(level.OnDestroy.Count(), 0);
    level.MarkChanged();
}

TEST_F(MapViewTest, AFailingOwnerIsShownNotThrownThroughQt)
{
    test::TErrorRecorder errors;
    view.SetLevel(level);
    // The exception is caught inside the view's mouse handling and goes to the error sink.
    view.OnGoToRoom = [](TPWMapView&, std::int32_t, std::int32_t) { throw TError("There is no room at 4, 4."); };
    Click(CellPoint(4, 4));
    EXPECT_EQ(errors.Messages, (std::vector<std::string>{"There is no room at 4, 4."}));
}

}  // namespace
}  // namespace rw
