/*
 * Tests the delete-rooms and move-rooms commands and the count of links that lead into rooms about
 * to be deleted. LinkedRow builds a row of rooms joined by shift objects and edge warps. Links
 * snapshots each shift and warped edge in terms of room pointers, so a move can be checked to keep
 * every link ending at the same room objects even after script numbers are rewritten.
 * ExpectUndoRedoByteForByte runs the two-round undo and redo comparison of saved files.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "analysis/room_move.h"
#include "app/error.h"
#include "editing/delete_rooms_edit.h"
#include "editing/move_rooms_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// Undo gives back the saved files of before, redo those of after, twice over.
void ExpectUndoRedoByteForByte(test::TDocumentFixture& fixture, TEditCommand& command)
{
    // The command must not be applied yet: this redoes it first and leaves it applied on return.
    const std::string before = fixture.SavedFiles();
    command.Redo(*fixture.document);
    const std::string after = fixture.SavedFiles();
    EXPECT_NE(after, before);
    for (int round = 0; round < 2; ++round) {
        command.Undo(*fixture.document);
        EXPECT_EQ(fixture.SavedFiles(), before) << "round " << round;
        command.Redo(*fixture.document);
        EXPECT_EQ(fixture.SavedFiles(), after) << "round " << round;
    }
}

TEST(DeleteRoomsEditTest, UndoPutsTheSameRoomsBackAtTheirPlacesWithTheirLines)
{
    test::TDocumentFixture fixture;
    TPWLevel& level = fixture.document->Level();
    TPWRoom* warped = &fixture.Room(1001, 1000);
    TPWRoom* shifted = &fixture.Room(1000, 1001);
    // The rooms are given out of list order, yet undo must put them back at list indexes 1 and 2
    // where they were.
    auto edit = TDeleteRoomsEdit::Make(*fixture.document, {shifted, warped});
    ASSERT_NE(edit, nullptr);
    ExpectUndoRedoByteForByte(fixture, *edit);
    ASSERT_EQ(level.Rooms().size(), 2u);
    EXPECT_EQ(level.Rooms()[1]->X(), 1003) << "the others keep their order";
    // Deleting the room that holds the shift also drops that shift from the level, and Undo brings
    // it back.
    EXPECT_EQ(level.Shifts.Count(), 0u);
    edit->Undo(*fixture.document);
    ASSERT_EQ(level.Rooms().size(), 4u);
    EXPECT_EQ(level.Rooms()[1].get(), warped);
    EXPECT_EQ(level.Rooms()[2].get(), shifted);
    EXPECT_EQ(warped->ScriptLines, TStringList{"WarpX(R)=1"});
    EXPECT_EQ(warped->Neighbor[EdgeRight], &fixture.Room(1003, 1000));
    EXPECT_EQ(level.Shifts.Count(), 1u);
}

TEST(DeleteRoomsEditTest, TheStartRoomIsRefusedAndNoRoomIsNoCommand)
{
    test::TDocumentFixture fixture;
    const std::string before = fixture.SavedFiles();
    // 1000,1000 is the start room, so the whole Make is refused even though the other room could
    // be deleted.
    EXPECT_THROW(TDeleteRoomsEdit::Make(*fixture.document, {&fixture.Room(1003, 1000), &fixture.Room(1000, 1000)}), TError);
    EXPECT_EQ(fixture.SavedFiles(), before);
    EXPECT_EQ(TDeleteRoomsEdit::Make(*fixture.document, {}), nullptr);
}

constexpr std::uint8_t ShiftObjectB = ShiftObjectA + 1;

// Rooms in a row at y 0: A at 0 and D at 1 move, B at 5, C at 10 and E at 20 stay.
void LinkedRow(TPWLevel& level)
{
    // Room A holds shift A with an absolute target, shift B relative (+5 lands on 5,0), and an
    // up-edge warp, among script lines that must survive untouched.
    level.AddRoom(0, 0, test::RoomWith({{4, 1, 1, ShiftObjectA}, {4, 2, 1, ShiftObjectB}, {4, 3, 3, WarpObject}})).ScriptLines = {
        "ShiftXMap(A)=5", "ShiftYMap(A)=0", "ShiftAbsoluteTarget(A)=1", "ShiftXPos(A)=7", "Message=stays",
        "ShiftXMap(B)=5", "WarpX(U)=20", "WarpY(U)=1"};
    level.AddRoom(5, 0, TRoomData{});
    // Room C points shift A at x 0 with an absolute target and shift B at a relative -10
    // (10-10=0), so both lead into A.
    level.AddRoom(10, 0, test::RoomWith({{4, 1, 1, ShiftObjectA}, {4, 2, 1, ShiftObjectB}})).ScriptLines = {
        "ShiftXMap(A)=0", "ShiftAbsoluteTarget(A)=True", "ShiftXMap(B)=-10", "ShiftYMap(B)=0"};
    level.AddRoom(1, 0, test::RoomWith({{4, 1, 1, ShiftObjectA}, {4, 3, 3, WarpObject}})).ScriptLines = {
        "ShiftXMap(A)=-1", "WarpX(L)=0", "Name=d"};
    level.AddRoom(20, 0, test::RoomWith({{4, 3, 3, WarpObject}})).ScriptLines = {"WarpX(R)=-21"};
    // The start lies in A, so moving A must move the start with it.
    level.StartXMap = 0;
    level.StartYMap = 0;
    level.StartXPos = 4;
}

// Every shift as (from room, letter, cell, to room, to cell), every warped edge as (room, edge,
// room it leads to): what a move keeps.
auto Links(const TPWLevel& level)
{
    std::vector<std::tuple<TPWRoom*, char, int, int, TPWRoom*, int, int>> shifts;
    for (const TPWShift& shift : level.Shifts)
        shifts.emplace_back(level.RoomAt(shift.FromRoomX, shift.FromRoomY), shift.Index, shift.FromX, shift.FromY,
                            level.RoomAt(shift.ToRoomX, shift.ToRoomY), shift.ToX, shift.ToY);
    std::vector<std::tuple<TPWRoom*, int, TPWRoom*>> warps;
    for (const auto& room : level.Rooms())
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            if (room->HasWarp[edge])
                warps.emplace_back(room.get(), edge, room->Neighbor[edge]);
    return std::pair{shifts, warps};
}

// Example {a}: the shifts into A are C's A, C's B and D's A, which gives 3. With {a, d}, D's own
// links no longer count, leaving C's 2 shifts and 1 warp.
TEST(DeleteRoomsEditTest, CountsOnlyTheLinksOfOtherRoomsThatLeadIn)
{
    test::TDocumentFixture fixture(LinkedRow);
    const TPWLevel& level = fixture.document->Level();
    TPWRoom* a = &fixture.Room(0, 0);
    TPWRoom* d = &fixture.Room(1, 0);
    const struct {
        std::vector<TPWRoom*> Rooms;
        int Shifts;
        int Warps;
    } cases[] = {
        {{a}, 3, 2},
        {{a, d}, 2, 1},
        {{&fixture.Room(5, 0)}, 2, 0},
        {{&fixture.Room(20, 0)}, 0, 1},
        {{&fixture.Room(20, 0), a}, 3, 1},
    };
    for (const auto& c : cases) {
        const TLinksInto links = CountLinksInto(level, c.Rooms);
        EXPECT_EQ(links.Shifts, c.Shifts) << &c - cases;
        EXPECT_EQ(links.Warps, c.Warps) << &c - cases;
    }
}

TEST(MoveRoomsEditTest, ShiftsAndWarpsLeadToTheSameRoomsWhicheverEndMoved)
{
    test::TDocumentFixture fixture(LinkedRow);
    TPWLevel& level = fixture.document->Level();
    TPWRoom& a = fixture.Room(0, 0);
    TPWRoom& c = fixture.Room(10, 0);
    TPWRoom& d = fixture.Room(1, 0);
    TPWRoom& e = fixture.Room(20, 0);
    const auto links = Links(level);
    ASSERT_EQ(links.first.size(), 5u);
    ASSERT_EQ(links.second.size(), 3u);
    for (const auto& [room, edge, target] : links.second)
        ASSERT_NE(target, nullptr);

    // Moves A and D by 3 along y while B, C and E stay in place.
    auto edit = TMoveRoomsEdit::Make(*fixture.document, {&d, &a}, 0, 3);
    ASSERT_NE(edit, nullptr);
    ExpectUndoRedoByteForByte(fixture, *edit);

    EXPECT_EQ(Links(level), links);
    EXPECT_EQ(level.Rooms()[0].get(), &a) << "list order kept";
    EXPECT_EQ(level.Rooms()[3].get(), &d);
    EXPECT_EQ(level.RoomAt(0, 3), &a);
    EXPECT_EQ(level.RoomAt(0, 0), nullptr);
    // The start follows A from 0,0 to 0,3 and keeps its x position.
    EXPECT_EQ((std::tuple{level.StartXMap, level.StartYMap, level.StartXPos}), (std::tuple{0, 3, 4}));
    // Absolute to a room that stays: as it was; relative from a moved room: the missing axis added.
    EXPECT_EQ(a.ScriptLines, (TStringList{"ShiftXMap(A)=5", "ShiftYMap(A)=0", "ShiftAbsoluteTarget(A)=1", "ShiftXPos(A)=7",
                                          "Message=stays", "ShiftXMap(B)=5", "WarpX(U)=20", "WarpY(U)=-2",
                                          "ShiftYMap(B)=-3"}));
    // Absolute and relative into a moved room from one that stays.
    EXPECT_EQ(c.ScriptLines, (TStringList{"ShiftXMap(A)=0", "ShiftAbsoluteTarget(A)=True", "ShiftXMap(B)=-10",
                                          "ShiftYMap(B)=3", "ShiftYMap(A)=3"}));
    EXPECT_EQ(d.ScriptLines, (TStringList{"ShiftXMap(A)=-1", "WarpX(L)=0", "Name=d"})) << "both ends moved";
    // E stays but warps into a moved room, so its warp gains a y offset of +3.
    EXPECT_EQ(e.ScriptLines, (TStringList{"WarpX(R)=-21", "WarpY(R)=3"}));
}

TEST(MoveRoomsEditTest, LandingOnARoomThatStaysOrPastTheMapIsRefusedWithNothingChanged)
{
    test::TDocumentFixture fixture(LinkedRow);
    const std::string before = fixture.SavedFiles();
    TPWRoom& a = fixture.Room(0, 0);
    TPWRoom& d = fixture.Room(1, 0);
    // Moving A by 5,0 would land on B, which stays where it is. Moving E at x 20 by the largest
    // int32 goes past the map edge.
    EXPECT_THROW(TMoveRoomsEdit::Make(*fixture.document, {&a}, 5, 0), TError);
    EXPECT_THROW(TMoveRoomsEdit::Make(*fixture.document, {&fixture.Room(20, 0)}, std::numeric_limits<std::int32_t>::max(), 0),
                 TError);
    // C's relative shift from x 10 to a room at x -2147483648 does not fit.
    EXPECT_THROW(TMoveRoomsEdit::Make(*fixture.document, {&a}, std::numeric_limits<std::int32_t>::min(), 0), TError);
    EXPECT_EQ(fixture.SavedFiles(), before);
    // A move of 0,0 changes nothing and is no command.
    EXPECT_EQ(TMoveRoomsEdit::Make(*fixture.document, {&a}, 0, 0), nullptr);
    // A lands on 1,0 where D was while D moves on to 2,0, which is allowed because D moves too.
    auto chain = TMoveRoomsEdit::Make(*fixture.document, {&a, &d}, 1, 0);
    ASSERT_NE(chain, nullptr) << "a room may land where a moving room was";
    ExpectUndoRedoByteForByte(fixture, *chain);
}

}  // namespace
}  // namespace rw
