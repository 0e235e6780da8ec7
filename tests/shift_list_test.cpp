/*
 * Tests the level's list of shifts, which gives one entry per shift object whose keys are defined,
 * from its cell in one room to a cell in a target room. The fixture saves a level and loads it
 * back, so loading is what builds the list. Later tests check lookups by source and target room, a
 * rebuild, targets that overflow, and RoomsChanged on a level that was never listed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {

// Gives gtest a readable form of each entry, so a failed comparison of lists shows which shift
// differs.
void PrintTo(const TPWShift& s, std::ostream* out)
{
    *out << s.Index << " from (" << s.FromRoomX << ", " << s.FromRoomY << ") cell (" << s.FromX << ", " << s.FromY
         << ") to (" << s.ToRoomX << ", " << s.ToRoomY << ") cell (" << s.ToX << ", " << s.ToY << ")";
}

}  // namespace rw

namespace rw::test {
namespace {

constexpr std::uint8_t ShiftObjectB = ShiftObjectA + 1;

// Copies the list through its iterators into a vector, which gtest can compare and print whole.
std::vector<TPWShift> Entries(const TPWShiftList& list) { return {list.begin(), list.end()}; }

// Two rooms with shifts, saved and loaded; the room added first lies further right on the map.
class ShiftListTest : public testing::Test {
protected:
    // The expected list implies these outcomes. Room 998 has script lines but no shift object and
    // makes no entry. Room 997 has an object, but its only value is invalid, so it makes none
    // either. The room 1000 object with bank 1 is expected to make no entry.
    void SetUp() override
    {
        TPWLevel level;
        level.AddRoom(1000, 1000,
                      RoomWith({{7, 0, 0, ShiftObjectA},
                                {4, 0, 1, ShiftObjectB},
                                {4, 5, 0, ShiftObjectC},
                                {4, 2, 0, ShiftObjectA},
                                {5, 24, 9, ShiftObjectA, 1}}))
            .ScriptLines = {"ShiftXMap(A)=1",         "ShiftXPos(B)=3",   "ShiftYPos(B)=4",
                            "ShiftAbsoluteTarget(C)=", "ShiftXMap(C)=5",   "ShiftYMap(C)=6"};
        // YMap -1 is relative here, so the target is room (999, 999).
        level.AddRoom(999, 1000, RoomWith({{4, 0, 0, ShiftObjectA}})).ScriptLines = {"ShiftYMap(A)=-1"};
        level.AddRoom(998, 1000, TRoomData{}).ScriptLines = {"ShiftXMap(A)=1"};
        level.AddRoom(997, 1000, RoomWith({{6, 1, 1, ShiftObjectA}})).ScriptLines = {"ShiftXMap(A)=x"};
        // Both members below are used by the tests. folder_ is declared first, so it outlives
        // loaded_.
        loaded_ = SaveAndLoad(level, folder_.Path());
    }

    TTempFolder folder_;
    std::unique_ptr<TPWLevel> loaded_;
    // Rooms in list order, then layers, rows, columns; every object its own entry.
    const std::vector<TPWShift> expected_ = {
        {1000, 1000, 2, 0, 1001, 1000, 2, 0, 'A'},
        {1000, 1000, 5, 0, 5, 6, 5, 0, 'C'},
        {1000, 1000, 0, 1, 1000, 1000, 3, 4, 'B'},
        {1000, 1000, 0, 0, 1001, 1000, 0, 0, 'A'},
        {999, 1000, 0, 0, 999, 999, 0, 0, 'A'},
    };
};

TEST_F(ShiftListTest, LoadingListsEveryDefinedShiftObjectInScanOrder)
{
    EXPECT_EQ(Entries(loaded_->Shifts), expected_);
    loaded_->Shifts.Rebuild(*loaded_);
    // Rebuilding must replace the entries, not append to them; otherwise the list would double.
    EXPECT_EQ(Entries(loaded_->Shifts), expected_) << "a rebuild starts afresh";
}

TEST_F(ShiftListTest, LookupsReturnCopiesInListOrder)
{
    const TPWShiftList from = loaded_->Shifts.ShiftsFrom(1000, 1000);
    const TPWShiftList to = loaded_->Shifts.ShiftsTo(1001, 1000);
    const TPWShiftList none = loaded_->Shifts.ShiftsTo(1000, 999);
    // Dropping the level before the checks proves the lookups hold their own entries.
    loaded_.reset();
    EXPECT_EQ(Entries(from), std::vector<TPWShift>(expected_.begin(), expected_.begin() + 4));
    EXPECT_EQ(Entries(to), (std::vector<TPWShift>{expected_[0], expected_[3]}));
    ASSERT_EQ(to.Count(), 2u);
    EXPECT_EQ(to[1], expected_[3]);
    EXPECT_EQ(none.Count(), 0u);
}

// A's target would be 10 + 2147483638 = 2147483648, one past the maximum, so A makes no entry. B
// is absolute at Max32. C gives 10 + 2147483637 = Max32, which still fits.
TEST(ShiftList, RelativeTargetPastTheMapEdgeMakesNoEntry)
{
    constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
    TTempFolder folder;
    TPWLevel level;
    level.AddRoom(10, 7, RoomWith({{4, 0, 0, ShiftObjectA}, {4, 1, 0, ShiftObjectB}, {4, 2, 0, ShiftObjectC}}))
        .ScriptLines = {"ShiftXMap(A)=2147483638", "ShiftXMap(B)=2147483647", "ShiftAbsoluteTarget(B)=",
                        "ShiftXMap(C)=2147483637"};
    const auto loaded = SaveAndLoad(level, folder.Path());
    EXPECT_EQ(Entries(loaded->Shifts), (std::vector<TPWShift>{{10, 7, 1, 0, Max32, 7, 1, 0, 'B'},
                                                              {10, 7, 2, 0, Max32, 7, 2, 0, 'C'}}));
}

// A level put together in memory was never listed: following one room's change lists them all.
TEST(ShiftList, AListThatNeverSawTheRoomsIsBuiltWhole)
{
    TPWLevel level;
    TPWRoom& changed = level.AddRoom(1, 0, RoomWith({{4, 1, 0, ShiftObjectA}}));
    changed.ScriptLines = {"ShiftYMap(A)=1"};
    level.AddRoom(0, 0, RoomWith({{5, 0, 2, ShiftObjectB}})).ScriptLines = {"ShiftXMap(B)=1"};
    // Only one room is passed, yet both end up listed, in the order the rooms were added.
    level.Shifts.RoomsChanged(level, {&changed});
    EXPECT_EQ(Entries(level.Shifts), (std::vector<TPWShift>{{1, 0, 1, 0, 1, 1, 1, 0, 'A'}, {0, 0, 0, 2, 1, 0, 0, 2, 'B'}}));
}

}  // namespace
}  // namespace rw::test
