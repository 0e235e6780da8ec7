// Test-play of the Windows stand-in game through Wine, as a user of the Windows game has it.

#include <QProcess>
#include <algorithm>
#include <filesystem>

#include "tests/windows/test_play_fixture.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Wine keeps its state in a prefix of the build folder's own, never in the home folder. Its
// first start makes the prefix, which takes a while, so that is done once for all runs.
class WineTestPlay : public TestPlayTest {
protected:
    WineTestPlay() : TestPlayTest(WINDOWS_STAND_IN) {}

    static void SetUpTestSuite()
    {
        qputenv("WINEPREFIX", WINE_PREFIX);
        qputenv("WINEDEBUG", "-all");
        if (!fs::exists(WINE_PREFIX "/system.reg")) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("wineboot"), {QStringLiteral("-i")}), 0);
        }
    }
    // Wine's server stays a while after its last program and would hold the test's output open.
    static void TearDownTestSuite() { QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")}); }

    void TestPlay()
    {
        Action("actToolsTestLevel").trigger();
        ClickRoom(Qt::LeftButton, 12, 5);
    }
};

TEST_F(WineTestPlay, TheWindowsGameSeesTheTestArgumentItsGameFolderAndTheTestSave)
{
    ASSERT_EQ(settings.GameLauncher, "wine");
    Open(CopyOfMeadow("My Level"));
    TestPlay();
    ASSERT_TRUE(WaitFor([this] { return !Runs().empty(); }, 60));
    const std::string save = ReadFile(game + "saves/TestLevel.temp");
    EXPECT_NE(save.find("X Pos=12\r\nY Pos=5\r\n[World]\r\nWorld Folder=My Level\r\n"), std::string::npos) << save;
    // Wine shows the system's root as drive Z:.
    std::string seen = "Z:" + fs::canonical(game).string();
    std::replace(seen.begin(), seen.end(), '/', '\\');
    EXPECT_EQ(Runs(), "working folder: " + seen + "; arguments: -Mode=Test\ntest save, " + std::to_string(save.size()) +
                          " bytes:\n" + save + "\n");
    QTest::qWait(500);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WineTestPlay, AGameWineCannotStartIsReportedOnce)
{
    WriteFile(game + "Pallowen.exe", "MZ\x90 no program");
    Open(meadow);
    TestPlay();
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }, 60));
    const std::string message = messages[0].toStdString();
    const std::string start = "The game \"" + game + "Pallowen.exe\" did not start: its launcher \"wine\" ended with exit code ";
    EXPECT_TRUE(message.starts_with(start) && message.ends_with(" at once.")) << message;
    QTest::qWait(500);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Runs(), "");
}

}  // namespace
}  // namespace rw::test
