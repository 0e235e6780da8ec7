/*
 * Tests that edits wrapped for a Qt undo stack merge by stroke and keep the clean state right.
 * Writes sharing a stroke number become one step named after the command. The show callback runs
 * on undo and redo but not when an edit is first pushed.
 */
#include <gtest/gtest.h>

#include <QUndoStack>

#include "editing/record_edit.h"
#include "editing/room_edits.h"
#include "editing/undoable_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// One stroke is one step on the stack, named after its command, and the clean state follows it.
TEST(UndoStackTest, AStrokeIsOneStepAndCleanFollowsUndo)
{
    test::TDocumentFixture fixture;
    TPWRoom& room = fixture.Room(1003, 1000);
    QUndoStack stack;
    std::vector<std::optional<TMapPosition>> shown;
    // Pushes a one-tile paint at this column on row 0 under the given stroke number.
    const auto push = [&](int column, std::uint64_t stroke) {
        auto edit = TRecordEdit::Make(*fixture.document, "Paint", room, BrushWrites(0, {0, 0, 1, 1, 2}, column, 0), stroke);
        stack.push(new TUndoableEdit(*fixture.document, std::move(edit),
                                     [&](const TEditCommand& command) { shown.push_back(command.Room()); }));
    };
    stack.setClean();
    for (int column = 0; column < 5; ++column)
        push(column, 1);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Paint");
    EXPECT_FALSE(stack.isClean());
    // A different stroke number starts a new step.
    push(10, 2);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_TRUE(shown.empty()) << "a change is seen where it is made";
    stack.undo();
    stack.undo();
    // Two undos take back both steps and reach the state marked clean, so column 4 holds 0 again.
    EXPECT_TRUE(stack.isClean());
    EXPECT_EQ(room.Data[TileOffset(0, 4)], 0);
    stack.redo();
    EXPECT_EQ(room.Data[TileOffset(0, 4)], 1);
    EXPECT_EQ(shown.back(), (TMapPosition{1003, 1000}));
}

}  // namespace
}  // namespace rw
