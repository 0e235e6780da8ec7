#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>
#include <filesystem>
#include <functional>

#include "app/files.h"
#include "editing/level_document.h"
#include "level/level.h"
#include "level/test_save.h"
#include "tests/windows/main_window_fixture.h"
#include "views/vg_circle.h"
#include "windows/game_start.h"
#include "windows/image_view.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Waits for what a started process or the log's hand-over does outside the call.
bool WaitFor(const std::function<bool()>& done)
{
    for (int k = 0; k < 200 && !done(); ++k)
        QTest::qWait(50);
    return done();
}

// A game folder of its own, with the demo's pictures, its stand-in game and a save folder
// spelt otherwise than the game spells it.
class TestPlayTest : public MainWindowTest {
protected:
    TestPlayTest()
    {
        fs::create_directory(game);
        fs::create_directory_symlink(std::string(DEMO_GAME_FOLDER) + "Data", game + "Data");
        fs::copy_file(std::string(DEMO_GAME_FOLDER) + "Pallowen.exe", game + "Pallowen.exe");
        fs::create_directory(game + "saves");
        settings.GameFolder = game;
    }

    void ClickStrip(int power) { QTest::mouseClick(&Find("imgPowerups"), Qt::LeftButton, {}, {24 * power + 5, 12}); }
    std::string Runs() const { return FileExists(RunsLog()) ? ReadFile(RunsLog()) : std::string(); }
    std::string RunsLog() const { return game + "Saves/stand-in-runs.log"; }
    QString LogText() const { return Find<QPlainTextEdit>("mLog").toPlainText(); }

    const std::string game = folder / "Game/";
};

TEST_F(TestPlayTest, ThePickingModesShowThePowerupStripUntilTheNextPressOnTheRoomView)
{
    Open(meadow);
    const auto shown = [this] {
        return std::vector<bool>{Find("tvMainA").isVisible(), Find("tvMainB").isVisible(), Find("lTilesetA").isVisible(),
                                 Find("lTilesetB").isVisible(), Find("imgPowerups").isVisible(),
                                 Find("lPowerupSelect").isVisible()};
    };
    const std::vector<bool> editing{true, true, true, true, false, false};
    const std::vector<bool> picking{false, false, false, false, true, true};
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_EQ(shown(), editing);
    Action("actToolsSetStartPos").trigger();
    EXPECT_EQ(window->Mode(), TToolMode::SetStart);
    EXPECT_EQ(shown(), picking);
    Action("actToolsTestLevel").trigger();
    EXPECT_EQ(window->Mode(), TToolMode::TestPlay) << "the other command switches the mode";
    EXPECT_EQ(shown(), picking);

    // A press on the left neighbour strip ends the mode and does nothing else.
    QTest::mouseClick(&Find("rvMain"), Qt::LeftButton, {}, {13, CellPoint(0, 3).y()});
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_EQ(shown(), editing);
    EXPECT_EQ(window->UndoStack()->count(), 0);
    EXPECT_FALSE(FileExists(game + "saves/TestLevel.temp"));

    Action("actToolsSetStartPos").trigger();
    ClickRoom(Qt::LeftButton, 4, 6, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentLevel()->StartXPos, 4) << "with Ctrl held the press picks, it does not fill";
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
}

TEST_F(TestPlayTest, ThePowerupStripTurnsPowersOnAndOffAndShowsThem)
{
    const QImage none = Find<TImageView>("imgPowerups").Picture;
    EXPECT_EQ(none.size(), QSize(288, 24));
    ClickStrip(3);
    ClickStrip(11);
    std::array<bool, PowerCount> expected{};
    expected[3] = expected[11] = true;
    EXPECT_EQ(window->PowerSelection(), expected);
    const QImage two = Find<TImageView>("imgPowerups").Picture;
    EXPECT_EQ(two.copy(0, 0, 72, 24), none.copy(0, 0, 72, 24));
    EXPECT_NE(two.copy(72, 0, 24, 24), none.copy(72, 0, 24, 24));
    EXPECT_EQ(two.pixel(72, 0), qRgb(255, 127, 0)) << "the pictures leave the corner of a chosen cell orange";
    ClickStrip(3);
    ClickStrip(11);
    EXPECT_EQ(Find<TImageView>("imgPowerups").Picture, none);
}

TEST_F(TestPlayTest, PickingTheStartIsOneUndoStepThatTakesTheChosenPowersAndMovesTheMarker)
{
    Open(meadow);
    const TPWLevel& level = *window->CurrentLevel();
    const TVGCircle& marker = *window->StartMarker();
    EXPECT_EQ(marker.Room, level.RoomAt(1000, 1000));
    EXPECT_EQ(QPoint(marker.X, marker.Y), CellPoint(3, 7));
    EXPECT_EQ(marker.Radius, 12);
    EXPECT_EQ(marker.Color, RgbColor(0, 255, 255));
    const std::array<bool, PowerCount> before = level.Powers;

    window->GoToRoom(1002, 1000);
    ClickStrip(0);
    ClickStrip(3);
    Action("actToolsSetStartPos").trigger();
    ClickRoom(Qt::LeftButton, 12, 5);
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_EQ((std::array{level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos}), (std::array{1002, 1000, 12, 5}));
    EXPECT_EQ(level.Powers, window->PowerSelection());
    EXPECT_TRUE(level.Modified);
    EXPECT_EQ(marker.Room, level.RoomAt(1002, 1000));
    EXPECT_EQ(QPoint(marker.X, marker.Y), CellPoint(12, 5));
    EXPECT_EQ(window->UndoStack()->undoText(), QStringLiteral("Set Start Position"));

    window->UndoStack()->undo();
    EXPECT_EQ((std::array{level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos}), (std::array{1000, 1000, 3, 7}));
    EXPECT_EQ(level.Powers, before);
    EXPECT_EQ(marker.Room, level.RoomAt(1000, 1000));
    EXPECT_EQ(QPoint(marker.X, marker.Y), CellPoint(3, 7));
    EXPECT_FALSE(level.Modified);
}

TEST_F(TestPlayTest, TestPlaySavesTheLevelRewritesTheTestSaveAndStartsTheGameInTheGameFolder)
{
    const std::string mine = CopyOfMeadow("My Level");
    Open(mine);
    window->GoToRoom(1002, 1000);
    ClickStrip(0);
    ClickStrip(3);
    Action("actToolsSetStartPos").trigger();
    ClickRoom(Qt::LeftButton, 1, 1);
    const TStartPosition start{1002, 1000, 1, 1, window->PowerSelection()};
    WriteFile(game + "saves/TestLevel.temp", std::string(2000, 'x') + "\r\n");

    Action("actToolsTestLevel").trigger();
    ClickRoom(Qt::LeftButton, 12, 5);
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_FALSE(window->CurrentLevel()->Modified) << "the level is saved first";
    EXPECT_NE(Files(mine)[2].find("X Pos=1\r\nY Pos=1\r\n"), std::string::npos);
    EXPECT_EQ(ReadFile(game + "saves/TestLevel.temp"),
              "[Positions]\r\nX Map=1002\r\nY Map=1000\r\nX Pos=12\r\nY Pos=5\r\n[World]\r\nWorld Folder=My Level\r\n"
              "[Powers]\r\nPower0=1\r\nPower1=0\r\nPower2=0\r\nPower3=1\r\nPower4=0\r\nPower5=0\r\nPower6=0\r\n"
              "Power7=0\r\nPower8=0\r\nPower9=0\r\nPower10=0\r\nPower11=0\r\n");
    const TPWLevel& level = *window->CurrentLevel();
    EXPECT_EQ((TStartPosition{level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos, level.Powers}), start)
        << "a test-play keeps the start";
    ASSERT_TRUE(WaitFor([this] { return !Runs().empty(); }));
    EXPECT_EQ(Runs(), "working folder: " + fs::canonical(game).string() + "; arguments: -Mode=Test\n");
    EXPECT_TRUE(messages.empty());
}

TEST(TestSaveLines, NegativeMapPositionsAndNoPowers)
{
    const TStringList lines = TestSaveLines({{-3, 1001}, 0, 9, "W", {}});
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], "X Map=-3");
    for (std::size_t k = 8; k < 20; ++k)
        EXPECT_EQ(lines[k].back(), '0') << lines[k];
}

TEST_F(TestPlayTest, WithoutASaveFolderTheMessageNamesTheFileAndTheGameIsNotStarted)
{
    fs::remove(game + "saves");
    Open(meadow);
    Action("actToolsTestLevel").trigger();
    ClickRoom(Qt::LeftButton, 2, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromStdString("Cannot open file \"" + game +
                                                  "Saves/TestLevel.temp\" for writing. Check for folder existence and "
                                                  "permissions, then retry."));
    QTest::qWait(200);
    EXPECT_EQ(Runs(), "");
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
}

TEST_F(TestPlayTest, AGameThatCannotBeStartedIsReportedAndLogged)
{
    fs::remove(game + "Pallowen.exe");
    Open(meadow);
    Action("actToolsTestLevel").trigger();
    ClickRoom(Qt::LeftButton, 2, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromStdString("The game \"" + game + "Pallowen.exe\" was not found."));
    EXPECT_TRUE(FileExists(game + "saves/TestLevel.temp"));
    EXPECT_TRUE(WaitFor([this] { return LogText().contains(messages[0]); }));
}

TEST_F(TestPlayTest, AWindowsGameGoesThroughItsLauncherAndAFileThatIsNoProgramIsRefused)
{
    fs::remove(game + "Pallowen.exe");
    WriteFile(game + "PALLOWEN.EXE", "MZ\x90");
    const std::string launcher = folder / "launcher/";
    fs::create_directory(launcher);
    fs::copy_file(std::string(DEMO_GAME_FOLDER) + "Pallowen.exe", launcher + "run");
    EXPECT_EQ(StartTestPlay(game, launcher + "run"), "");
    const std::string runs = launcher + "Saves/stand-in-runs.log";
    ASSERT_TRUE(WaitFor([&] { return FileExists(runs); }));
    EXPECT_EQ(ReadFile(runs), "working folder: " + fs::canonical(game).string() + "; arguments: " + game + "PALLOWEN.EXE -Mode=Test\n");

    EXPECT_EQ(StartTestPlay(game, "no-such-launcher-here"),
              "The game \"" + game + "PALLOWEN.EXE\" is a Windows program and its launcher \"no-such-launcher-here\" was not found.");
    WriteFile(game + "PALLOWEN.EXE", "#!/bin/sh\n");
    EXPECT_EQ(StartTestPlay(game, launcher + "run"), "The game \"" + game + "PALLOWEN.EXE\" is not a program this system can run.");
}

}  // namespace
}  // namespace rw::test
