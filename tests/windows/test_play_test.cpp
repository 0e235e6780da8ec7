/*
 * Tests the start-position picking and test-play commands of the main window, using TestPlayTest's
 * private game folder. The first tests follow the mode switch, the powerup strip and the start
 * marker through the undo stack. The test-play tests check that the level is saved, the test save
 * is rewritten, and the game is launched in the game folder, either directly or through the
 * launcher for a Windows program. They also check that failures become messages and log entries.
 * The copied game program writes each run's working folder, arguments and test save to a log under
 * saves, which the tests compare.
 */
#include <QUndoStack>
#include <filesystem>

#include "app/files.h"
#include "editing/level_document.h"
#include "level/level.h"
#include "level/test_save.h"
#include "tests/windows/test_play_fixture.h"
#include "views/vg_circle.h"
#include "windows/game_start.h"
#include "windows/image_view.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

TEST_F(TestPlayTest, ThePickingModesShowThePowerupStripUntilTheNextPressOnTheRoomView)
{
    Open(meadow);
    // In order: the two tile views, their two labels, then the strip and its label.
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
    // Test play triggered while picking the start switches straight to the other picking mode.
    EXPECT_EQ(window->Mode(), TToolMode::TestPlay) << "the other command switches the mode";
    EXPECT_EQ(shown(), picking);

    // A press on the left neighbour strip ends the mode and does nothing else.
    QTest::mouseClick(&Find("rvMain"), Qt::LeftButton, {}, {13, CellPoint(0, 3).y()});
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_EQ(shown(), editing);
    // No undo step and no test save show that the press did nothing besides ending the mode.
    EXPECT_EQ(window->UndoStack()->count(), 0);
    EXPECT_FALSE(FileExists(game + "saves/TestLevel.temp"));

    Action("actToolsSetStartPos").trigger();
    ClickRoom(Qt::LeftButton, 4, 6, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentLevel()->StartXPos, 4) << "with Ctrl held the press picks, it does not fill";
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
}

TEST_F(TestPlayTest, ThePowerupStripTurnsPowersOnAndOffAndShowsThem)
{
    // Twelve cells of 24 pixels make the 288-wide strip; ClickStrip(p) clicks at x = 24 p + 5,
    // inside cell p.
    const QImage none = Find<TImageView>("imgPowerups").Picture;
    EXPECT_EQ(none.size(), QSize(288, 24));
    ClickStrip(3);
    ClickStrip(11);
    std::array<bool, PowerCount> expected{};
    expected[3] = expected[11] = true;
    EXPECT_EQ(window->PowerSelection(), expected);
    const QImage two = Find<TImageView>("imgPowerups").Picture;
    // Power 3's cell starts at x = 72; cells 0 to 2 before it stay unchanged.
    EXPECT_EQ(two.copy(0, 0, 72, 24), none.copy(0, 0, 72, 24));
    EXPECT_NE(two.copy(72, 0, 24, 24), none.copy(72, 0, 24, 24));
    EXPECT_EQ(two.pixel(72, 0), qRgb(255, 127, 0)) << "the pictures leave the corner of a chosen cell orange";
    // A second click turns each power off again, restoring the first picture.
    ClickStrip(3);
    ClickStrip(11);
    EXPECT_EQ(Find<TImageView>("imgPowerups").Picture, none);
}

TEST_F(TestPlayTest, PickingTheStartIsOneUndoStepThatTakesTheChosenPowersAndMovesTheMarker)
{
    Open(meadow);
    const TPWLevel& level = *window->CurrentLevel();
    const TVGCircle& marker = *window->StartMarker();
    // The marker starts on the level's stored start: room (1000, 1000), cell (3, 7).
    EXPECT_EQ(marker.Room, level.RoomAt(1000, 1000));
    EXPECT_EQ(QPoint(marker.X, marker.Y), CellPoint(3, 7));
    EXPECT_EQ(marker.Radius, 12);
    EXPECT_EQ(marker.Color, RgbColor(0, 255, 255));
    const std::array<bool, PowerCount> before = level.Powers;

    // Powers 0 and 3 are chosen before the pick, so the pick takes them along.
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

    // One undo restores the position, the powers, the marker and the unmodified flag, so all of
    // them were one step.
    window->UndoStack()->undo();
    EXPECT_EQ((std::array{level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos}), (std::array{1000, 1000, 3, 7}));
    EXPECT_EQ(level.Powers, before);
    EXPECT_EQ(marker.Room, level.RoomAt(1000, 1000));
    EXPECT_EQ(QPoint(marker.X, marker.Y), CellPoint(3, 7));
    EXPECT_FALSE(level.Modified);
}

TEST_F(TestPlayTest, TestPlaySavesTheLevelRewritesTheTestSaveAndStartsTheGameInTheGameFolder)
{
    // The level folder's name contains a space and must appear unchanged as World Folder in the
    // save.
    const std::string mine = CopyOfMeadow("My Level");
    Open(mine);
    window->GoToRoom(1002, 1000);
    ClickStrip(0);
    ClickStrip(3);
    Action("actToolsSetStartPos").trigger();
    ClickRoom(Qt::LeftButton, 1, 1);
    // The level's start before test play; the test-play pick must leave it alone.
    const TStartPosition start{1002, 1000, 1, 1, window->PowerSelection()};
    // A longer old save is written first, so the test sees it fully replaced and not partly
    // overwritten.
    WriteFile(game + "saves/TestLevel.temp", std::string(2000, 'x') + "\r\n");

    Action("actToolsTestLevel").trigger();
    // This pick supplies the save's position (12, 5), not the level's start.
    ClickRoom(Qt::LeftButton, 12, 5);
    EXPECT_EQ(window->Mode(), TToolMode::Edit);
    EXPECT_FALSE(window->CurrentLevel()->Modified) << "the level is saved first";
    // The level's saved files hold the start picked earlier, (1, 1).
    EXPECT_NE(Files(mine)[2].find("X Pos=1\r\nY Pos=1\r\n"), std::string::npos);
    // Powers 0 and 3, chosen before the start pick, are the lines set to 1.
    EXPECT_EQ(ReadFile(game + "saves/TestLevel.temp"),
              "[Positions]\r\nX Map=1002\r\nY Map=1000\r\nX Pos=12\r\nY Pos=5\r\n[World]\r\nWorld Folder=My Level\r\n"
              "[Powers]\r\nPower0=1\r\nPower1=0\r\nPower2=0\r\nPower3=1\r\nPower4=0\r\nPower5=0\r\nPower6=0\r\n"
              "Power7=0\r\nPower8=0\r\nPower9=0\r\nPower10=0\r\nPower11=0\r\n");
    const TPWLevel& level = *window->CurrentLevel();
    EXPECT_EQ((TStartPosition{level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos, level.Powers}), start)
        << "a test-play keeps the start";
    // The game runs apart from the call, so the test polls until its log appears.
    ASSERT_TRUE(WaitFor([this] { return !Runs().empty(); }));
    const std::string save = ReadFile(game + "saves/TestLevel.temp");
    // The game ran in the game folder with -Mode=Test and read the whole test save.
    EXPECT_EQ(Runs(), "working folder: " + fs::canonical(game).string() + "; arguments: -Mode=Test\ntest save, " +
                          std::to_string(save.size()) + " bytes:\n" + save + "\n");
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
    // Without the save folder the test save cannot be written, and nothing is launched.
    fs::remove(game + "saves");
    Open(meadow);
    Action("actToolsTestLevel").trigger();
    ClickRoom(Qt::LeftButton, 2, 2);
    ASSERT_EQ(messages.size(), 1u);
    // The message spells the folder "Saves", while the fixture's folder is "saves".
    EXPECT_EQ(messages[0], QString::fromStdString("Cannot open file \"" + game +
                                                  "Saves/TestLevel.temp\" for writing. Check for folder existence and "
                                                  "permissions, then retry."));
    // Gives a launch, had one happened, time to write its log.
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
    // The save is written before the game program is looked for.
    EXPECT_TRUE(FileExists(game + "saves/TestLevel.temp"));
    // The log receives the message asynchronously, so the entry is waited for.
    EXPECT_TRUE(WaitFor([this] { return LogText().contains(messages[0]); }));
}

TEST_F(TestPlayTest, AWindowsGameGoesThroughItsLauncherAndAFileThatIsNoProgramIsRefused)
{
    fs::remove(game + "Pallowen.exe");
    // Its name is upper case and its content marks it as a Windows program, which must go through
    // the launcher.
    WriteFile(game + "PALLOWEN.EXE", "MZ\x90");
    const std::string launcher = folder / "launcher/";
    fs::create_directory(launcher);
    // The copied game program serves as launcher, so its log shows the arguments it received.
    fs::copy_file(std::string(DEMO_GAME_FOLDER) + "Pallowen.exe", launcher + "run");
    std::vector<std::string> later;
    const auto report = [&](const std::string& failure) { later.push_back(failure); };
    // An empty string means the game was started; later failures would go to report.
    EXPECT_EQ(StartTestPlay(game, launcher + "run", *window, report), "");
    // This log lies beside the launcher, though it ran with the game folder as working folder and
    // got the game program and -Mode=Test as arguments.
    const std::string runs = launcher + "Saves/stand-in-runs.log";
    ASSERT_TRUE(WaitFor([&] { return FileExists(runs); }));
    EXPECT_EQ(ReadFile(runs), "working folder: " + fs::canonical(game).string() + "; arguments: " + game +
                                  "PALLOWEN.EXE -Mode=Test\nno test save\n");

    EXPECT_EQ(StartTestPlay(game, "no-such-launcher-here", *window, report),
              "The game \"" + game + "PALLOWEN.EXE\" is a Windows program and its launcher \"no-such-launcher-here\" was not found.");
    // A shell script is refused as not runnable before any launch.
    WriteFile(game + "PALLOWEN.EXE", "#!/bin/sh\n");
    EXPECT_EQ(StartTestPlay(game, launcher + "run", *window, report), "The game \"" + game + "PALLOWEN.EXE\" is not a program this system can run.");
    QTest::qWait(200);
    EXPECT_TRUE(later.empty()) << "a launcher that ends well is no failure";
}

// Wine refuses a program it cannot run with an error status at once; the editor says so once.
TEST_F(TestPlayTest, ALauncherThatEndsWithAnErrorAtOnceIsReportedAndLoggedOnce)
{
    fs::remove(game + "Pallowen.exe");
    WriteFile(game + "Pallowen.exe", "MZ\x90");
    // A launcher that exits with code 53 and one that kills itself give the two wordings.
    const struct {
        const char* Script;
        const char* How;
    } cases[] = {
        {"#!/bin/sh\nexit 53\n", "ended with exit code 53"},
        {"#!/bin/sh\nkill -KILL $$\n", "crashed"},
    };
    Open(meadow);
    for (const auto& launcher : cases) {
        const std::string path = folder / "launcher";
        WriteFile(path, launcher.Script);
        // The script must be executable to run as the launcher.
        fs::permissions(path, fs::perms::owner_all);
        settings.GameLauncher = path;
        messages.clear();
        Action("actToolsTestLevel").trigger();
        ClickRoom(Qt::LeftButton, 2, 2);
        ASSERT_TRUE(WaitFor([this] { return !messages.empty(); })) << launcher.How;
        const QString expected = QString::fromStdString("The game \"" + game + "Pallowen.exe\" did not start: its launcher \"" +
                                                        path + "\" " + launcher.How + " at once.");
        EXPECT_EQ(messages[0], expected);
        EXPECT_TRUE(WaitFor([&] { return LogText().contains(expected); }));
        // The extra wait shows that the failure is not reported a second time.
        QTest::qWait(100);
        EXPECT_EQ(messages.size(), 1u);
    }
}

TEST_F(TestPlayTest, ClosingTheEditorLeavesTheGameRunning)
{
    WriteFile(game + "Pallowen.exe", "MZ\x90");
    const std::string launcher = folder / "launcher";
    // The launcher sleeps a second and then leaves a marker file, which appears only if it
    // outlives the window.
    WriteFile(launcher, "#!/bin/sh\nsleep 1\necho ran > \"$0.ran\"\n");
    fs::permissions(launcher, fs::perms::owner_all);
    settings.GameLauncher = launcher;
    Open(meadow);
    Action("actToolsTestLevel").trigger();
    ClickRoom(Qt::LeftButton, 2, 2);
    // Destroys the main window while the launcher is still sleeping.
    window.reset();
    EXPECT_TRUE(WaitFor([&] { return FileExists(launcher + ".ran"); }));
}

}  // namespace
}  // namespace rw::test
