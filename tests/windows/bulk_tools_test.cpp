/*
 * Drives the main window's Duplicate Rooms and Multi-room Change Param dialogs on a copy of the
 * meadow demo level. Each test sets driveDialog to a function that works the dialog's widgets
 * while it is open, then triggers the action that shows it. The result is checked by saving and
 * comparing the level's files with those of a second copy changed only through the core classes,
 * TRoomDuplicator or ApplyParamChange. Undo and redo are then checked to move the saved files
 * between those states.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "analysis/multi_room_param.h"
#include "analysis/room_duplicator.h"
#include "analysis/room_selection.h"
#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/thin_ico_button.h"

namespace rw::test {
namespace {

using TRoomList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Rooms in the order given, looked up by map position in `level`, so one list serves both the
// window's level and a model copy.
std::vector<TPWRoom*> RoomsOf(const TPWLevel& level, const TRoomList& positions)
{
    std::vector<TPWRoom*> rooms;
    for (const auto& [x, y] : positions)
        rooms.push_back(level.RoomAt(x, y));
    return rooms;
}

// Level files compare as a whole; their bytes are no use in a failure message.
testing::AssertionResult SameFiles(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the saved files differ";
}

class BulkToolsTest : public MainWindowTest {
protected:
    // The files of another copy of the level after `change`, made by the core alone.
    std::vector<std::string> ModelFiles(const std::string& name, const std::function<void(TPWLevel&)>& change)
    {
        // Works on a fresh copy named `name`, so the window's own file is untouched; the files are
        // read back after the save.
        const std::string path = CopyOfMeadow(name);
        TPWLevel level(nullptr, DEMO_GAME_FOLDER);
        level.LoadFromFile(path);
        change(level);
        level.SaveToFile(path);
        return Files(path);
    }
    std::vector<std::string> Saved()
    {
        // Saves through the window's own action, so the files show the window's level as it stands
        // now.
        Action("actFileSave").trigger();
        return Files(meadow);
    }
    void Undo() { window->UndoStack()->undo(); }
    void Redo() { window->UndoStack()->redo(); }
    void SelectOnMainMap(const TRoomList& positions)
    {
        // Selects on the main map. The map's pmi actions start from this selection; the Tools menu
        // actions do not.
        Find<TPWMapView>("mvMainSmall").SetSelectedRooms(RoomsOf(*window->CurrentLevel(), positions));
    }
};

TEST_F(BulkToolsTest, DuplicateAllRoomsProposesTheRowsBelowWarnsWhileTypingAndIsOneUndoStep)
{
    Open(meadow);
    const auto before = Saved();
    driveDialog = [](QDialog& dialog) {
        auto& x = Child<QLineEdit>(dialog, "eOffsetX");
        auto& y = Child<QLineEdit>(dialog, "eOffsetY");
        auto& warning = Child<QLabel>(dialog, "lCollision");
        EXPECT_EQ(dialog.windowTitle(), "Duplicate Rooms:");
        EXPECT_EQ(x.text(), "0");
        EXPECT_EQ(y.text(), "4") << "the level spans rows 999 to 1002";
        EXPECT_FALSE(Child<QCheckBox>(dialog, "chbSelectionOnly").isChecked());
        EXPECT_TRUE(warning.isHidden());
        // Each step retypes one field and then expects the warning to be shown or hidden. y 1 puts
        // the copies on rows the level already uses, and y 0 with x -2 warns as well. The final
        // values are x -2 and y 10.
        ExpectWarningAfterEachStep(warning, {
            {&y, "1", true},     {&y, "1x", true},  {&x, "20", false}, {&x, "", false},
            {&y, "$0A", false},  {&x, "-2", false}, {&y, "0", true},   {&y, "10", false},
        });
        Click(Child<QCheckBox>(dialog, "chbModOutWarps"));
        EXPECT_TRUE(Child<QCheckBox>(dialog, "chbModOutWarps").isChecked());
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    };
    Action("actToolsDuplicateAllRooms").trigger();
    // The 22 rooms of meadow are doubled.
    ASSERT_EQ(window->CurrentLevel()->Rooms().size(), 44u);
    ASSERT_TRUE(errors.Messages.empty()) << errors.Messages.front();
    const auto after = Saved();
    EXPECT_TRUE(SameFiles(after, ModelFiles("Model", [](TPWLevel& level) {
                  const TRoomSelection none;
                  TRoomDuplicatorSettings options;
                  options.ModOutWarps = true;
                  // The same offsets as typed last, with the warp option ticked. `false` with an
                  // empty selection matches Selection only left unticked.
                  TRoomDuplicator(level, false, none).Execute(-2, 10, options);
              })));
    // The whole duplication is a single undo step, and two rounds of undo and redo show it can be
    // repeated.
    EXPECT_EQ(window->UndoStack()->count(), 1);
    for (int round = 0; round < 2; ++round) {
        Undo();
        EXPECT_EQ(window->CurrentLevel()->Rooms().size(), 22u);
        EXPECT_TRUE(SameFiles(Saved(), before)) << round;
        Redo();
        EXPECT_TRUE(SameFiles(Saved(), after)) << round;
    }
}

TEST_F(BulkToolsTest, DuplicateFromTheMapCopiesTheSelectionAndForgetsCopiesThatUndoTakesAway)
{
    Open(meadow);
    const TRoomList selected = {{1000, 1000}, {1001, 1000}, {1003, 999}};
    SelectOnMainMap(selected);
    const auto before = Saved();
    driveDialog = [](QDialog& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "chbSelectionOnly").isChecked());
        // Opened from the map, the dialog starts with the three selected rooms and Selection only
        // ticked.
        EXPECT_EQ(Child<TPWMapView>(dialog, "mvRooms").SelectedRooms().Rooms().size(), 3u);
        auto& warning = Child<QLabel>(dialog, "lCollision");
        Retype(Child<QLineEdit>(dialog, "eOffsetY"), "1");
        EXPECT_FALSE(warning.isHidden()) << "(1000, 1000) lands on (1000, 1001)";
        Retype(Child<QLineEdit>(dialog, "eOffsetX"), "30");
        EXPECT_TRUE(warning.isHidden());
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    };
    Find<QAction>("pmiDuplicate").trigger();
    const auto after = Saved();
    EXPECT_TRUE(SameFiles(after, ModelFiles("Model", [&](TPWLevel& level) {
                  TRoomSelection selection;
                  for (TPWRoom* room : RoomsOf(level, selected))
                      selection.Add(*room);
                  // Offsets 30 and 1, as typed, applied to the same three rooms on the model copy.
                  TRoomDuplicator(level, true, selection).Execute(30, 1, {});
              })));

    // The copies selected on the map leave the selection when undo takes them away.
    SelectOnMainMap({{1030, 1001}, {1000, 1000}});
    // Undo removes (1030, 1001), so only the original (1000, 1000) stays selected.
    Undo();
    EXPECT_TRUE(SameFiles(Saved(), before));
    EXPECT_EQ(Find<TPWMapView>("mvMainSmall").SelectedRooms().Rooms(), RoomsOf(*window->CurrentLevel(), {{1000, 1000}}));
    Redo();
    EXPECT_TRUE(SameFiles(Saved(), after));
}

// A drag on the dialog's own map selects rooms and ticks "Selection only", which the user may
// untick again.
TEST_F(BulkToolsTest, ASelectionDrawnOnTheDuplicateDialogsMapTicksSelectionOnly)
{
    Open(meadow);
    for (const bool untick : {false, true}) {
        driveDialog = [untick](QDialog& dialog) {
            auto& only = Child<QCheckBox>(dialog, "chbSelectionOnly");
            auto& map = Child<TPWMapView>(dialog, "mvRooms");
            EXPECT_FALSE(only.isChecked());
            const auto cell = [&](std::int32_t x, std::int32_t y) {
                // Three pixels into the cell of room (x, y), so each mouse event lands inside that
                // room.
                return QPoint(static_cast<int>(map.RoomToPixelX(x)) + 3, static_cast<int>(map.RoomToPixelY(y)) + 3);
            };
            QTest::mousePress(&map, Qt::LeftButton, {}, cell(1000, 1000));
            QTest::mouseMove(&map, cell(1001, 1000));
            // A drag across two neighbouring rooms selects both.
            QTest::mouseRelease(&map, Qt::LeftButton, {}, cell(1001, 1000));
            ASSERT_EQ(map.SelectedRooms().Rooms().size(), 2u);
            EXPECT_TRUE(only.isChecked());
            if (untick)
                Click(only);
            Retype(Child<QLineEdit>(dialog, "eOffsetY"), "10");
            Click(Child<TThinIcoButton>(dialog, "tlOK"));
        };
        Action("actToolsDuplicateAllRooms").trigger();
        // Selection only duplicates the 2 dragged rooms, 22 + 2 = 24; unticked, all 22 are copied,
        // giving 44.
        EXPECT_EQ(window->CurrentLevel()->Rooms().size(), untick ? 44u : 24u) << untick;
        // Undo returns to 22 rooms before the next round.
        Undo();
    }
}

TEST_F(BulkToolsTest, CancelDuplicatesNothing)
{
    Open(meadow);
    // This test sets no driveDialog, and the dialog ends without duplicating: no rooms and no undo
    // step are added.
    Action("actToolsDuplicateAllRooms").trigger();
    EXPECT_EQ(window->CurrentLevel()->Rooms().size(), 22u);
    EXPECT_EQ(window->UndoStack()->count(), 0);
}

TEST_F(BulkToolsTest, EachChangeOfParametersActsAtOnceAndIsOneUndoStep)
{
    Open(meadow);
    const TRoomList selected = {{1000, 1000}, {1001, 1001}, {998, 1000}};
    SelectOnMainMap(selected);
    const auto before = Saved();
    driveDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Multi-room Change Param:");
        EXPECT_EQ(Child<TPWMapView>(dialog, "mvRooms").SelectedRooms().Rooms().size(), 3u);
        auto& params = Child<QListWidget>(dialog, "lbParam");
        // The list starts on Music with Set to chosen. Clicking the second item picks AtmosA,
        // which the model change below names as 1.
        EXPECT_EQ(params.currentItem()->text(), "Music");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbSetTo").isChecked());
        QTest::mouseClick(params.viewport(), Qt::LeftButton, {}, params.visualItemRect(params.item(1)).center());
        Click(Child<QRadioButton>(dialog, "rbAdd"));
        EXPECT_EQ(params.currentItem()->text(), "AtmosA");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbAdd").isChecked());
        Retype(Child<QLineEdit>(dialog, "eAdd"), "250");
        Click(Child<TThinIcoButton>(dialog, "tlChange"));
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        Click(Child<QRadioButton>(dialog, "rbExchangeWith"));
        auto& other = Child<QComboBox>(dialog, "cbExchangeWith");
        other.setFocus();
        // Two steps down the exchange list reach AtmosB, which the model is given as 2.
        QTest::keyClick(&other, Qt::Key_Down);
        QTest::keyClick(&other, Qt::Key_Down);
        EXPECT_EQ(other.currentText(), "AtmosB");
        Click(Child<TThinIcoButton>(dialog, "tlChange"));
        Click(Child<TThinIcoButton>(dialog, "tlCancel"));
    };
    Find<QAction>("pmiChangeParams").trigger();
    ASSERT_TRUE(errors.Messages.empty()) << errors.Messages.front();
    EXPECT_TRUE(window->CurrentLevel()->Modified);
    const auto after = Saved();
    const auto change = [&](TPWLevel& level, int steps) {
        // The model repeats the two Change clicks: add 250 to AtmosA, then exchange it with
        // AtmosB.
        ApplyParamChange({1, TParamOperation::Add, 250}, RoomsOf(level, selected));
        if (steps > 1)
            ApplyParamChange({1, TParamOperation::ExchangeWith, 0, 2}, RoomsOf(level, selected));
    };
    EXPECT_TRUE(SameFiles(after, ModelFiles("Both", [&](TPWLevel& level) { change(level, 2); })));
    const auto first = ModelFiles("First", [&](TPWLevel& level) { change(level, 1); });
    ASSERT_FALSE(SameFiles(first, after));
    // Each Change click is its own undo step, so one undo leaves the state after the first click
    // only.
    EXPECT_EQ(window->UndoStack()->count(), 2);
    Undo();
    EXPECT_TRUE(SameFiles(Saved(), first));
    Undo();
    EXPECT_TRUE(SameFiles(Saved(), before));
    Redo();
    Redo();
    EXPECT_TRUE(SameFiles(Saved(), after));
}

TEST_F(BulkToolsTest, TheParameterDialogSaysHowManyRoomsTheLastChangeChangedAndClosesWithItsChangesKept)
{
    Open(meadow);
    SelectOnMainMap({{1000, 1000}, {1001, 1001}, {998, 1000}});
    driveDialog = [this](QDialog& dialog) {
        auto& said = Child<QLabel>(dialog, "lLastChange");
        auto& close = Child<TThinIcoButton>(dialog, "tlCancel");
        // The & marks L as the mnemonic, which the Alt+L press below uses to close the dialog.
        EXPECT_EQ(close.Caption(), "C&lose");
        EXPECT_EQ(said.text(), "");
        EXPECT_EQ(said.textFormat(), Qt::PlainText);
        const struct {
            const char* Value;
            int Rooms;  // selected on the dialog's map, from the first; all three when 0
            const char* Said;
        } changes[] = {
            {"97", 0, "Last change: 3 rooms changed."},
            {"97", 0, "Last change: no room changed."},
            {"98", 1, "Last change: 1 room changed."},
        };
        // Setting 97 twice changes 3 rooms, then none. The third change selects only (1000, 1000)
        // and sets 98.
        for (const auto& change : changes) {
            if (change.Rooms > 0)
                Child<TPWMapView>(dialog, "mvRooms").SetSelectedRooms(RoomsOf(*window->CurrentLevel(), {{1000, 1000}}));
            Retype(Child<QLineEdit>(dialog, "eSetTo"), change.Value);
            Click(Child<TThinIcoButton>(dialog, "tlChange"));
            EXPECT_EQ(said.text(), change.Said) << change.Value;
            EXPECT_TRUE(dialog.isVisible());
        }
        QTest::keyClick(&Child<QLineEdit>(dialog, "eSetTo"), Qt::Key_L, Qt::AltModifier);
        EXPECT_FALSE(dialog.isVisible());
    };
    Find<QAction>("pmiChangeParams").trigger();
    // 97 on all three rooms and 98 on (1000, 1000) are the two steps; the second 97 added none.
    EXPECT_EQ(window->UndoStack()->count(), 2) << "a change that changes nothing is no step";
    EXPECT_EQ(GetParam(*window->CurrentLevel()->RoomAt(1001, 1001), 0), 97);
    EXPECT_EQ(GetParam(*window->CurrentLevel()->RoomAt(1000, 1000), 0), 98);
}

TEST_F(BulkToolsTest, ParametersFromTheToolsMenuStartWithoutSelectionAndWarnOnChange)
{
    Open(meadow);
    SelectOnMainMap({{1000, 1000}});
    driveDialog = [](QDialog& dialog) {
        // The Tools menu opens the dialog with no selection, even though the main map has (1000,
        // 1000) selected.
        EXPECT_TRUE(Child<TPWMapView>(dialog, "mvRooms").SelectedRooms().Empty());
        Retype(Child<QLineEdit>(dialog, "eSetTo"), "7");
        Click(Child<TThinIcoButton>(dialog, "tlChange"));
        dialog.reject();
    };
    Action("actToolsMultiRoomParam").trigger();
    ASSERT_EQ(messages.size(), 1u);
    // Change on an empty selection shows this one warning and records no undo step.
    EXPECT_TRUE(messages[0].startsWith("Warning: empty room selection.")) << messages[0].toStdString();
    EXPECT_EQ(window->UndoStack()->count(), 0);
}

}  // namespace
}  // namespace rw::test
