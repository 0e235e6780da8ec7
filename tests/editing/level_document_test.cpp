/*
 * Tests that document edits refresh what they shape and announce it. Byte writes redo a room's
 * passability mask and tileset references. Script lines and objects together set warp neighbours
 * and shift list entries. Batches hold announcements until the outermost one ends, removed and
 * reinserted rooms are linked again, and the start position moves. A change log is subscribed to
 * both the document's OnChange and the level's OnChanged, so each test can count announcements and
 * see the rooms each one names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/passability.h"
#include "editing/room_edits.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// Keeps every document change in arrival order and counts level change notices separately, so a
// test can tell how many announcements one edit or batch produced.
struct TChangeLog {
    std::vector<TLevelChange> changes;
    int levelChanges = 0;
    void Changed(const TLevelChange& change) { changes.push_back(change); }
    void LevelChanged(TPWLevel&) { ++levelChanges; }
};

class LevelDocumentTest : public testing::Test {
protected:
    // Subscribes the log before any test body runs, so every edit a test makes is recorded and the
    // log starts empty.
    LevelDocumentTest()
    {
        fixture.document->OnChange.Add<&TChangeLog::Changed>(&log);
        fixture.document->Level().OnChanged.Add<&TChangeLog::LevelChanged>(&log);
    }

    // Rebuilds a shift list from scratch out of the current level and compares it entry by entry,
    // in order, with the list the document keeps up to date; true means the kept list matches a
    // fresh rebuild.
    bool ShiftListIsRebuilt() const
    {
        TPWShiftList rebuilt;
        rebuilt.Rebuild(document.Level());
        const TPWShiftList& kept = document.Level().Shifts;
        return std::equal(kept.begin(), kept.end(), rebuilt.begin(), rebuilt.end());
    }

    test::TDocumentFixture fixture;
    // Members initialise in declaration order, so this reference binds after fixture is built;
    // declaring it above fixture would read an unconstructed document.
    TLevelDocument& document = *fixture.document;
    TChangeLog log;
};

TEST_F(LevelDocumentTest, WritesRefreshWhatTheyShapeAndAnnounceTheRoom)
{
    TPWRoom& room = fixture.Room(1000, 1000);
    EnsurePassabilityMask(room);
    // An empty brush on tile layer 1 leaves the mask in place, while the same write on layer 3
    // drops it, so only some layers count for passage.
    document.WriteBytes(room, BrushWrites(1, {}, 0, 0));
    EXPECT_NE(room.PassabilityMask(), nullptr) << "layer 1 does not shape passage";
    document.WriteBytes(room, BrushWrites(3, {}, 0, 0));
    EXPECT_EQ(room.PassabilityMask(), nullptr) << "layer 3 does";

    EnsurePassabilityMask(room);
    // Loads tileset 200 before the byte that names it is written, so the room's new reference
    // points to a loaded tileset.
    document.LoadTilesetsFor({{TilesetA, 200}});
    document.WriteBytes(room, {{TilesetA, 200}});
    EXPECT_EQ(room.TilesetRefA, document.Level().Tilesets[200].get());
    EXPECT_TRUE(room.TilesetRefA->Loaded);
    EXPECT_EQ(room.PassabilityMask(), nullptr);

    // Three WriteBytes calls give three document changes and three level notices, one of each per
    // write.
    ASSERT_EQ(log.changes.size(), 3u);
    EXPECT_EQ(log.changes.back().Changed, std::vector<TPWRoom*>{&room});
    EXPECT_EQ(log.levelChanges, 3);
    EXPECT_FALSE(document.Level().Modified) << "the undo stack says what is modified";
}

TEST_F(LevelDocumentTest, WarpAndShiftObjectsAndScriptLinesKeepLinksRight)
{
    TPWRoom& far = fixture.Room(1003, 1000);
    TPWRoom& target = fixture.Room(1000, 1000);
    // A line that asks for a warp two rooms further left, waiting for its object.
    document.SetScriptLines(far, {"WarpX(L)=-2"});
    EXPECT_EQ(far.Neighbor[EdgeLeft], nullptr) << "no warp object yet, and no room at 1002";
    // Puts the warp object in layer 4 at cell (0, 0); with both line and object present the left
    // edge now leads to room (1000, 1000).
    document.WriteBytes(far, ObjectWrites(4, 0, 0, 0, WarpObject));
    EXPECT_EQ(far.Neighbor[EdgeLeft], &target);

    TPWRoom& shifting = fixture.Room(1001, 1000);
    const std::size_t shifts = document.Level().Shifts.Count();
    // Puts shift object A in layer 7 at cell (1, 1); once the script lines give its target, the
    // list holds one more entry.
    document.WriteBytes(shifting, ObjectWrites(7, 1, 1, 0, ShiftObjectA));
    document.SetScriptLines(shifting, {"ShiftXMap(A)=1000", "ShiftYMap(A)=1001"});
    EXPECT_EQ(document.Level().Shifts.Count(), shifts + 1);
    // Writing object 0 over the same cell clears it, and the shift entry goes with it.
    document.WriteBytes(shifting, ObjectWrites(7, 1, 1, 0, 0));
    EXPECT_EQ(document.Level().Shifts.Count(), shifts) << "taking the object away takes its shift";
}

TEST_F(LevelDocumentTest, ABatchAnnouncesItsRoomsOnceWithTheShiftListUpToDate)
{
    TPWRoom& first = fixture.Room(1000, 1000);
    TPWRoom& second = fixture.Room(1001, 1000);
    const std::size_t shifts = document.Level().Shifts.Count();
    {
        // Batches nest: only the outer one's End announces, merging everything done inside it.
        TLevelDocument::TBatch outer(document);
        {
            TLevelDocument::TBatch inner(document);
            document.WriteBytes(first, ObjectWrites(7, 1, 1, 0, ShiftObjectA));
            document.SetScriptLines(second, {"ShiftXMap(A)=1000", "ShiftYMap(A)=1000"});
            document.WriteBytes(second, ObjectWrites(6, 2, 2, 0, ShiftObjectA));
            inner.End();
        }
        EXPECT_TRUE(log.changes.empty()) << "an inner batch's end waits for the outer one";
        outer.End();
    }
    ASSERT_EQ(log.changes.size(), 1u);
    // One change names the rooms of all three edits in order, second once for each edit made to
    // it, so rooms are not merged into a set.
    EXPECT_EQ(log.changes[0].Changed, (std::vector<TPWRoom*>{&first, &second, &second}));
    EXPECT_EQ(log.levelChanges, 1);
    EXPECT_GT(document.Level().Shifts.Count(), shifts);
    EXPECT_TRUE(ShiftListIsRebuilt()) << "followed at the batch's end";

    {
        // Left without End, as an exception would leave it: the destructor drops the announcement
        // but still brings the shift list up to date.
        TLevelDocument::TBatch dropped(document);
        document.WriteBytes(first, ObjectWrites(7, 1, 1, 0, 0));
    }
    EXPECT_EQ(log.changes.size(), 1u) << "a batch left by an exception announces nothing";
    EXPECT_TRUE(ShiftListIsRebuilt()) << "but its shift list follows";
    // A plain write right after announces at once, showing the dropped batch left no nesting open.
    document.WriteBytes(second, ObjectWrites(6, 2, 2, 0, 0));
    EXPECT_EQ(log.changes.size(), 2u) << "and holds nothing back afterwards";
}

TEST_F(LevelDocumentTest, RemovedAndInsertedRoomsAreAnnouncedAndLinkedAgain)
{
    TPWRoom& left = fixture.Room(1000, 1000);
    TPWRoom* right = &fixture.Room(1001, 1000);
    // Returns the detached rooms so they can be put back; the same room object returns, since
    // right is still the room at (1001, 1000) afterwards.
    std::vector<TDetachedRoom> detached = document.RemoveRooms({right});
    EXPECT_EQ(log.changes.back().Removed, std::vector<TPWRoom*>{right});
    EXPECT_EQ(left.Neighbor[EdgeRight], nullptr);
    document.InsertRooms(std::move(detached));
    EXPECT_EQ(log.changes.back().Inserted, std::vector<TPWRoom*>{right});
    EXPECT_EQ(left.Neighbor[EdgeRight], right);
    EXPECT_EQ(document.Level().RoomAt(1001, 1000), right);
}

TEST_F(LevelDocumentTest, StartMoves)
{
    // Fields go map X, map Y, then position; here 6 is StartYPos and the second power flag becomes
    // Powers[1].
    const TStartPosition start{1003, 1000, 5, 6, {false, true}};
    document.SetStart(start);
    EXPECT_TRUE(log.changes.back().StartMoved);
    EXPECT_EQ(document.Level().StartXMap, 1003);
    EXPECT_EQ(document.Level().StartYPos, 6);
    EXPECT_TRUE(document.Level().Powers[1]);
    EXPECT_EQ(document.Start(), start);
}

}  // namespace
}  // namespace rw
