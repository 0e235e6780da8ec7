/*
 * Tests the undoable edit commands. A parameterised suite makes one command of each kind against
 * the shared fixture and checks that Redo changes the saved bytes while Undo and Redo restore them
 * exactly, over two rounds. Further tests check that successive pieces of one paint stroke or of
 * typing in one room merge into a single command. Other tests show that a command which would
 * change nothing comes back null, that an unreadable tileset refuses a change, and how the
 * duplicate-rooms edit links and unlinks its copies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "analysis/room_selection.h"
#include "editing/add_room_edit.h"
#include "editing/duplicate_rooms_edit.h"
#include "editing/level_properties_edit.h"
#include "editing/param_edit.h"
#include "editing/record_edit.h"
#include "editing/room_edits.h"
#include "editing/script_edit.h"
#include "editing/start_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// One row of the parameterised suite. Name becomes the test's name suffix, and Make builds a
// command against that test's own fixture.
struct TCommandCase {
    const char* Name;
    std::function<std::unique_ptr<TEditCommand>(test::TDocumentFixture&)> Make;
};

// Every kind of command: applying it changes what a save writes, undoing it gives back the
// bytes of the level before, redoing it the bytes after, again and again.
class CommandsTest : public testing::TestWithParam<TCommandCase> {};

// Every Make in the table must yield a real command whose Redo changes the saved output. A case
// that changed nothing would fail the inequality check below.
TEST_P(CommandsTest, UndoAndRedoGiveBackTheSavedFilesByteForByte)
{
    test::TDocumentFixture fixture;
    const std::string before = fixture.SavedFiles();
    std::unique_ptr<TEditCommand> command = GetParam().Make(fixture);
    ASSERT_NE(command, nullptr);
    command->Redo(*fixture.document);
    const std::string after = fixture.SavedFiles();
    EXPECT_NE(after, before);
    for (int round = 0; round < 2; ++round) {
        command->Undo(*fixture.document);
        EXPECT_EQ(fixture.SavedFiles(), before) << "round " << round;
        command->Redo(*fixture.document);
        EXPECT_EQ(fixture.SavedFiles(), after) << "round " << round;
    }
}

// A shared brush for the paint case.
const TTileBrush Brush{1, 1, 3, 4, 7};

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CommandsTest,
    testing::Values(
        TCommandCase{"paint",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         return TRecordEdit::Make(*f.document, "Paint", f.Room(1000, 1000), BrushWrites(1, Brush, 3, 4));
                     }},
        TCommandCase{"object",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         return TRecordEdit::Make(*f.document, "Place Object", f.Room(1003, 1000), ObjectWrites(6, 7, 2, 2, 2));
                     }},
        TCommandCase{"fill",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // The fill targets the empty room at 1003,1000, so the fill value 0x95
                         // changes every cell it reaches.
                         return TRecordEdit::Make(*f.document, "Fill", f.Room(1003, 1000),
                                                  FillWrites(f.Room(1003, 1000), 0, 0, 0, 0x95));
                     }},
        TCommandCase{"tileset",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         return TRecordEdit::Make(*f.document, "Change Tileset", f.Room(1000, 1000),
                                                  TilesetStepWrites(f.Room(1000, 1000), 1, -8));
                     }},
        TCommandCase{"script",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // The message line holds bytes above 0x7F, so the save and load round
                         // trip of non-ASCII script text is covered too.
                         return TScriptEdit::Make(f.Room(1001, 1000), {"WarpX(R)=2", "Message=\xE9t\xE9"});
                     }},
        TCommandCase{"start",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         return TStartEdit::Make(*f.document, {-3, 1001, 24, 9, {true, false, false, true}});
                     }},
        TCommandCase{"duplicateAll",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // With no selection in use, every fixture room is copied, shifted 0 in x
                         // and 2 in y.
                         const TRoomSelection none;
                         TRoomDuplicator duplicator(f.document->Level(), false, none);
                         return TDuplicateRoomsEdit::Make(*f.document, duplicator, 0, 2, {});
                     }},
        TCommandCase{"duplicateSelectionWithWarpsAndShifts",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // The selection holds the warp room, the shift room and the start room,
                         // with every duplication setting turned on, so copied warps and shifts
                         // are exercised.
                         TRoomSelection selection;
                         for (const auto& [x, y] : {std::pair{1001, 1000}, {1000, 1001}, {1000, 1000}})
                             selection.Add(f.Room(x, y));
                         TRoomDuplicator duplicator(f.document->Level(), true, selection);
                         TRoomDuplicatorSettings all{true, true, true, true, true, true};
                         return TDuplicateRoomsEdit::Make(*f.document, duplicator, -3, 7, all);
                     }},
        TCommandCase{"paramSetMusic",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // Applies one parameter change to all four rooms at once.
                         std::vector<TPWRoom*> rooms;
                         for (const auto& room : f.document->Level().Rooms())
                             rooms.push_back(room.get());
                         return TParamEdit::Make(*f.document, PlanParamChange({0, TParamOperation::SetTo, 300}, rooms));
                     }},
        TCommandCase{"paramExchange",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         TPWRoom& room = f.Room(1000, 1000);
                         return TParamEdit::Make(*f.document, PlanParamChange({1, TParamOperation::ExchangeWith, 0, 2}, {&room}));
                     }},
        TCommandCase{"addRoom",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         return TAddRoomEdit::Make(*f.document, {1002, 1000}, {7, 9, 1, 2, 3, 4}, TGraphicsLoading::Load);
                     }},
        TCommandCase{"startPowersOnly",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // Only a power flag differs from the current start, so this covers a
                         // start edit that keeps the same position.
                         TStartPosition start = f.document->Start();
                         start.Powers[11] = true;
                         return TStartEdit::Make(*f.document, start);
                     }},
        TCommandCase{"levelProperties",
                     [](test::TDocumentFixture& f) -> std::unique_ptr<TEditCommand> {
                         // The level name contains a byte above 0x7F.
                         return TLevelPropertiesEdit::Make(*f.document, "Caf\xE9 Hills", "Ann", {false, true});
                     }}),
    [](const testing::TestParamInfo<TCommandCase>& param) { return std::string(param.param.Name); });

TEST(CommandsMergeTest, OneStrokeIsOneCommandHoldingOnlyItsCells)
{
    test::TDocumentFixture fixture;
    TPWRoom& room = fixture.Room(1003, 1000);
    const std::string before = fixture.SavedFiles();
    const TTileBrush single{0, 2, 3, 5, 6};
    // Every piece of this stroke carries the same trailing value 7, and the later piece with 8
    // counts as a different stroke. Each piece is applied before it is merged, just as painting
    // does.
    auto stroke = TRecordEdit::Make(*fixture.document, "Paint", room, BrushWrites(0, single, 0, 0), 7);
    stroke->Redo(*fixture.document);
    for (int column = 1; column < 25; ++column) {
        auto next = TRecordEdit::Make(*fixture.document, "Paint", room, BrushWrites(0, single, column, 0), 7);
        next->Redo(*fixture.document);
        EXPECT_TRUE(stroke->MergeWith(*next));
    }
    // Column 3 already holds this tile from the stroke, so Make finds no byte to change and
    // returns null.
    EXPECT_EQ(TRecordEdit::Make(*fixture.document, "Paint", room, BrushWrites(0, single, 3, 0), 7), nullptr)
        << "painting what is there already is no command";
    auto other = TRecordEdit::Make(*fixture.document, "Paint", room, BrushWrites(0, single, 0, 1), 8);
    EXPECT_FALSE(stroke->MergeWith(*other)) << "another stroke stays apart";
    // 25 changed bytes, one for each cell of columns 0 to 24, shows the merged command holds one
    // byte per painted cell and no duplicates.
    EXPECT_EQ(stroke->ChangedBytes(), 25u);
    stroke->Undo(*fixture.document);
    EXPECT_EQ(fixture.SavedFiles(), before);
}

TEST(CommandsMergeTest, TypingInOneRoomMergesAndAnotherRoomStartsAnew)
{
    test::TDocumentFixture fixture;
    TPWRoom& first = fixture.Room(1000, 1000);
    // After merging, Undo goes back to the fixture's first text and Redo to the last typed text.
    // The merged command keeps the oldest before-state and the newest after-state.
    auto typing = TScriptEdit::Make(first, {"Message=hello!"});
    typing->Redo(*fixture.document);
    auto more = TScriptEdit::Make(first, {"Message=hello!!"});
    more->Redo(*fixture.document);
    EXPECT_TRUE(typing->MergeWith(*more));
    auto elsewhere = TScriptEdit::Make(fixture.Room(1003, 1000), {"x"});
    EXPECT_FALSE(typing->MergeWith(*elsewhere));
    // The room already holds exactly these lines after the merge, so no command is made.
    EXPECT_EQ(TScriptEdit::Make(first, {"Message=hello!!"}), nullptr);
    typing->Undo(*fixture.document);
    EXPECT_EQ(first.ScriptLines, TStringList{"Message=hello"});
    typing->Redo(*fixture.document);
    EXPECT_EQ(first.ScriptLines, TStringList{"Message=hello!!"});
}

TEST(StartEditTest, ShowsTheNewStartRoomAndIsNoneWhereTheLevelStartsAlready)
{
    test::TDocumentFixture fixture;
    // Setting the start the level already has is no command.
    EXPECT_EQ(TStartEdit::Make(*fixture.document, fixture.document->Start()), nullptr);
    auto edit = TStartEdit::Make(*fixture.document, {1000, 1001, 3, 4, {}});
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Name(), "Set Start Position");
    EXPECT_EQ(edit->Room(), (TMapPosition{1000, 1001}));
}

TEST(CommandsMergeTest, ATilesetThatCannotBeReadMakesNoCommandAndChangesNothing)
{
    test::TTempFolder emptyGame;
    // The level is created with new so that a room can be added before ownership passes to the
    // document's unique_ptr.
    TPWLevel* level = new TPWLevel(nullptr, emptyGame.Path());
    TPWRoom& room = level->AddRoom(0, 0, TRoomData{});
    TLevelDocument document{std::unique_ptr<TPWLevel>(level)};
    // Stepping tileset A by 1 needs a tileset file that the empty game folder lacks. Make throws
    // and the room's tileset parameter stays 0.
    EXPECT_ANY_THROW(TRecordEdit::Make(document, "Change Tileset", room, TilesetStepWrites(room, 0, 1)));
    EXPECT_EQ(room.Param(TilesetA), 0);
}

TEST(DuplicateRoomsEditTest, UndoTakesOutExactlyTheCopiesAndTheNeighboursFollow)
{
    test::TDocumentFixture fixture;
    TPWLevel& level = fixture.document->Level();
    const TRoomSelection none;
    TRoomDuplicator duplicator(level, false, none);
    // Copies all four fixture rooms 2 rows along y. The copy of 1000,1000 lands at 1000,1002,
    // which is the down-edge neighbour of the room at 1000,1001.
    auto edit = TDuplicateRoomsEdit::Make(*fixture.document, duplicator, 0, 2, {});
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(level.Rooms().size(), 4u) << "made, but not applied before its first redo";
    EXPECT_EQ(edit->RoomCount(), 4u);
    TPWRoom& above = fixture.Room(1000, 1001);
    edit->Redo(*fixture.document);
    ASSERT_EQ(level.Rooms().size(), 8u);
    TPWRoom* copy = level.RoomAt(1000, 1002);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(above.Neighbor[EdgeDown], copy);
    edit->Undo(*fixture.document);
    EXPECT_EQ(level.Rooms().size(), 4u);
    EXPECT_EQ(level.RoomAt(1000, 1002), nullptr);
    EXPECT_EQ(above.Neighbor[EdgeDown], nullptr);
    edit->Redo(*fixture.document);
    EXPECT_EQ(level.RoomAt(1000, 1002), copy) << "the same rooms come back";
}

TEST(DuplicateRoomsEditTest, NothingToCopyIsNoCommand)
{
    test::TDocumentFixture fixture;
    const TRoomSelection none;
    // Selection-only duplication with an empty selection has nothing to copy, and it must not mark
    // the level as modified.
    TRoomDuplicator duplicator(fixture.document->Level(), true, none);
    EXPECT_EQ(TDuplicateRoomsEdit::Make(*fixture.document, duplicator, 0, 2, {}), nullptr);
    EXPECT_FALSE(fixture.document->Level().Modified);
}

}  // namespace
}  // namespace rw
