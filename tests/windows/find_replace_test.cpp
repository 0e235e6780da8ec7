/*
 * Checks the find dialog from Ctrl+F through to the findings window. The search kind is switched
 * from the starting tile-layer kind to index 2, a script search, and the window must then list
 * exactly the hits FindText returns for the open level's rooms. A second Ctrl+F drives a replace,
 * which must change every match as a single undo step. That step is then undone and the level
 * saved, and the files must match the bytes they had before.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "analysis/level_find.h"
#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "windows/findings_list_window.h"

namespace rw::test {
namespace {

class FindReplaceTest : public MainWindowTest {
protected:
    // Collects raw pointers to the open level's rooms in the order Rooms() yields them, as
    // FindText takes them. The pointers are only valid while that level stays open.
    std::vector<TPWRoom*> AllRooms() const
    {
        std::vector<TPWRoom*> rooms;
        for (const auto& room : window->CurrentLevel()->Rooms())
            rooms.push_back(room.get());
        return rooms;
    }
};

TEST_F(FindReplaceTest, FindListsTheTextsLinesAndReplaceIsOneUndoStep)
{
    Open(meadow);
    const auto expected = FindText(AllRooms(), "Shift");
    // More than four hits make the row count and the first-row text a check across several rooms
    // and lines.
    ASSERT_GT(expected.size(), 4u);
    driveDialog = [](QDialog& dialog) {
        auto& kind = Child<QComboBox>(dialog, "cbKind");
        EXPECT_EQ(kind.currentIndex(), 0) << "it starts at the edit layer, a tile layer";
        EXPECT_EQ(Child<QSpinBox>(dialog, "seLayer").value(), 3);
        kind.setCurrentIndex(2);
        QTest::keyClicks(&Child<QLineEdit>(dialog, "eText"), "Shift");
        QTest::keyClick(&Child<QLineEdit>(dialog, "eText"), Qt::Key_Return);
    };
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto& findings = Find<TfrmFindings>("frmFindings");
    EXPECT_TRUE(findings.isVisible());
    ASSERT_EQ(findings.List().topLevelItemCount(), static_cast<int>(expected.size()));
    // Column 6 shows the matched script line itself, which is taken from the first hit's room at
    // the hit's Line index.
    EXPECT_EQ(findings.List().topLevelItem(0)->text(6),
              QString::fromLatin1(expected[0].Room->ScriptLines[static_cast<std::size_t>(expected[0].Line)].c_str()));

    const std::vector<std::string> before = Files(meadow);
    driveDialog = [](QDialog& dialog) {
        Child<QComboBox>(dialog, "cbKind").setCurrentIndex(2);
        QTest::keyClicks(&Child<QLineEdit>(dialog, "eText"), "ShiftXPos");
        QTest::keyClicks(&Child<QLineEdit>(dialog, "eNewText"), "ShiftXPOS");
        Child<QPushButton>(dialog, "btnReplace").click();
    };
    // The findings window took the focus after the first search, so the main window is made active
    // again for the second Ctrl+F to reach it.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(FindText(AllRooms(), "ShiftXPos(").empty());
    // Every "ShiftXPOS" left in the scripts is followed by "(", so each was a former "ShiftXPos("
    // call and no other text gained that spelling.
    EXPECT_EQ(FindText(AllRooms(), "ShiftXPOS(").size(), FindText(AllRooms(), "ShiftXPOS").size());
    EXPECT_EQ(window->UndoStack()->count(), 1);
    // Undoing the one step and saving must give byte-identical files, so the replace touched
    // nothing the undo does not restore.
    window->UndoStack()->undo();
    Action("actFileSave").trigger();
    EXPECT_TRUE(Files(meadow) == before);
}

}  // namespace
}  // namespace rw::test
