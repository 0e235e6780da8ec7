/*
 * Tests the settings dialog and the About dialog through the main-window fixture. Each test stores
 * a callback in driveDialog, which the fixture calls with the opened dialog, and then triggers the
 * menu action that opens it. The callback reads and edits widgets by object name and closes the
 * dialog with OK or Cancel. The test then checks the settings in memory, the settings file reread
 * from disk, the log page or the URLs opened.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "tests/windows/main_window_fixture.h"
#include "views/thin_ico_button.h"

namespace rw::test {
namespace {

class SettingsDialogTest : public MainWindowTest {
protected:
    // The driver is stored before the trigger because the dialog runs and closes inside trigger();
    // the results are checked right after it returns.
    void ShowSettings(const std::function<void(QDialog&)>& drive)
    {
        driveDialog = drive;
        Action("actViewSettings").trigger();
    }
    // The Log page's last line.
    std::string LastLogLine()
    {
        // Flushing first moves lines still buffered in the log onto the page before it is read.
        log.Flush();
        const QStringList lines = Find<QPlainTextEdit>("mLog").toPlainText().split(u'\n', Qt::SkipEmptyParts);
        // An empty page gives an empty string instead of failing on back().
        return lines.empty() ? std::string() : lines.back().toStdString();
    }
};

TEST_F(SettingsDialogTest, OkStoresTheFolderWithItsSlashAndLogsIt)
{
    // Each row pairs what the user types with what OK must store. A missing trailing slash is
    // added, an existing one is not doubled, and an empty folder stays empty.
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {
        {"/games/Pallowen", "/games/Pallowen/"},
        {"/games/Pallowen/", "/games/Pallowen/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ShowSettings([&](QDialog& dialog) {
            // The field opens with the folder stored so far, which from the second row on is the
            // previous row's result.
            EXPECT_EQ(Child<QLineEdit>(dialog, "ePWDir").text().toStdString(), settings.GameFolder);
            Retype(Child<QLineEdit>(dialog, "ePWDir"), QString::fromLatin1(c.Typed));
            Click(Child<TThinIcoButton>(dialog, "tlOK"));
        });
        EXPECT_EQ(settings.GameFolder, c.Stored);
        // A second TSettings loaded from the same file shows that OK itself wrote the folder.
        TSettings written(settings.FilePath(), [](const std::string&) {});
        written.Load();
        EXPECT_EQ(written.GameFolder, c.Stored) << "written at once";
        EXPECT_NE(LastLogLine().find(std::string("Pallowen directory set to \"") + c.Stored + "\""), std::string::npos)
            << LastLogLine();
    }
}

TEST_F(SettingsDialogTest, BrowseFillsInTheFolderOfTheChosenProgramAndCancelKeepsEverything)
{
    const std::string before = settings.GameFolder;
    // The fixture's file chooser returns this program path, and Browse keeps only its folder,
    // ending in a slash.
    gameExecutableAnswer = "/opt/games/pallowen/Pallowen.exe";
    ShowSettings([](QDialog& dialog) {
        Click(Child<TThinIcoButton>(dialog, "tlBrowsePWDir"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "ePWDir").text(), "/opt/games/pallowen/");
        Retype(Child<QLineEdit>(dialog, "eVersionCheckServer"), "http://127.0.0.1:1");
        Click(Child<QCheckBox>(dialog, "chbAllowWebVersionCheck"));
        // Cancel throws away the browsed folder, the typed server and the unchecked box together.
        Click(Child<TThinIcoButton>(dialog, "tlCancel"));
    });
    EXPECT_EQ(settings.GameFolder, before);
    EXPECT_TRUE(settings.VersionCheckServer.empty());
    EXPECT_TRUE(settings.AllowWebVersionCheck);
}

TEST_F(SettingsDialogTest, TheStatisticsBoxFollowsTheVersionCheckBox)
{
    // Stored off and on: shown checked but disabled, and kept on by OK.
    settings.AllowWebVersionCheck = false;
    // With the version check off, the statistics box shows the stored choice but cannot change it,
    // and OK keeps it on.
    settings.AllowWebStats = true;
    ShowSettings([](QDialog& dialog) {
        auto& stats = Child<QCheckBox>(dialog, "chbAllowWebStats");
        EXPECT_TRUE(stats.isChecked());
        EXPECT_FALSE(stats.isEnabled());
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    });
    EXPECT_FALSE(settings.AllowWebVersionCheck);
    EXPECT_TRUE(settings.AllowWebStats);

    // Unchecking the version check unchecks statistics; checking it again leaves them unchecked.
    settings.AllowWebVersionCheck = true;
    ShowSettings([](QDialog& dialog) {
        auto& check = Child<QCheckBox>(dialog, "chbAllowWebVersionCheck");
        auto& stats = Child<QCheckBox>(dialog, "chbAllowWebStats");
        EXPECT_TRUE(stats.isEnabled());
        Click(check);
        EXPECT_FALSE(stats.isChecked());
        EXPECT_FALSE(stats.isEnabled());
        // Re-enabling the version check enables the statistics box again but does not restore its
        // tick.
        Click(check);
        EXPECT_TRUE(stats.isEnabled());
        EXPECT_FALSE(stats.isChecked());
        // The third click turns the version check off again before OK, so both settings end off.
        Click(check);
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    });
    EXPECT_FALSE(settings.AllowWebVersionCheck);
    EXPECT_FALSE(settings.AllowWebStats);
}

TEST_F(SettingsDialogTest, EditsThePortsOwnSettingsOnOkOnly)
{
    ShowSettings([](QDialog& dialog) {
        EXPECT_TRUE(Child<QLineEdit>(dialog, "eVersionCheckServer").text().isEmpty());
        EXPECT_EQ(Child<QLineEdit>(dialog, "eGameLauncher").text(), "wine");
        // The fixture's starting values: no server, "wine" as launcher, 60 seconds.
        EXPECT_EQ(Child<QSpinBox>(dialog, "seAutosaveSeconds").value(), 60);
        Retype(Child<QLineEdit>(dialog, "eVersionCheckServer"), "http://versions.example");
        Retype(Child<QLineEdit>(dialog, "eHomePage"), "http://home.example/roomwright");
        Retype(Child<QLineEdit>(dialog, "eBugReportAddress"), "http://bugs.example");
        Retype(Child<QLineEdit>(dialog, "eGameLauncher"), "wine64");
        // The zero is typed into the spin box as text and is kept by OK.
        Retype(Child<QSpinBox>(dialog, "seAutosaveSeconds"), "0");
        Click(Child<TThinIcoButton>(dialog, "tlOK"));
    });
    EXPECT_EQ(settings.VersionCheckServer, "http://versions.example");
    EXPECT_EQ(settings.HomePage, "http://home.example/roomwright");
    EXPECT_EQ(settings.BugReportAddress, "http://bugs.example");
    EXPECT_EQ(settings.GameLauncher, "wine64");
    EXPECT_EQ(settings.AutosaveSeconds, 0);
}

TEST_F(MainWindowTest, AboutOpensTheHomePageAndDisablesButtonsWithoutAddress)
{
    settings.HomePage = "http://home.example/roomwright";
    driveDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About Roomwright");
        // With no address set for them, the other two link buttons are disabled.
        EXPECT_FALSE(Child<QPushButton>(dialog, "tlGoToPW").isEnabled());
        EXPECT_FALSE(Child<QPushButton>(dialog, "tlGoToSF").isEnabled());
        auto& home = Child<QPushButton>(dialog, "tlGoToRoomwright");
        EXPECT_EQ(home.text(), "Go to Roomwright homepage");
        // A real mouse click must make the fixture's URL opener receive the home page exactly
        // once.
        QTest::mouseClick(&home, Qt::LeftButton);
        dialog.reject();
    };
    Action("actHelpAbout").trigger();
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], QUrl("http://home.example/roomwright"));

    // With the home page cleared, its button is disabled as well; the second run checks only that.
    settings.HomePage.clear();
    driveDialog = [](QDialog& dialog) {
        EXPECT_FALSE(Child<QPushButton>(dialog, "tlGoToRoomwright").isEnabled());
        dialog.reject();
    };
    Action("actHelpAbout").trigger();
}

}  // namespace
}  // namespace rw::test
