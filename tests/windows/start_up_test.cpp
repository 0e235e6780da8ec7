/*
 * Tests StartUp, which runs before the main window is shown. Depending on the settings it asks for
 * the game program when no folder is set, offers the installed levels, or falls back to the
 * ordinary open dialog after a message. StartUpTest replaces the window's three dialog hooks with
 * counters and canned answers. The installed-level hook queues key presses on a zero-delay timer
 * and records the dialog's caption whenever its result is not negative.
 */
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "windows/installed_level_list.h"
#include "windows/start_up.h"

namespace rw::test {
namespace {

const QString NoGameFolder = QStringLiteral(
    "PW folder not found. Please use View->Settings to set PW folder.\n\nNormal file open will commence now.");
const QString NoLevels = QStringLiteral("There are no levels installed in the PW folder. Please use View->Settings to "
                                        "check and set PW folder.\n\nNormal file open will commence now.");

// Presses keys in the installed-level dialog once it is shown.
enum class TChoice { FirstRow, Cancel };

class StartUpTest : public MainWindowTest {
protected:
    StartUpTest()
    {
        // Hidden first, so a test can check that StartUp shows the window.
        window->hide();
        window->Dialogs.ChooseGameExecutable = [this](QWidget&) {
            ++gameQuestions;
            return exeAnswer;
        };
        window->Dialogs.ChooseOpenFile = [this](QWidget&, const std::string&) {
            ++openDialogs;
            return openAnswer;
        };
        window->Dialogs.ShowInstalledLevels = [this](TdlgInstalledLevelList& dialog) {
            // A zero-delay timer fires only once ShowModal's event loop runs, so the keys reach
            // the open dialog.
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                if (choice == TChoice::Cancel) {
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    return;
                }
                // Down then Return chooses the first row.
                QTest::keyClick(&dialog.List(), Qt::Key_Down);
                QTest::keyClick(&dialog, Qt::Key_Return);
            });
            const int result = dialog.ShowModal();
            // Both the chosen row and Escape give a non-negative result here, so every shown list
            // adds its caption.
            if (result >= 0)
                captions.push_back(dialog.windowTitle());
            return result;
        };
    }

    // A game folder whose Worlds folder holds the copy of Meadow, alone.
    std::string GameWithMeadow()
    {
        // The fixture's Meadow copy is moved into Worlds, Data is linked to the demo's, and an
        // empty file carries the game program's name.
        const std::string game = folder / "Game/";
        std::filesystem::create_directories(game + "Worlds");
        std::filesystem::rename(folder / "Meadow", game + "Worlds/Meadow");
        std::filesystem::create_directory_symlink(std::string(DEMO_GAME_FOLDER) + "Data", game + "Data");
        test::WriteFile(game + "Pallowen.exe", "");
        return game;
    }

    std::string exeAnswer;
    TChoice choice = TChoice::FirstRow;
    int gameQuestions = 0;
    int openDialogs = 0;
    std::vector<QString> captions;
};

TEST_F(StartUpTest, WithoutGameFolderTheExecutableIsAskedForAndTheChosenLevelOpens)
{
    settings.GameFolder.clear();
    const std::string game = GameWithMeadow();
    exeAnswer = game + "Pallowen.exe";
    // An empty level argument sends StartUp to the installed-level list.
    EXPECT_TRUE(StartUp(*window, settings, log, {}));
    EXPECT_EQ(gameQuestions, 1);
    EXPECT_EQ(settings.GameFolder, game);
    TSettings written(settings.FilePath(), [](const std::string&) {});
    written.Load();
    EXPECT_EQ(written.GameFolder, game) << "on disk before anything else can go wrong";
    EXPECT_EQ(captions, std::vector<QString>{QStringLiteral("Open level:")});
    ASSERT_NE(window->CurrentLevel(), nullptr);
    EXPECT_EQ(window->CurrentLevel()->FileName(), game + "Worlds/Meadow/Map.bin");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartUpTest, WithoutLevelsTheOrdinaryOpenFollowsItsMessage)
{
    struct TCase {
        const char* Name;
        std::string GameFolder;
        QString Message;
    };
    std::filesystem::create_directories(folder / "NoWorlds");
    std::filesystem::create_directories(folder / "EmptyWorlds/Worlds/OnlyMap");
    test::WriteFile(folder / "EmptyWorlds/Worlds/OnlyMap/Map.bin", "");
    // None of these rows reaches a level list. They are: an empty folder with the program question
    // unanswered (exeAnswer stays empty), a missing folder, a folder without Worlds, and one whose
    // only level folder holds an empty Map.bin.
    const TCase cases[] = {
        {"exe question cancelled", "", NoGameFolder},
        {"missing folder", folder / "Absent/", NoGameFolder},
        {"no Worlds folder", folder / "NoWorlds/", NoLevels},
        {"no level in Worlds", folder / "EmptyWorlds/", NoLevels},
    };
    for (const TCase& test : cases) {
        settings.GameFolder = test.GameFolder;
        // Messages and counters are reset per row; captions never fill here, so they are not
        // reset.
        messages.clear();
        openDialogs = 0;
        EXPECT_TRUE(StartUp(*window, settings, log, {})) << test.Name;
        EXPECT_EQ(messages, std::vector<QString>{test.Message}) << test.Name;
        EXPECT_EQ(openDialogs, 1) << test.Name;
        EXPECT_TRUE(captions.empty()) << test.Name;
    }
}

TEST_F(StartUpTest, CancelEndsTheProgramAndALevelGivenSkipsTheDialog)
{
    settings.GameFolder = GameWithMeadow();
    choice = TChoice::Cancel;
    // Cancelling the level list makes StartUp return false, and no level opens.
    EXPECT_FALSE(StartUp(*window, settings, log, {}));
    EXPECT_EQ(window->CurrentLevel(), nullptr);
    EXPECT_EQ(captions.size(), 1u);

    const std::string other = CopyOfMeadow("Other");
    // Given a level folder, StartUp opens it directly and shows no list.
    EXPECT_TRUE(StartUp(*window, settings, log, folder / "Other"));
    EXPECT_EQ(captions.size(), 1u);
    ASSERT_NE(window->CurrentLevel(), nullptr);
    EXPECT_EQ(window->CurrentLevel()->FileName(), other);
    // The folder was already set, so the program is never asked for.
    EXPECT_EQ(gameQuestions, 0);
}

TEST_F(StartUpTest, OpenInstalledLevelKeepsItsOwnCaption)
{
    settings.GameFolder = GameWithMeadow();
    // The menu command goes through the same hook but shows its own caption.
    Action("actFileOpenInstalled").trigger();
    EXPECT_EQ(captions, std::vector<QString>{QStringLiteral("Installed Levels:")});
    ASSERT_NE(window->CurrentLevel(), nullptr);
    EXPECT_EQ(window->CurrentLevel()->FileName(), settings.GameFolder + "Worlds/Meadow/Map.bin");
}

}  // namespace
}  // namespace rw::test
