/*
 * Tests the add-room command and the search for a free map position to the right of a point. Each
 * command test builds a fresh fixture document, listens to its change notifications, and checks
 * the room list, position lookup, neighbour links and change records after Make, Redo and Undo in
 * turn. A Make that is refused must leave the saved bytes and the change log untouched. The last
 * test runs a table of start points against a level whose rows are filled up to the largest 32-bit
 * x.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/error.h"
#include "editing/add_room_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// Max and Min are the ends of the 32-bit coordinate range, used to test the map's edges.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Records every change notification in arrival order, so a test can count them and look at what
// each one inserted or removed.
struct TChangeLog {
    std::vector<TLevelChange> changes;
    void Changed(const TLevelChange& change) { changes.push_back(change); }
};

TEST(AddRoomEditTest, TheRoomJoinsItsNeighboursAndUndoTakesOutExactlyIt)
{
    test::TDocumentFixture fixture;
    TPWLevel& level = fixture.document->Level();
    TChangeLog log;
    fixture.document->OnChange.Add<&TChangeLog::Changed>(&log);
    const std::vector<TLevelChange>& changes = log.changes;
    // Position 1002,1000 is empty in the fixture and sits just left of the room at 1003,1000, so
    // the new room should gain that room as its right neighbour.
    auto edit = TAddRoomEdit::Make(*fixture.document, {1002, 1000}, {7, 9, 1, 2, 3, 4}, TGraphicsLoading::Load);
    EXPECT_EQ(level.Rooms().size(), 4u) << "made, but not applied before its first redo";
    EXPECT_EQ(edit->Name(), "Add Room");
    EXPECT_EQ(edit->Room(), (TMapPosition{1002, 1000}));

    edit->Redo(*fixture.document);
    ASSERT_EQ(level.Rooms().size(), 5u);
    TPWRoom* added = level.Rooms().back().get();
    EXPECT_EQ(level.RoomAt(1002, 1000), added);
    EXPECT_EQ(level.RoomPositions().back(), (TMapPosition{1002, 1000}));
    EXPECT_EQ(added->Data, EmptyRoomData({7, 9, 1, 2, 3, 4}));
    EXPECT_TRUE(added->ScriptLines.empty());
    EXPECT_EQ(added->TilesetRefA, level.Tilesets[7].get());
    // With TGraphicsLoading::Load, the room's second tileset is expected to be loaded once the
    // room is added.
    EXPECT_TRUE(level.Tilesets[9]->Loaded);
    EXPECT_EQ(added->Neighbor[EdgeRight], &fixture.Room(1003, 1000));
    EXPECT_EQ(fixture.Room(1003, 1000).Neighbor[EdgeLeft], added);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Inserted, std::vector<TPWRoom*>{added});

    edit->Undo(*fixture.document);
    EXPECT_EQ(level.Rooms().size(), 4u);
    EXPECT_EQ(level.RoomAt(1002, 1000), nullptr);
    EXPECT_EQ(fixture.Room(1003, 1000).Neighbor[EdgeLeft], nullptr);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].Removed, std::vector<TPWRoom*>{added});

    // The pointer comparison shows that the room object removed by Undo is the same one Redo puts
    // back at the end of the list.
    edit->Redo(*fixture.document);
    EXPECT_EQ(level.Rooms().back().get(), added) << "the same room comes back to the same place";
}

TEST(AddRoomEditTest, AnOccupiedPositionIsRefusedAndNothingChanges)
{
    test::TDocumentFixture fixture;
    const std::string before = fixture.SavedFiles();
    TChangeLog log;
    fixture.document->OnChange.Add<&TChangeLog::Changed>(&log);
    // 1000,1001 already holds a fixture room. Unchanged saved bytes, an empty log and that room's
    // two script lines together show the refused Make altered nothing.
    EXPECT_THROW(TAddRoomEdit::Make(*fixture.document, {1000, 1001}, DefaultRoomParams, TGraphicsLoading::Skip), TError);
    EXPECT_EQ(fixture.SavedFiles(), before);
    EXPECT_TRUE(log.changes.empty());
    EXPECT_EQ(fixture.Room(1000, 1001).ScriptLines.size(), 2u);
}

TEST(AddRoomEditTest, ATilesetThatCannotBeReadIsRefusedOnlyWhenGraphicsAreWanted)
{
    // An empty game folder holds no tileset files, so asking for graphics fails while skipping
    // them still lets the room be added.
    test::TTempFolder emptyGame;
    TLevelDocument document{std::make_unique<TPWLevel>(nullptr, emptyGame.Path())};
    EXPECT_THROW(TAddRoomEdit::Make(document, {0, 0}, DefaultRoomParams, TGraphicsLoading::Load), TError);
    auto edit = TAddRoomEdit::Make(document, {0, 0}, DefaultRoomParams, TGraphicsLoading::Skip);
    edit->Redo(document);
    EXPECT_EQ(document.Level().Rooms().size(), 1u);
}

TEST(FreePositionRightOfTest, SkipsTheRoomsOnTheRowAndStopsAtTheMapsEdge)
{
    TPWLevel level;
    // Row 0 has rooms at x 0, 1, 2 and 4, row 1 at x 1, row 5 at Max-1 and Max, and row 6 at Max
    // only.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {4, 0}, {1, 1}, {Max - 1, 5}, {Max, 5}, {Max, 6}})
        level.AddRoom(x, y, TRoomData{});
    struct TCase {
        std::int32_t X, Y;
        std::optional<TMapPosition> Expected;
    };
    // Example: starting at Max-2 on row 5, both Max-1 and Max are taken and no x lies beyond Max,
    // so the result is empty. From Max on any row there is nothing to the right at all.
    const TCase cases[] = {
        {0, 0, TMapPosition{3, 0}},      // past a run of rooms
        {-1, 0, TMapPosition{3, 0}},     // the start itself is not a candidate
        {3, 0, TMapPosition{5, 0}},
        {0, 1, TMapPosition{2, 1}},      // other rows do not count
        {7, 9, TMapPosition{8, 9}},
        {Min, 0, TMapPosition{Min + 1, 0}},
        {Max - 2, 5, std::nullopt},      // full up to the edge
        {Max, 6, std::nullopt},
        {Max, 7, std::nullopt},
        {Max - 1, 6, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FreePositionRightOf(level, c.X, c.Y), c.Expected) << c.X << "," << c.Y;
}

}  // namespace
}  // namespace rw
