/*
 * Tests recovery copies of unsaved work. RecoveryTest sets autosave to one second, keeps copies
 * under a folder in the test folder, and records each restore question while answering it from
 * restoreAnswer. PaintAndWaitForTheCopy paints one tile and polls until a subfolder holds
 * Level.txt. Restart builds a fresh window on the same settings, log and objects, as after a
 * crash. The tests check that a copy is offered and restored as unsaved work, and that it is
 * dropped on refusal, on discard, on undo back to the saved state, or once another level loads.
 */
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "level/level.h"
#include "tests/windows/main_window_fixture.h"

namespace rw::test {
namespace {

// Unsaved work kept by one window is offered by the next one that opens the level, as after a
// crash of the first.
class RecoveryTest : public MainWindowTest {
protected:
    // These hooks go on the first window only; Restart has to install them again on each new
    // window.
    RecoveryTest()
    {
        settings.AutosaveSeconds = 1;
        window->KeepRecoveryCopies(recovery);
        window->Dialogs.AskRestoreRecovery = [this](QWidget&, const QString& question) {
            questions.push_back(question);
            return restoreAnswer;
        };
    }

    // Paints a tile and waits for its copy.
    void PaintAndWaitForTheCopy()
    {
        Open(meadow);
        saved = window->CurrentRoom()->Data;
        DragBrush("tvMainA", {2, 1}, {2, 1});
        ClickRoom(Qt::LeftButton, 0, 0);
        painted = window->CurrentRoom()->Data;
        // Ensures the paint changed the data, so later comparisons with saved and painted can tell
        // the two apart.
        ASSERT_NE(painted, saved);
        ASSERT_TRUE(window->CurrentLevel()->Modified);
        // QTRY polls while processing events, giving the one-second autosave up to 10 s to write
        // the copy.
        QTRY_VERIFY_WITH_TIMEOUT(HasCopy(), 10000);
        // Questions asked while opening are dropped, so tests count only those asked later.
        questions.clear();
    }
    bool HasCopy() const
    {
        // Any subfolder holding Level.txt counts as a copy.
        if (!std::filesystem::exists(recovery))
            return false;
        for (const auto& entry : std::filesystem::directory_iterator(recovery))
            if (std::filesystem::exists(entry.path() / "Level.txt"))
                return true;
        return false;
    }
    // The window after a crash: a new one, on the same settings.
    void Restart()
    {
        window.reset();
        window = std::make_unique<TfrmMain>(settings, log, objects);
        window->KeepRecoveryCopies(recovery);
        window->Dialogs.AskRestoreRecovery = [this](QWidget&, const QString& question) {
            questions.push_back(question);
            return restoreAnswer;
        };
        // Only restarted windows get this hook, and it answers from the fixture's
        // saveChangesAnswer.
        window->Dialogs.AskSaveChanges = [this](QWidget&, const QString&) { return saveChangesAnswer; };
    }

    const std::string recovery = folder / "state/recovery/";
    bool restoreAnswer = true;
    TRoomData saved{};
    TRoomData painted{};
};

TEST_F(RecoveryTest, RestoredWorkIsUnsavedAndSavesIntoTheLevelsOwnFolder)
{
    const auto savedFiles = Files(meadow);
    PaintAndWaitForTheCopy();
    EXPECT_EQ(Files(meadow), savedFiles);
    Restart();
    Open(meadow);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Roomwright kept unsaved changes of the level Meadow from ")));
    EXPECT_EQ(window->CurrentRoom()->Data, painted);
    EXPECT_TRUE(window->CurrentLevel()->Modified);
    EXPECT_FALSE(window->UndoStack()->isClean());
    Action("actFileSave").trigger();
    EXPECT_FALSE(window->CurrentLevel()->Modified);
    EXPECT_NE(Files(meadow), savedFiles);
    Restart();
    Open(meadow);
    // questions is not cleared by Restart, so a count still at 1 means the saved level raised no
    // new question.
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(window->CurrentRoom()->Data, painted);
    EXPECT_FALSE(HasCopy());
}

TEST_F(RecoveryTest, RefusingOrDiscardingDropsTheCopy)
{
    PaintAndWaitForTheCopy();
    Restart();
    restoreAnswer = false;
    Open(meadow);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(window->CurrentLevel()->Modified);
    EXPECT_EQ(window->CurrentRoom()->Data, saved);
    // Once the copy was refused it is gone, so reloading asks nothing.
    window->LoadLevel(meadow);
    EXPECT_EQ(questions.size(), 1u);

    // Unsaved work the user discards is not offered again.
    DragBrush("tvMainA", {2, 1}, {2, 1});
    ClickRoom(Qt::LeftButton, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(HasCopy(), 10000);
    saveChangesAnswer = TSaveAnswer::Discard;
    window->LoadLevel(meadow);
    EXPECT_EQ(questions.size(), 1u);
    QTRY_VERIFY_WITH_TIMEOUT(!HasCopy(), 10000);
}

TEST_F(RecoveryTest, UndoBackToTheSavedLevelDropsTheCopy)
{
    PaintAndWaitForTheCopy();
    window->UndoStack()->undo();
    ASSERT_FALSE(window->CurrentLevel()->Modified);
    QTRY_VERIFY_WITH_TIMEOUT(!HasCopy(), 10000);
    Restart();
    Open(meadow);
    EXPECT_TRUE(questions.empty()) << "no stale copy is offered";
    EXPECT_EQ(window->CurrentRoom()->Data, saved);
}

TEST_F(RecoveryTest, DiscardedWorkKeepsItsCopyUntilTheNextLevelHasLoaded)
{
    PaintAndWaitForTheCopy();
    saveChangesAnswer = TSaveAnswer::Discard;
    // The missing level fails to load, so the discarded work stays open and its copy is kept until
    // another level has loaded.
    EXPECT_FALSE(window->LoadLevel(folder / "Missing/Map.bin"));
    EXPECT_EQ(window->CurrentRoom()->Data, painted) << "the old level stays open";
    window->KeepRecoveryCopyNow();
    EXPECT_TRUE(HasCopy());

    Open(CopyOfMeadow("Other"));
    QTRY_VERIFY_WITH_TIMEOUT(!HasCopy(), 10000);
}

}  // namespace
}  // namespace rw::test
