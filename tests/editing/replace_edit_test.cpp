/*
 * Tests text replacement in script lines and the replace edits for lines, objects and tiles. A
 * replaced shift key must move the shift list entry, undo must bring the saved files back byte for
 * byte, and a replacement that changes nothing yields no command.
 */
#include <gtest/gtest.h>

#include "editing/replace_edit.h"
#include "level/level.h"
#include "tests/editing/document_fixture.h"

namespace rw::test {
namespace {

// Every room of the document in list order, as the find functions take them.
std::vector<TPWRoom*> AllRooms(const TLevelDocument& document)
{
    std::vector<TPWRoom*> rooms;
    for (const auto& room : document.Level().Rooms())
        rooms.push_back(room.get());
    return rooms;
}

TEST(ReplaceAllTest, ReplacesNonOverlappingOccurrencesLeftToRight)
{
    struct TCase {
        const char* Line;
        const char* Text;
        const char* Replacement;
        const char* Expected;
    };
    // Matching resumes after each replacement, so "aaa" gives "ba"; the replacement is never
    // scanned again, so "ab" to "abab" happens once.
    for (const TCase& c : {TCase{"aaa", "aa", "b", "ba"}, TCase{"x=1, y=1", "1", "22", "x=22, y=22"},
                           TCase{"none", "z", "y", "none"}, TCase{"abab", "ab", "", ""}, TCase{"ab", "ab", "abab", "abab"}})
        EXPECT_EQ(ReplaceAll(c.Line, c.Text, c.Replacement), c.Expected) << c.Line;
}

TEST(ReplaceEditTest, AReplacedShiftKeyMovesTheShiftAndUndoRestoresTheSavedFiles)
{
    TDocumentFixture fixture;
    TLevelDocument& document = *fixture.document;
    const std::string before = fixture.SavedFiles();
    // Two lines of the default fixture hold this text, as the assertion shows.
    const auto lines = FindText(AllRooms(document), "Map(A)=1000");
    ASSERT_EQ(lines.size(), 2u);
    auto edit = TReplaceEdit::Text(lines, "Map(A)=1000", "Map(A)=1003");
    ASSERT_NE(edit, nullptr);
    edit->Redo(document);
    ASSERT_EQ(document.Level().Shifts.Count(), 1u);
    // Relative keys: the room (1000, 1001) plus the new offsets.
    EXPECT_EQ(document.Level().Shifts[0].ToRoomX, 2003) << "the shift list follows the new lines";
    EXPECT_EQ(document.Level().Shifts[0].ToRoomY, 2004);
    // Kept so redo after undo can be compared with the first redo.
    const std::string after = fixture.SavedFiles();
    edit->Undo(document);
    // Undo gives back the exact files saved before the edit.
    EXPECT_EQ(fixture.SavedFiles(), before);
    EXPECT_EQ(document.Level().Shifts[0].ToRoomX, 2000);
    edit->Redo(document);
    EXPECT_EQ(fixture.SavedFiles(), after);
}

TEST(ReplaceEditTest, ObjectsAndTilesAreRewrittenAndAnUnchangedReplacementIsNoCommand)
{
    TDocumentFixture fixture;
    TLevelDocument& document = *fixture.document;
    const auto shifts = FindCells(AllRooms(document), TObjectQuery{5, 0, ShiftObjectA});
    ASSERT_EQ(shifts.size(), 1u);
    // Replacing an object with itself makes no command.
    EXPECT_EQ(TReplaceEdit::Objects(document, shifts, 0, ShiftObjectA), nullptr);
    auto edit = TReplaceEdit::Objects(document, shifts, 0, ShiftObjectA + 1);
    ASSERT_NE(edit, nullptr);
    edit->Redo(document);
    EXPECT_EQ(document.Level().Shifts.Count(), 0u) << "shift B has no keys in that room";
    edit->Undo(document);
    EXPECT_EQ(document.Level().Shifts.Count(), 1u);

    // Every cell of layer 2 in room (1003, 1000) holds 0, so all RoomCells cells are found.
    const auto empty = FindCells({&fixture.Room(1003, 1000)}, TTileQuery{2, 0});
    EXPECT_EQ(empty.size(), static_cast<std::size_t>(RoomCells));
    auto tiles = TReplaceEdit::Tiles(document, empty, 7);
    ASSERT_NE(tiles, nullptr);
    tiles->Redo(document);
    // The same cells are now found holding 7.
    EXPECT_EQ(FindCells({&fixture.Room(1003, 1000)}, TTileQuery{2, 7}), empty);
}

}  // namespace
}  // namespace rw::test
