/*
 * Checks that keys pressed inside modal dialogs stay with those dialogs. Each dialog case is
 * opened through an action, through the installed-level chooser or through the crash question, and
 * a callback presses keys in the open dialog. Once the dialog closes, the rest of the held keys go
 * to the script memo, and the room, the script and the undo stack must be unchanged. A second test
 * chooses a level with Enter and checks that the held Enter does not type into the opened level's
 * script. Table-driven cases then press a letter, alone or with Alt, on a chosen control and check
 * whether the dialog stays open, is accepted or is rejected.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <filesystem>
#include <ostream>

#include "level/level.h"
#include "tests/views/held_keys.h"
#include "tests/windows/main_window_fixture.h"
#include "windows/crash_question.h"
#include "windows/installed_level_list.h"

namespace rw::test {
namespace {

// The three ways a case opens its dialog.
enum class TWay { Action, InstalledLevels, CrashQuestion };

struct TDialogCase {
    const char* name;
    TWay way;
    // Name of the action to trigger; null for the two ways that open without an action.
    const char* action;
    // Prints the case's name in test output.
    friend void PrintTo(const TDialogCase& c, std::ostream* out) { *out << c.name; }
};

// Falls back to the dialog itself when none of its children holds the focus, so the keys always
// have a receiver.
QWidget& FocusOf(QWidget& dialog) { return dialog.focusWidget() ? *dialog.focusWidget() : dialog; }

class DialogKeysTest : public MainWindowTest, public testing::WithParamInterface<TDialogCase> {
protected:
    // Shows the dialog of the case and runs `press` in it.
    void Show(const std::function<void(QWidget& focus)>& press)
    {
        const TDialogCase& c = GetParam();
        switch (c.way) {
        case TWay::Action:
            // press is captured by reference, which holds because the dialog is shown and closed
            // inside the trigger call, before Show returns.
            driveDialog = [&](QDialog& dialog) { press(FocusOf(dialog)); };
            Action(c.action).trigger();
            break;
        case TWay::InstalledLevels:
            window->Dialogs.ShowInstalledLevels = [&](TdlgInstalledLevelList& dialog) {
                // The zero-delay timer runs press only once ShowModal's event loop is going, with
                // the level list as the receiver; using the dialog as context drops the timer if
                // the dialog is gone first.
                QTimer::singleShot(0, &dialog, [&] { press(dialog.List()); });
                return dialog.ShowModal();
            };
            window->OpenInstalledLevel();
            break;
        case TWay::CrashQuestion:
            // This timer has no context object: it fires inside the crash question's modal loop
            // and finds that dialog as the active modal widget.
            QTimer::singleShot(0, [&] { press(FocusOf(*QApplication::activeModalWidget())); });
            AskAboutCrash(*window, "", folder / "roomwright.log");
            break;
        }
    }
};

// An arrow key is the main window's key for the next room wherever its focus is; Escape closes
// the dialog while the arrow is still held.
TEST_P(DialogKeysTest, KeysStillDownWhenADialogClosesDoNotReachTheMainWindow)
{
    Open(meadow);
    const std::int32_t x = window->CurrentX();
    const std::int32_t y = window->CurrentY();
    auto& memo = Find<QPlainTextEdit>("mPallowenScriptSmall");
    const QString script = memo.toPlainText();
    bool shown = false;
    Show([&](QWidget& focus) {
        shown = true;
        // keyPress without a release leaves Down and Escape held, as if the user still had them
        // down when Escape closed the dialog.
        QTest::keyPress(&focus, Qt::Key_Down);
        QTest::keyPress(&focus, Qt::Key_Escape);
    });
    ASSERT_TRUE(shown);
    // Escape closed the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    memo.setFocus();
    // The rest of each held key, delivered to the memo, must neither change the room nor edit the
    // script.
    RepeatAndRelease(memo, Qt::Key_Down);
    RepeatAndRelease(memo, Qt::Key_Escape);
    EXPECT_EQ(window->CurrentX(), x);
    EXPECT_EQ(window->CurrentY(), y);
    EXPECT_EQ(memo.toPlainText(), script);
    // No undo command means no edit reached the level.
    EXPECT_EQ(window->UndoStack()->count(), 0);

    QTest::keyClick(&memo, Qt::Key_Down);
    // A fresh Down moves one room down, showing that only the held press was swallowed, not the
    // key itself.
    EXPECT_EQ(window->CurrentY(), y + 1) << "a new press is the window's again";
}

// The last argument makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeysTest,
                         testing::Values(TDialogCase{"settings", TWay::Action, "actViewSettings"},
                                         TDialogCase{"about", TWay::Action, "actHelpAbout"},
                                         TDialogCase{"duplicate_rooms", TWay::Action, "actToolsDuplicateAllRooms"},
                                         TDialogCase{"multi_room_param", TWay::Action, "actToolsMultiRoomParam"},
                                         TDialogCase{"move_rooms", TWay::Action, "actEditMoveRooms"},
                                         TDialogCase{"new_level", TWay::Action, "actFileNew"},
                                         TDialogCase{"level_properties", TWay::Action, "actFileLevelProperties"},
                                         TDialogCase{"export_world", TWay::Action, "actFileExportWorldPicture"},
                                         TDialogCase{"add_room", TWay::Action, "actEditAddRoom"},
                                         TDialogCase{"find_replace", TWay::Action, "actEditFindReplace"},
                                         TDialogCase{"installed_levels", TWay::InstalledLevels, nullptr},
                                         TDialogCase{"crash_question", TWay::CrashQuestion, nullptr}),
                         [](const testing::TestParamInfo<TDialogCase>& tested) { return std::string(tested.param.name); });

using ChooseLevelKeysTest = MainWindowTest;

// The Enter that chooses a level is still down when the level opens with its script in the memo.
TEST_F(ChooseLevelKeysTest, TheEnterThatChoosesALevelDoesNotTypeIntoItsScript)
{
    // Builds a game folder: the meadow level moved under Worlds as Moor, and Data linked to the
    // demo game's data.
    const std::string game = folder / "Game/";
    std::filesystem::create_directories(game + "Worlds");
    std::filesystem::rename(folder / "Meadow", game + "Worlds/Moor");
    std::filesystem::create_directory_symlink(std::string(DEMO_GAME_FOLDER) + "Data", game + "Data");
    // The level chooser lists levels from this folder.
    settings.GameFolder = game;
    window->Dialogs.ShowInstalledLevels = [](TdlgInstalledLevelList& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            // Typing moor moves the list to that level; Return is pressed but not released, so the
            // level opens while the key is still down.
            QTest::keyClicks(&dialog.List(), QStringLiteral("moor"));
            QTest::keyPress(&dialog.List(), Qt::Key_Return);
        });
        return dialog.ShowModal();
    };
    ASSERT_TRUE(window->OpenInstalledLevel(QStringLiteral("Open level:")));
    ASSERT_NE(window->CurrentLevel(), nullptr);
    // The opened level is the one moved under Worlds.
    EXPECT_EQ(window->CurrentLevel()->FileName(), game + "Worlds/Moor/Map.bin");
    auto& memo = Find<QPlainTextEdit>("mPallowenScriptSmall");
    memo.setFocus();
    const QString script = memo.toPlainText();
    // The held Return, sent on to the memo, must not add a line to the script or mark the level
    // modified.
    RepeatAndRelease(memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText(), script);
    EXPECT_FALSE(window->CurrentLevel()->Modified);
    EXPECT_EQ(window->UndoStack()->count(), 0);
}

// How a dialog ends after the key: still shown, accepted or rejected.
enum class TOutcome { StaysOpen, Accepted, Rejected };

// A key typed in a dialog with the focus on one of its controls: where the control takes typed
// letters the letter is its own, elsewhere it is a button's letter; with Alt it always is.
struct TMnemonicCase {
    const char* action;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TOutcome outcome;
    // Names each case by its action, its focused control and its key sequence, such as Alt+L.
    friend void PrintTo(const TMnemonicCase& c, std::ostream* out)
    {
        *out << c.action << " " << c.focus << " " << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
};

class DialogMnemonicTest : public MainWindowTest, public testing::WithParamInterface<TMnemonicCase> {};

TEST_P(DialogMnemonicTest, ALetterAloneIsTheFocusedControlsWhenItTakesTypedLetters)
{
    const TMnemonicCase& c = GetParam();
    Open(meadow);
    bool visible = true;
    // -1 stands for a result not yet read.
    int result = -1;
    driveDialog = [&](QDialog& dialog) {
        QWidget& control = Child<QWidget>(dialog, c.focus);
        control.setFocus();
        QTest::keyClick(&control, c.key, c.modifiers);
        // Visibility and result are read right after the key and before reject, which closes the
        // dialog so the trigger call can return.
        visible = dialog.isVisible();
        result = dialog.result();
        // Rejecting closes any dialog the key left open.
        dialog.reject();
    };
    Find<QAction>(c.action).trigger();
    EXPECT_EQ(visible, c.outcome == TOutcome::StaysOpen);
    // The result is checked only when the key itself closed the dialog.
    if (c.outcome != TOutcome::StaysOpen) {
        EXPECT_EQ(result, c.outcome == TOutcome::Accepted ? QDialog::Accepted : QDialog::Rejected);
    }
    ASSERT_TRUE(errors.Messages.empty()) << errors.Messages.front();
    // "&Change" on an empty selection would have warned.
    EXPECT_TRUE(messages.empty());
    // Only an accepted case edits, so the undo count is 1 for Accepted and 0 otherwise.
    EXPECT_EQ(window->UndoStack()->count(), c.outcome == TOutcome::Accepted ? 1 : 0) << "only OK of the duplicate dialog edits";
}

// Marks a key pressed with no modifier in the table below.
constexpr Qt::KeyboardModifiers Alone = Qt::NoModifier;

// Each dialog pairs controls that take typed letters, where the key stays open, with controls that
// do not or with Alt, where the dialog closes; in the change-params dialog L stays in the eSetTo
// field, but rejects on the rbAdd radio button and with Alt on the list.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogMnemonicTest,
    testing::Values(TMnemonicCase{"pmiChangeParams", "lbParam", Qt::Key_C, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"pmiChangeParams", "cbCopyFrom", Qt::Key_C, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"pmiChangeParams", "eSetTo", Qt::Key_L, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"pmiChangeParams", "rbAdd", Qt::Key_L, Alone, TOutcome::Rejected},
                    TMnemonicCase{"pmiChangeParams", "lbParam", Qt::Key_L, Qt::AltModifier, TOutcome::Rejected},
                    TMnemonicCase{"pmiDuplicate", "eOffsetX", Qt::Key_O, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"pmiDuplicate", "chbSelectionOnly", Qt::Key_O, Alone, TOutcome::Accepted},
                    TMnemonicCase{"pmiDuplicate", "eOffsetY", Qt::Key_O, Qt::AltModifier, TOutcome::Accepted},
                    TMnemonicCase{"pmiDuplicate", "chbModOutWarps", Qt::Key_C, Alone, TOutcome::Rejected},
                    TMnemonicCase{"actEditMoveRooms", "eOffsetX", Qt::Key_C, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"actEditMoveRooms", "eOffsetY", Qt::Key_C, Qt::AltModifier, TOutcome::Rejected},
                    TMnemonicCase{"actViewSettings", "seAutosaveSeconds", Qt::Key_O, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"actViewSettings", "eHomePage", Qt::Key_C, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"actViewSettings", "chbAllowWebVersionCheck", Qt::Key_C, Alone, TOutcome::Rejected},
                    TMnemonicCase{"actViewSettings", "ePWDir", Qt::Key_C, Qt::AltModifier, TOutcome::Rejected},
                    TMnemonicCase{"actFileNew", "eFolder", Qt::Key_B, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"actFileLevelProperties", "eName", Qt::Key_A, Alone, TOutcome::StaysOpen},
                    TMnemonicCase{"actFileExportWorldPicture", "eFile", Qt::Key_B, Alone, TOutcome::StaysOpen}));

}  // namespace
}  // namespace rw::test
