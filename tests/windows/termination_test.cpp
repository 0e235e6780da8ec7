#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "app/log.h"
#include "app/settings.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "level/recovery_copies.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"
#include "windows/start_up.h"
#include "windows/termination.h"

namespace rw::test {
namespace {

// A request to end that comes while a dialog waits for the user, as at a logout. The dialogs
// are the program's own; the signal is raised once one of them is open.
class TerminationTest : public testing::Test {
protected:
    TerminationTest()
    {
        // The child must write into this test's folder: forked, not started afresh.
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    // A copy of the demo level with unsaved work kept for it, newer than its files.
    std::string LevelWithRecoveryCopy()
    {
        const std::string levelFolder = folder / "Meadow/";
        std::filesystem::copy(std::string(DEMO_GAME_FOLDER) + "Worlds/Meadow", levelFolder, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(levelFolder))
            std::filesystem::last_write_time(entry.path(), std::filesystem::last_write_time(entry.path()) - std::chrono::hours(1));
        TPWLevel level(nullptr, DEMO_GAME_FOLDER);
        level.LoadFromFile(levelFolder + "Map.bin");
        TRecoveryCopies copies(recovery, nullptr);
        copies.Write(level.Image(), levelFolder);
        copies.Finish();
        return copies.CopyFolder(levelFolder);
    }

    // What the program does from creating its main window on, until it ends.
    void RunAndAskToEnd(const std::string& gameFolder, const std::string& level, int signal) const
    {
        TSettings settings(folder / "Roomwright.ini", [](const std::string&) {});
        settings.GameFolder = gameFolder;
        TPWLog log(LogInfo);
        TPWObjectCollection objects;
        TfrmMain window(settings, log, objects);
        window.KeepRecoveryCopies(recovery);
        EndOnTermination(window, settings, log);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll, signal] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                std::cerr << "asked to end in " << dialog->metaObject()->className() << " "
                          << dialog->windowTitle().toStdString() << std::endl;
                poll.stop();
                ::raise(signal);
            }
        });
        poll.start(10);
        StartUp(window, settings, log, level);
    }

    TTempFolder folder;
    const std::string recovery = folder / "state/recovery/";
};

TEST_F(TerminationTest, AskedToEndInsideADialogTheProgramEndsAndKeepsItsWork)
{
    struct TCase {
        const char* Name;
        int Signal;
        std::string GameFolder;
        bool WithRecoveryCopy;
        const char* Dialog;
    };
    const TCase cases[] = {
        {"game folder question", SIGTERM, "", false, "QFileDialog Where is your Pallowen exe:"},
        {"installed-level choice", SIGHUP, DEMO_GAME_FOLDER, false, "Open level:"},
        {"recovery question", SIGINT, DEMO_GAME_FOLDER, true, "QMessageBox Roomwright"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        const std::string copy = test.WithRecoveryCopy ? LevelWithRecoveryCopy() : std::string();
        const std::string level = test.WithRecoveryCopy ? folder / "Meadow" : std::string();
        // Threads of the pool do not live on in the child, which would wait for them forever.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EXIT(RunAndAskToEnd(test.GameFolder, level, test.Signal), testing::ExitedWithCode(0), test.Dialog);
        EXPECT_TRUE(std::filesystem::exists(folder / "Roomwright.ini"));
        if (test.WithRecoveryCopy) {
            EXPECT_TRUE(std::filesystem::exists(copy + "Level.txt"));
        }
    }
}

}  // namespace
}  // namespace rw::test
