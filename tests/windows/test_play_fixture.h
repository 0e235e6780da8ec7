#pragma once

#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/files.h"
#include "tests/windows/main_window_fixture.h"

namespace rw::test {

// Waits for what a started process or the log's hand-over does outside the call.
inline bool WaitFor(const std::function<bool()>& done, int seconds = 10)
{
    for (int k = 0; k < seconds * 20 && !done(); ++k)
        QTest::qWait(50);
    return done();
}

// A game folder of its own, with the demo's pictures, a copy of `gameProgram` as its game and a
// save folder spelt otherwise than the game spells it, where the stand-in game keeps its log.
class TestPlayTest : public MainWindowTest {
protected:
    explicit TestPlayTest(const std::string& gameProgram = std::string(DEMO_GAME_FOLDER) + "Pallowen.exe")
    {
        namespace fs = std::filesystem;
        fs::create_directory(game);
        fs::create_directory_symlink(std::string(DEMO_GAME_FOLDER) + "Data", game + "Data");
        fs::copy_file(gameProgram, game + "Pallowen.exe");
        fs::create_directory(game + "saves");
        settings.GameFolder = game;
    }

    void ClickStrip(int power) { QTest::mouseClick(&Find("imgPowerups"), Qt::LeftButton, {}, {24 * power + 5, 12}); }
    std::string Runs() const { return FileExists(RunsLog()) ? ReadFile(RunsLog()) : std::string(); }
    std::string RunsLog() const { return game + "saves/stand-in-runs.log"; }
    QString LogText() const { return Find<QPlainTextEdit>("mLog").toPlainText(); }

    const std::string game = folder / "Game/";
};

}  // namespace rw::test
