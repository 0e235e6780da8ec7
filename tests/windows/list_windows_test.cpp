/*
 * Tests the main window's list windows: all shifts, shifts leading to the current room, powerups,
 * wall swims and unassigned links. It also covers the log page, the saved window places and
 * TWallSwimOrder's sort keys. Windows are found by object name, and their rows are read through
 * the model as strings. Those rows are compared with rows built from the level or from the
 * analysis class behind each window: TPowerupList, TWallSwimChecker or CheckLinks. Navigation is
 * checked through the main window's current room after menu actions or double-clicks. The
 * wall-swim marker is checked as a TVGLine among rvMain's shapes.
 */
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

#include "analysis/link_checker.h"
#include "analysis/powerup_list.h"
#include "analysis/wall_swim_checker.h"
#include "level/level.h"
#include "tests/views/pixels.h"
#include "tests/windows/main_window_fixture.h"
#include "views/room_view.h"
#include "views/thin_ico_button.h"
#include "views/vg_line.h"
#include "windows/link_list_window.h"
#include "windows/powerup_list_window.h"
#include "windows/shift_list_window.h"
#include "windows/shifts_to_here.h"
#include "windows/wall_swim_list.h"
#include "windows/wall_swim_order.h"

namespace rw::test {
namespace {

// Counts top-level rows only, since it asks the model for the root's rows.
int RowCount(const QTreeView& list) { return list.model()->rowCount(); }

// Reads each top-level row's display text through the model, one QStringList a row with a string
// per column, whether the window fills it as a tree widget or otherwise.
std::vector<QStringList> Rows(const QTreeView& list)
{
    const QAbstractItemModel& model = *list.model();
    std::vector<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts.push_back(model.index(row, column).data().toString());
        rows.push_back(texts);
    }
    return rows;
}

// Changing the current index is how these tests select a row. The wall-swim window then moves its
// marker.
void Focus(QTreeView& list, int row) { list.setCurrentIndex(list.model()->index(row, 0)); }

// Formats each value in decimal, so {1000, 1000, 0} becomes "1000", "1000", "0", which is how the
// windows show coordinates.
QStringList Numbers(std::initializer_list<std::int32_t> values)
{
    QStringList texts;
    for (std::int32_t value : values)
        texts.push_back(QString::number(value));
    return texts;
}

// A user's double-click starts with a click of its own.
void DoubleClick(QTreeView& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    // Scrolling first keeps visualRect inside the viewport for rows further down, such as row 11
    // of the powerups.
    list.scrollTo(index);
    const QPoint point = list.visualRect(index).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
}

class ListWindowTest : public MainWindowTest {
protected:
    template <typename Window>
    Window& Form(const char* name) const
    {
        return Find<Window>(name);
    }
    QPoint Current() const { return {window->CurrentX(), window->CurrentY()}; }
    // Keeps only the room view's shapes that are lines; the wall-swim marker is one of them.
    std::vector<const TVGLine*> Lines() const
    {
        std::vector<const TVGLine*> lines;
        for (const TVGObject* shape : Find<TPWRoomView>("rvMain").Shapes())
            if (auto* line = dynamic_cast<const TVGLine*>(shape))
                lines.push_back(line);
        return lines;
    }
    TWallSwimChecker Check() const
    {
        // Runs a checker of its own over the open level, giving findings to compare with the
        // window's rows.
        TWallSwimChecker checker(nullptr);
        checker.Check(*window->CurrentLevel());
        return checker;
    }
};

TEST_F(ListWindowTest, AllShiftsListsTheLoadedShiftsAndItsMenuGoesToEitherEnd)
{
    Open(meadow);
    auto& form = Form<TfrmShiftList>("frmShiftList");
    EXPECT_TRUE(form.isHidden());
    std::vector<QStringList> expected;
    // One row per shift, in level order: eight coordinates and then the Index character.
    for (const TPWShift& shift : window->CurrentLevel()->Shifts)
        expected.push_back(Numbers({shift.FromRoomX, shift.FromRoomY, shift.FromX, shift.FromY, shift.ToRoomX,
                                    shift.ToRoomY, shift.ToX, shift.ToY})
                           << QString(QLatin1Char(shift.Index)));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Rows(form.List()), expected);

    auto& goToTo = Find<QAction>("pmiGoToTo");
    auto& goToFrom = Find<QAction>("pmiGoToFrom");
    EXPECT_EQ(goToTo.text(), QStringLiteral("Go to \"To\""));
    EXPECT_EQ(goToFrom.text(), QStringLiteral("Go to \"From\""));
    // With no current row, the action must leave the room set here unchanged.
    window->GoToRoom(1003, 1000);
    goToTo.trigger();
    EXPECT_EQ(Current(), QPoint(1003, 1000)) << "no focused row";

    const TPWShift& shift = window->CurrentLevel()->Shifts[0];
    form.List().setCurrentItem(form.List().topLevelItem(0));
    goToTo.trigger();
    EXPECT_EQ(Current(), QPoint(shift.ToRoomX, shift.ToRoomY));
    goToFrom.trigger();
    EXPECT_EQ(Current(), QPoint(shift.FromRoomX, shift.FromRoomY));

    // The row now names To room X 5000, where no room exists, so the action stays in the From room
    // where the last action left it. This also shows the actions go by the row's text.
    form.List().topLevelItem(0)->setText(4, QStringLiteral("5000"));
    goToTo.trigger();
    EXPECT_EQ(Current(), QPoint(shift.FromRoomX, shift.FromRoomY)) << "a target without a room";

    Action("actViewShifts").trigger();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isHidden());
    // Form is looked up again, so a closed window must still exist.
    EXPECT_NO_THROW(Form<TfrmShiftList>("frmShiftList")) << "closing only hides";
}

TEST_F(ListWindowTest, ShiftsToHereFollowsEveryGoToRoomAndADoubleClickGoesToTheShiftsStart)
{
    Open(meadow);
    auto& form = Form<TfrmShiftsToHere>("frmShiftsToHere");
    const TPWLevel& level = *window->CurrentLevel();
    std::vector<QPoint> targets;
    for (const TPWShift& shift : level.Shifts)
        targets.emplace_back(shift.ToRoomX, shift.ToRoomY);
    bool sawEmpty = false;
    for (const auto& room : level.Rooms()) {
        window->GoToRoom(room->X(), room->Y());
        std::vector<QStringList> expected;
        for (const TPWShift& shift : level.Shifts.ShiftsTo(room->X(), room->Y()))
            expected.push_back(Numbers({shift.FromRoomX, shift.FromRoomY, shift.FromX, shift.FromY})
                               << QString(QLatin1Char(shift.Index)));
        // At least one room with no shift leading into it must give an empty list, which shows the
        // list is cleared as well as filled.
        sawEmpty = sawEmpty || expected.empty();
        EXPECT_EQ(Rows(form.List()), expected) << room->X() << "," << room->Y();
    }
    EXPECT_TRUE(sawEmpty) << "a room no shift leads into empties the list";
    EXPECT_TRUE(form.isHidden()) << "it follows while hidden";

    const QPoint target = targets.front();
    // into is the first shift to that target, so row 0 of the window must lead to its From room.
    const TPWShift into = level.Shifts.ShiftsTo(target.x(), target.y())[0];
    window->GoToRoom(target.x(), target.y());
    Action("actViewShiftsLeadingHere").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    DoubleClick(form.List(), 0);
    EXPECT_EQ(Current(), QPoint(into.FromRoomX, into.FromRoomY));
}

TEST_F(ListWindowTest, PowerupsListsTheScanAndADoubleClickGoesToWholeNumberRooms)
{
    Open(meadow);
    auto& form = Form<TfrmViewPowerups>("frmViewPowerups");
    ASSERT_TRUE(Action("actViewPowerups").isEnabled());
    Action("actViewPowerups").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TPowerupList powerups;
    powerups.Scan(*window->CurrentLevel());
    std::vector<QStringList> expected;
    for (const TPowerup& powerup : powerups.Entries())
        expected.push_back(QStringList{QString::fromStdString(PowerupName(powerup.Kind))}
                           << Numbers({powerup.RoomX, powerup.RoomY, powerup.X, powerup.Y}));
    // Meadow has twelve powerups, so row 11 is the last one.
    ASSERT_EQ(expected.size(), 12u);
    EXPECT_EQ(Rows(form.List()), expected);

    const TPowerup& last = powerups.Entries().back();
    window->GoToRoom(1003, 1000);
    DoubleClick(form.List(), 11);
    EXPECT_EQ(Current(), QPoint(last.RoomX, last.RoomY));

    window->GoToRoom(1003, 1000);
    // A room X of "1000.5" is no whole number, so the double-click leaves the current room where
    // it was.
    form.List().topLevelItem(11)->setText(1, QStringLiteral("1000.5"));
    DoubleClick(form.List(), 11);
    EXPECT_EQ(Current(), QPoint(1003, 1000));
}

// The room pointer stays null; only the coordinates take part in ordering.
TWallSwim Swim(std::int32_t roomX, std::int32_t roomY, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return {nullptr, roomX, roomY, x1, y1, x2, y2};
}

struct TOrderCase {
    const char* Name;
    std::vector<int> Clicks;
    std::vector<int> Expected;  // indices into the findings below, in sorted order
};

class WallSwimOrderTest : public testing::TestWithParam<TOrderCase> {};

TEST_P(WallSwimOrderTest, TheLastClickedColumnLeadsAndTheOthersBreakTiesAscending)
{
    // Keys are (room X, room Y, X1, Y1, X2, Y2). With no clicks, 3 (1,1,0,...) comes before 2
    // (1,1,3,...) on X1. Room Y puts 1 (1,2) next. Then 0 comes before 4 on Y1 5 against 7, giving
    // {3, 2, 1, 0, 4}.
    const std::vector<TWallSwim> findings{Swim(2, 1, 0, 5, 0, 9), Swim(1, 2, 0, 5, 0, 8), Swim(1, 1, 3, 7, 3, 9),
                                          Swim(1, 1, 0, 5, 0, 9), Swim(2, 1, 0, 7, 0, 8)};
    TWallSwimOrder order;
    for (int column : GetParam().Clicks)
        order.Click(column);
    std::vector<int> sorted{0, 1, 2, 3, 4};
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return order.Compare(findings[a], findings[b]) < 0; });
    EXPECT_EQ(sorted, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    ListWindows, WallSwimOrderTest,
    testing::Values(TOrderCase{"RoomXThenRoomYAtFirst", {}, {3, 2, 1, 0, 4}},
                    TOrderCase{"FirstColumnClickedAgainDescends", {0}, {0, 4, 3, 2, 1}},
                    TOrderCase{"Y1TwiceDescendsWithTiesByTheRest", {3, 3}, {2, 4, 3, 1, 0}},
                    TOrderCase{"Y2ThenY1KeepsY2AsSecondKey", {5, 3}, {1, 3, 0, 4, 2}},
                    TOrderCase{"ANewColumnAscendsAgain", {3, 3, 4}, {3, 1, 0, 4, 2}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(ListWindowTest, TheWallSwimCheckShowsItsFindingsSortedAndHeaderClicksResort)
{
    Open(meadow);
    Action("actCheckWallSwim").trigger();
    auto& form = Form<TfrmWallSwimList>("frmWallSwimList");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Find("pProgress").isHidden());
    const TWallSwimChecker checker = Check();
    ASSERT_GE(checker.Count(), 3);
    EXPECT_EQ(form.StatusText(), QStringLiteral("WallSwims found: %1").arg(checker.Count()));

    // The default order: room X, room Y, X1, Y1, X2, Y2, all ascending.
    auto key = [](const TWallSwim& s) { return std::make_tuple(s.RoomX, s.RoomY, s.X1, s.Y1, s.X2, s.Y2); };
    std::vector<TWallSwim> findings(checker.Findings().begin(), checker.Findings().end());
    std::sort(findings.begin(), findings.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    auto expectRows = [&](const char* when) {
        std::vector<QStringList> expected;
        for (const TWallSwim& s : findings)
            expected.push_back(Numbers({s.RoomX, s.RoomY, s.X1, s.Y1, s.X2, s.Y2}));
        EXPECT_EQ(Rows(form.List()), expected) << when;
    };
    expectRows("after the check");

    QHeaderView& header = *form.List().header();
    const QPoint y1(header.sectionViewportPosition(3) + 5, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, y1);
    // The 400 ms delay keeps the two clicks from forming a double-click. Two single clicks make Y1
    // the leading key, descending.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, y1, 400);
    std::sort(findings.begin(), findings.end(), [](const TWallSwim& a, const TWallSwim& b) {
        // Y1 is negated to sort it descending, and the other columns break ties ascending in
        // column order.
        return std::make_tuple(-a.Y1, a.RoomX, a.RoomY, a.X1, a.X2, a.Y2) < std::make_tuple(-b.Y1, b.RoomX, b.RoomY, b.X1, b.X2, b.Y2);
    });
    expectRows("after two clicks on Y1");

    window->GoToRoom(1003, 1000);
    DoubleClick(form.List(), 0);
    EXPECT_EQ(Current(), QPoint(findings[0].RoomX, findings[0].RoomY));
}

// Meadow's room 1000,1000 has a wall swim on its left edge.
TEST_F(ListWindowTest, SelectingAFindingPutsOneRedLineOnItsRoomsPixels)
{
    Open(meadow);
    Action("actCheckWallSwim").trigger();
    auto& form = Form<TfrmWallSwimList>("frmWallSwimList");
    auto& view = Find<TPWRoomView>("rvMain");
    EXPECT_TRUE(Lines().empty());
    const std::vector<QStringList> rows = Rows(form.List());
    // Finds the finding in room 1000,1000 with X1 and X2 both 0, the left edge. Index 4 is the X2
    // column.
    const auto leftRow = std::find_if(rows.begin(), rows.end(), [](const QStringList& row) {
        return row.mid(0, 3) == Numbers({1000, 1000, 0}) && row[4] == QStringLiteral("0");
    });
    ASSERT_NE(leftRow, rows.end());
    const int left = static_cast<int>(leftRow - rows.begin());
    Focus(form.List(), left);
    ASSERT_EQ(Lines().size(), 1u);
    const TVGLine& line = *Lines()[0];
    EXPECT_EQ(&line, form.Marker());
    EXPECT_EQ(line.Color, RgbColor(255, 0, 0));
    EXPECT_EQ(line.Width, 3);
    EXPECT_EQ(line.Room, window->CurrentLevel()->RoomAt(1000, 1000));
    // With neighbours shown, the marker's coordinates carry an offset of 25. A finding with Y1 5
    // and Y2 9 would give a line at x 25 from y 30 to y 34.
    EXPECT_EQ(QPoint(line.X1, line.X2), QPoint(25, 25));
    EXPECT_EQ(QPoint(line.Y1, line.Y2), QPoint(25 + (*leftRow)[3].toInt(), 25 + (*leftRow)[5].toInt()));

    window->GoToRoom(1000, 1000);
    const TPixelSet red = PixelsOf(view.grab().toImage(), qRgb(255, 0, 0));
    ASSERT_FALSE(red.empty());
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const auto& pixel) { return pixel.first == 25; }));
    for (const auto& [x, y] : red)
        EXPECT_TRUE(x >= 24 && x <= 26) << x << "," << y;
    window->GoToRoom(1001, 1000);
    EXPECT_TRUE(PixelsOf(view.grab().toImage(), qRgb(255, 0, 0)).empty()) << "only in its own room";

    view.SetShowNeighbors(false);
    // Moving to another row and back rebuilds the marker under the new neighbour setting. The
    // marker then starts at X1 0, and there is still one line.
    Focus(form.List(), left == 0 ? 1 : 0);
    Focus(form.List(), left);
    ASSERT_EQ(Lines().size(), 1u) << "one line for every selection";
    EXPECT_EQ(Lines()[0]->X1, 0);

    // Closing the window removes the marker from the view.
    form.close();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(form.Marker(), nullptr);
    // Running the check again, with selections in between, still leaves exactly one line.
    Action("actCheckWallSwim").trigger();
    Focus(form.List(), 0);
    Focus(form.List(), 1);
    Action("actCheckWallSwim").trigger();
    Focus(form.List(), 0);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(ListWindowTest, AReplacedLevelClearsTheWallSwimsAndTheirMarker)
{
    Open(meadow);
    Action("actCheckWallSwim").trigger();
    auto& form = Form<TfrmWallSwimList>("frmWallSwimList");
    Focus(form.List(), 0);
    ASSERT_EQ(Lines().size(), 1u);
    // Opening another level empties the wall-swim list and drops its marker, while the shift list
    // refills from the new level.
    Open(CopyOfMeadow("Other"));
    EXPECT_EQ(RowCount(form.List()), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(form.Marker(), nullptr);
    EXPECT_EQ(Rows(Form<TfrmShiftList>("frmShiftList").List()).size(), window->CurrentLevel()->Shifts.Count())
        << "all shifts refilled from the new level";
}

TEST_F(ListWindowTest, UnassignedEventsListsTheLinkFindingsAndGoesToTheirRooms)
{
    Open(meadow);
    TPWLevel& level = *window->CurrentLevel();
    // A room nothing leads to, and a shift object without keys in it.
    TRoomData data{};
    // Places ShiftObjectA at ObjectOffset(5, 2 * RoomColumns + 3), the cell listed below as x 3, y
    // 2 of room 5000,5000.
    data[ObjectOffset(5, 2 * RoomColumns + 3)] = ShiftObjectA;
    level.AddRoom(5000, 5000, data).UpdateFromData();
    Action("actCheckUnassignedEvents").trigger();
    auto& form = Form<TfrmLinkList>("frmLinkList");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Unassigned Events:"));
    const std::vector<TLinkFinding> findings = CheckLinks(level);
    ASSERT_EQ(form.List().topLevelItemCount(), static_cast<int>(findings.size()));
    int shiftRow = -1;
    const std::vector<QStringList> rows = Rows(form.List());
    for (int i = 0; i < form.List().topLevelItemCount(); ++i)
        if (rows[static_cast<std::size_t>(i)].mid(0, 6) ==
            (QStringList{QStringLiteral("ShiftObjectWithoutKeys")} << Numbers({5000, 5000, 3, 2}) << QStringLiteral("A")))
            shiftRow = i;
    ASSERT_GE(shiftRow, 0);
    // Column 10 of this finding's row is empty.
    EXPECT_EQ(form.List().topLevelItem(shiftRow)->text(10), QString());
    // The other fields keep their defaults, so this matches only an UnreachableRoom finding with
    // default values in every field but the room.
    const auto unreachable = std::ranges::find(findings, TLinkFinding{.Kind = TLinkKind::UnreachableRoom, .RoomX = 5000, .RoomY = 5000});
    ASSERT_NE(unreachable, findings.end());
    // On the Kind column: the row is wider than the window.
    const QRect rowRect = form.List().visualItemRect(form.List().topLevelItem(shiftRow));
    const QPoint point(rowRect.left() + 20, rowRect.center().y());
    QTest::mouseClick(form.List().viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(form.List().viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(Current(), QPoint(5000, 5000));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListWindowTest, UnassignedEventsSaysSoWhenEveryLinkLeadsSomewhere)
{
    // A single room that is also the start, with no objects, gives CheckLinks nothing to report.
    TPWLevel tiny;
    tiny.AddRoom(1000, 1000, {});
    tiny.StartXMap = 1000;
    tiny.StartYMap = 1000;
    const std::string mapFile = folder / "Tiny/Map.bin";
    std::filesystem::create_directories(folder / "Tiny");
    tiny.SaveToFile(mapFile);
    Open(mapFile);
    Action("actCheckUnassignedEvents").trigger();
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("No link problems found")});
    EXPECT_EQ(Form<TfrmLinkList>("frmLinkList").List().topLevelItemCount(), 0);
    // With nothing found, the window reports a message and stays hidden and empty.
    EXPECT_TRUE(Form<TfrmLinkList>("frmLinkList").isHidden());
}

// A large level's check logs a line a room; the Log page takes them a slice an event-loop turn.
TEST_F(ListWindowTest, ALargeBatchOfLogLinesReachesTheLogPageInOrderASliceATurn)
{
    auto& page = Find<QPlainTextEdit>("mLog");
    // Settles the page first, so before counts only lines that were already shown.
    log.Flush();
    QApplication::processEvents();
    const int before = page.blockCount();
    constexpr int Count = 1000;
    for (int i = 0; i < Count; ++i)
        log.Add(LogInfo, "Processing room [" + std::to_string(i) + ", 0]");
    log.Flush();
    // Straight after Flush, the page must not yet hold all 1000 lines, so they arrive over several
    // event-loop turns.
    EXPECT_LT(page.blockCount(), before + Count) << "the window answers between slices";
    // Allows at most 1000 turns for the slices to arrive.
    for (int turn = 0; turn < 1000 && page.blockCount() < before + Count; ++turn)
        QApplication::processEvents();
    const QStringList lines = page.toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), Count);
    // The last 1000 lines of the page must be the added messages in the order they were added.
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(lines[lines.size() - Count + i], QStringLiteral("1000\tProcessing room [%1, 0]").arg(i));
}

// The order is relied on below: before[0] is the shift list and before[2] the powerups.
const char* const ListWindowNames[] = {"frmShiftList", "frmShiftsToHere", "frmViewPowerups", "frmWallSwimList", "frmLinkList"};

TEST_F(ListWindowTest, EveryListWindowOpensWideEnoughForItsColumns)
{
    for (const char* name : ListWindowNames) {
        auto& form = Form<QWidget>(name);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << name;
        auto& list = *form.findChild<QTreeView*>(QStringLiteral("lvList"));
        // The header must fit inside the viewport, so every column shows without scrolling.
        EXPECT_LE(list.header()->length(), list.viewport()->width()) << name;
        EXPECT_GE(form.height(), 300) << name;
        form.close();
    }
}

// The place as the settings file holds it, or none.
std::optional<TWindowPlace> PlaceOnDisk(const TSettings& settings, TListWindowSlot slot)
{
    // A second TSettings on the same file sees only what was written to disk. Its message callback
    // is ignored.
    TSettings written(settings.FilePath(), [](const std::string&) {});
    written.Load();
    return written.ListWindowPlaces[slot];
}

TEST_F(ListWindowTest, AListWindowsPlaceIsWrittenOnceItRestsAndTheNextStartPutsItThere)
{
    auto& form = Form<QWidget>("frmViewPowerups");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(130, 140);
    form.resize(500, 260);
    const TWindowPlace moved{130, 140, 500, 260};
    // Polls for up to 5 s in 50 ms steps, since the place is written once the window has rested.
    for (int waited = 0; waited < 5000 && PlaceOnDisk(settings, lwsPowerups) != moved; waited += 50)
        QTest::qWait(50);
    EXPECT_EQ(PlaceOnDisk(settings, lwsPowerups), moved) << "written while the window stays open";

    form.resize(520, 280);
    form.close();
    const TWindowPlace closed{130, 140, 520, 280};
    // Closing writes the latest size without waiting. A slot never placed has no value on disk.
    EXPECT_EQ(PlaceOnDisk(settings, lwsPowerups), closed) << "written at once when it closes";
    EXPECT_FALSE(PlaceOnDisk(settings, lwsWallSwims)) << "the others were never placed";

    // A new main window built on the same settings must place the window as it was saved.
    window = std::make_unique<TfrmMain>(settings, log, objects);
    auto& again = Form<QWidget>("frmViewPowerups");
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.pos(), QPoint(130, 140));
    EXPECT_EQ(again.size(), QSize(520, 280));
}

TEST_F(ListWindowTest, EveryListFollowsTheLevelThatIsOpened)
{
    TPWLevel empty;
    std::filesystem::create_directories(folder / "Empty");
    empty.SaveToFile(folder / "Empty/Map.bin");

    Open(meadow);
    TPWLevel& level = *window->CurrentLevel();
    level.AddRoom(5000, 5000, {}).UpdateFromData();  // a room nothing leads to, for the link list
    Action("actViewPowerups").trigger();
    Action("actCheckUnassignedEvents").trigger();
    Action("actCheckWallSwim").trigger();
    const TPWShift& shift = level.Shifts[0];
    // Going to a shift's target gives shifts-to-here rows to list.
    window->GoToRoom(shift.ToRoomX, shift.ToRoomY);
    std::vector<int> before;
    for (const char* name : ListWindowNames)
        before.push_back(RowCount(*Form<QWidget>(name).findChild<QTreeView*>(QStringLiteral("lvList"))));
    ASSERT_EQ(std::count(before.begin(), before.end(), 0), 0) << "every list has rows";

    Open(folder / "Empty/Map.bin");
    for (const char* name : ListWindowNames)
        EXPECT_EQ(RowCount(*Form<QWidget>(name).findChild<QTreeView*>(QStringLiteral("lvList"))), 0) << name;

    Open(CopyOfMeadow("Again"));
    // The powerups window had been shown and is filled afresh. The shift list refills as well.
    EXPECT_EQ(RowCount(Form<TfrmViewPowerups>("frmViewPowerups").List()), before[2]) << "shown: listed afresh";
    EXPECT_EQ(RowCount(Form<TfrmShiftList>("frmShiftList").List()), before[0]);
}

// Undoing a duplication frees the copies; a marker in one of them must not stay on that memory,
// which the next room made may take.
TEST_F(ListWindowTest, TheMarkerLeavesWithItsRoomAndComesBackWithIt)
{
    Open(meadow);
    // Accepts the duplication dialog with its OK button.
    driveDialog = [](QDialog& dialog) { Click(Child<TThinIcoButton>(dialog, "tlOK")); };
    Action("actToolsDuplicateAllRooms").trigger();
    const TPWLevel& level = *window->CurrentLevel();
    ASSERT_NE(level.RoomAt(1000, 1004), nullptr) << "the copies lie four rows below";
    Action("actCheckWallSwim").trigger();
    auto& form = Form<TfrmWallSwimList>("frmWallSwimList");
    const std::vector<QStringList> rows = Rows(form.List());
    const auto copy = std::find_if(rows.begin(), rows.end(),
                                   [](const QStringList& row) { return row.mid(0, 2) == Numbers({1000, 1004}); });
    ASSERT_NE(copy, rows.end());
    // Selects a finding that lies in a copied room.
    Focus(form.List(), static_cast<int>(copy - rows.begin()));
    ASSERT_NE(form.Marker(), nullptr);
    EXPECT_EQ(form.Marker()->Room, level.RoomAt(1000, 1004));

    window->UndoStack()->undo();
    ASSERT_EQ(level.RoomAt(1000, 1004), nullptr);
    // After undo, the copy is freed and the marker no longer points at it; it is also hidden. Redo
    // puts both back.
    EXPECT_EQ(form.Marker()->Room, nullptr);
    EXPECT_FALSE(form.Marker()->Visible) << "a shape without a room would show in every room";

    window->UndoStack()->redo();
    EXPECT_EQ(form.Marker()->Room, level.RoomAt(1000, 1004));
    EXPECT_TRUE(form.Marker()->Visible);
}

}  // namespace
}  // namespace rw::test
