/*
 * Runs a long random mix of edits, undos and redos on a small level full of shift and warp links.
 * After every step it checks that the shift list and room neighbours the document keeps up to date
 * equal what a fresh computation gives. Every edit that changes a room is one place where the
 * upkeep could miss or misplace a link, so comparing after each step pins any mismatch to one step
 * and action.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/error.h"
#include "editing/add_room_edit.h"
#include "editing/delete_rooms_edit.h"
#include "editing/move_rooms_edit.h"
#include "editing/record_edit.h"
#include "editing/room_edits.h"
#include "editing/script_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// Object code of shift B, one above A, matching the B keys in the script lines.
constexpr std::uint8_t ShiftObjectB = ShiftObjectA + 1;

// A few rooms close together, two of them at one position, most with shift objects in several
// layers and banks, one with a warp object.
void ShiftedRooms(TPWLevel& level)
{
    level.AddRoom(0, 0, TRoomData{});
    level.AddRoom(1, 0, test::RoomWith({{4, 1, 1, ShiftObjectA}, {6, 0, 0, ShiftObjectB}, {5, 2, 0, ShiftObjectA, 1}}))
        .ScriptLines = {"ShiftXMap(A)=1", "ShiftXMap(B)=0", "ShiftAbsoluteTarget(B)=1"};
    level.AddRoom(2, 1, test::RoomWith({{7, 3, 2, ShiftObjectC}, {4, 0, 0, ShiftObjectA}})).ScriptLines = {
        "ShiftYMap(C)=-1", "ShiftXPos(A)=4", "ShiftYMap(A)=1"};
    // A second room at (1, 0): neighbours leading there must resolve to the room earlier in the
    // list, as FreshNeighbors does.
    level.AddRoom(1, 0, test::RoomWith({{5, 1, 1, ShiftObjectA}})).ScriptLines = {"ShiftYMap(A)=2"};
    // Holds the only warp object, with a WarpX line so the right edge leads elsewhere.
    level.AddRoom(3, 2, test::RoomWith({{4, 4, 1, WarpObject}, {4, 0, 1, ShiftObjectB}})).ScriptLines = {
        "WarpX(R)=-3", "ShiftXMap(B)=-1"};
    level.AddRoom(4, 0, TRoomData{});
    // The start room at (0, 0) is never picked by someRooms, so deletions and moves leave it
    // alone.
    level.StartXMap = 0;
    level.StartYMap = 0;
}

// Lines drawn from at random: valid shift and warp keys, a non-numeric value, an offset at the top
// of the 32-bit range, and a line unrelated to links.
const std::vector<std::string> LinePool = {
    "ShiftXMap(A)=1", "ShiftYMap(A)=-1",         "ShiftXMap(B)=3", "ShiftAbsoluteTarget(B)=True",
    "ShiftYMap(C)=2", "ShiftXPos(C)=7",          "ShiftYPos(A)=5", "ShiftXMap(A)=2147483647",
    "WarpX(L)=1",     "WarpX(R)=-3",             "WarpY(D)=-1",    "WarpY(U)=2",
    "Message=hello",  "ShiftAbsoluteTarget(A)=1",
};

// Copies the list to a vector so two lists compare in order and a failed assertion can print both.
std::vector<TPWShift> Entries(const TPWShiftList& list) { return {list.begin(), list.end()}; }

// Each room's neighbours as a fresh look at the room list finds them: the first room in list
// order where each edge leads.
std::vector<std::array<const TPWRoom*, EdgeCount>> FreshNeighbors(const TPWLevel& level)
{
    // For each room and edge with a target, the first room in list order at that position wins;
    // edges with no target or no room there stay null, since emplace_back value-initialises the
    // array.
    std::vector<std::array<const TPWRoom*, EdgeCount>> neighbors;
    for (const auto& room : level.Rooms()) {
        auto& edges = neighbors.emplace_back();
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            if (const auto target = room->EdgeTarget(edge))
                for (const auto& other : level.Rooms())
                    if (other->X() == target->X && other->Y() == target->Y) {
                        edges[edge] = other.get();
                        break;
                    }
    }
    return neighbors;
}

// The neighbours as the document keeps them, in the same room order, so the two vectors compare
// room by room.
std::vector<std::array<const TPWRoom*, EdgeCount>> KeptNeighbors(const TPWLevel& level)
{
    std::vector<std::array<const TPWRoom*, EdgeCount>> neighbors;
    for (const auto& room : level.Rooms())
        neighbors.push_back({room->Neighbor[0], room->Neighbor[1], room->Neighbor[2], room->Neighbor[3]});
    return neighbors;
}

// Random object writes, script changes, additions, deletions and moves of rooms, and undos and
// redos of them, with shifts and warps leading across the rooms involved; after every step the
// shift list and the neighbours kept up to date must be what a fresh look at the rooms gives.
TEST(LinkUpkeepTest, TheKeptShiftListAndNeighborsAreAlwaysTheFreshOnes)
{
    test::TDocumentFixture fixture(ShiftedRooms);
    TLevelDocument& document = *fixture.document;
    const TPWLevel& level = document.Level();
    // A fixed seed makes every run take the same steps, so a reported failing step can be
    // replayed.
    std::mt19937 random(2024);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto anyRoom = [&]() -> TPWRoom& { return *level.Rooms()[static_cast<std::size_t>(pick(static_cast<int>(level.Rooms().size())))]; };
    // Takes each room except the start one with chance one in three; the result may be empty.
    const auto someRooms = [&] {
        const TPWRoom* start = level.RoomAt(level.StartXMap, level.StartYMap);
        std::vector<TPWRoom*> rooms;
        for (const auto& room : level.Rooms())
            if (room.get() != start && pick(3) == 0)
                rooms.push_back(room.get());
        return rooms;
    };
    std::vector<std::unique_ptr<TEditCommand>> done;
    std::vector<std::unique_ptr<TEditCommand>> undone;
    int listChanges = 0;

    for (int step = 0; step < 400; ++step) {
        const std::vector<TPWShift> before = Entries(level.Shifts);
        std::unique_ptr<TEditCommand> edit;
        // Of twelve values, 0-2 place an object, 3-4 set script lines, 5 adds, 6 deletes and 7
        // moves rooms; 8-9 undo, and fall through to redo when nothing is done.
        const int action = pick(12);
        try {
            if (action < 3) {
                constexpr std::uint8_t objects[] = {ShiftObjectA, ShiftObjectB, ShiftObjectC, 0, WarpObject};
                // Layers 4-7, x 0-3, y 0-2, bank 1 one time in four, and object 0 among the
                // choices so links are also removed.
                edit = TRecordEdit::Make(document, "Place", anyRoom(),
                                         ObjectWrites(4 + pick(4), pick(3), pick(2), pick(4) == 0 ? 1 : 0, objects[pick(5)]));
            } else if (action < 5) {
                TStringList lines;
                for (const std::string& line : LinePool)
                    if (pick(3) == 0)
                        lines.push_back(line);
                edit = TScriptEdit::Make(anyRoom(), lines);
            } else if (action == 5) {
                // A free spot to the right of a random point near the rooms; the result is
                // dereferenced without a check.
                const auto free = FreePositionRightOf(level, pick(5), pick(3));
                edit = TAddRoomEdit::Make(document, *free, DefaultRoomParams, TGraphicsLoading::Skip);
            } else if (action == 6) {
                edit = TDeleteRoomsEdit::Make(document, someRooms());
            } else if (action == 7) {
                // Moves by -2 to 2 columns and -1 to 1 rows; a move onto a staying room throws.
                edit = TMoveRoomsEdit::Make(document, someRooms(), pick(5) - 2, pick(3) - 1);
            } else if (action < 10 && !done.empty()) {
                // Undo moves the command to the redo stack and redo moves it back, as an undo
                // stack does.
                done.back()->Undo(document);
                undone.push_back(std::move(done.back()));
                done.pop_back();
            } else if (!undone.empty()) {
                undone.back()->Redo(document);
                done.push_back(std::move(undone.back()));
                undone.pop_back();
            }
        } catch (const TError&) {
            // A move onto a room that stays: no command, as in the editor.
        }
        // Make may give no command when nothing would change; then nothing is pushed and the redo
        // stack stays.
        if (edit) {
            edit->Redo(document);
            done.push_back(std::move(edit));
            // A new edit drops everything undone, as it would in the editor.
            undone.clear();
        }
        TPWShiftList rebuilt;
        rebuilt.Rebuild(level);
        // Stops at the first step whose kept list differs, naming the step and action.
        ASSERT_EQ(Entries(level.Shifts), Entries(rebuilt)) << "step " << step << ", action " << action;
        ASSERT_EQ(KeptNeighbors(level), FreshNeighbors(level)) << "step " << step << ", action " << action;
        // Counts the steps that changed the list at all, adding one for each true comparison.
        listChanges += Entries(level.Shifts) != before;
    }
    EXPECT_GT(listChanges, 50) << "the steps change the list often enough to test something";
}

}  // namespace
}  // namespace rw
