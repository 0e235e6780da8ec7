/*
 * Tests the dialog that lists the levels found under a game folder's Worlds directory. MakeLevels
 * builds fake level folders in a temporary game folder, and each test builds the dialog on that
 * path. Some tests call Scan and read the list directly. Others run ShowModal and queue a
 * zero-delay timer that sends keys or clicks once the modal loop is running. Names and authors are
 * awaited with QTRY_COMPARE, so they may arrive after the rows. The last test destroys dialogs
 * while 400 names are still being read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "tests/support/fixtures.h"
#include "windows/installed_level_list.h"

namespace rw::test {
namespace {

class InstalledLevelListTest : public testing::Test {
protected:
    // Level i gets Worlds/Level<i> with an empty map.bin and a WORLD.INI whose name is "Tower i".
    // The lower-case key, the CRLF line ends and the quoted author must all be handled for the
    // list to show "Tower i" and the unquoted "Deep Caves".
    void MakeLevels(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string level = game / ("Worlds/Level" + std::to_string(i));
            std::filesystem::create_directories(level);
            WriteFile(level + "/map.bin", "");
            WriteFile(level + "/WORLD.INI", "[world]\r\nname = Tower " + std::to_string(i) + "\r\nAuthor=\"Deep Caves\"\r\n");
        }
    }

    TTempFolder game;
};

TEST_F(InstalledLevelListTest, NamesAndAuthorsFillInAfterTheListIsShown)
{
    MakeLevels(3);
    TdlgInstalledLevelList dialog(game.Path());
    ASSERT_EQ(dialog.Scan(), isLevelsFound);
    QTreeWidget& list = dialog.List();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Rows are matched to Entries by position, so the test does not depend on the order the
        // folders were created in.
        const std::string& folder = dialog.Entries()[static_cast<std::size_t>(row)].DirName;
        EXPECT_EQ(list.topLevelItem(row)->text(0).toStdString(), folder);
        // folder is "Level<i>", so substr(5) yields the number; for example "Level2" must be
        // listed as "Tower 2".
        QTRY_COMPARE(list.topLevelItem(row)->text(1).toStdString(), "Tower " + folder.substr(5));
        EXPECT_EQ(list.topLevelItem(row)->text(2), QStringLiteral("Deep Caves"));
    }
}

TEST_F(InstalledLevelListTest, KeysAndDoubleClickChoose)
{
    MakeLevels(2);
    {
        TdlgInstalledLevelList dialog(game.Path());
        // The timer fires only once ShowModal has entered its event loop, so the keys reach a
        // shown dialog.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClick(&dialog, Qt::Key_Return);  // no row has the focus yet
            EXPECT_TRUE(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
        // A rejected dialog leaves no folder selected.
        EXPECT_EQ(dialog.SelectedFolder(), "");
    }
    TdlgInstalledLevelList dialog(game.Path());
    QTimer::singleShot(0, &dialog, [&] {
        QTreeWidget& list = dialog.List();
        // Row 1 is the second entry: the single click selects it and the double-click accepts, so
        // SelectedFolder must equal that entry's Path.
        const QRect row = list.visualItemRect(list.topLevelItem(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedFolder(), dialog.Entries()[1].Path);
}

// Typing a name moves through the list; the buttons' letters need Alt there.
TEST_F(InstalledLevelListTest, TypingFindsALevelAndTheButtonsTakeOnlyAltLetters)
{
    // All three names start with M, so a typed prefix has to go past its first letter to pick one.
    // These folders use Map.bin and World.ini spellings, and their INI files are empty.
    for (const std::string name : {"Marsh", "Meadow", "Moor"}) {
        std::filesystem::create_directories(game / ("Worlds/" + name));
        WriteFile(game / ("Worlds/" + name + "/Map.bin"), "");
        WriteFile(game / ("Worlds/" + name + "/World.ini"), "");
    }
    // "moor" plus Return accepts Moor, and "meadow" plus Alt+O accepts Meadow. "marc" matches no
    // name, and Alt+C after it rejects with nothing chosen.
    const struct {
        const char* Typed;
        Qt::Key Last;
        Qt::KeyboardModifiers Modifiers;
        int Result;
        const char* Chosen;
    } cases[] = {
        {"moor", Qt::Key_Return, {}, QDialog::Accepted, "Moor"},
        {"meadow", Qt::Key_O, Qt::AltModifier, QDialog::Accepted, "Meadow"},
        {"marc", Qt::Key_C, Qt::AltModifier, QDialog::Rejected, nullptr},
    };
    for (const auto& c : cases) {
        TdlgInstalledLevelList dialog(game.Path());
        bool openWhileTyping = false;
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClicks(&dialog.List(), QString::fromLatin1(c.Typed));
            // "moor" and "meadow" contain o and "marc" contains c. Since Alt+O and Alt+C act as
            // buttons, this records that the same letters typed without Alt left the dialog open.
            openWhileTyping = dialog.isVisible();
            QTest::keyClick(&dialog.List(), c.Last, c.Modifiers);
            // Closes a dialog the last key left open, so that ShowModal returns.
            if (dialog.isVisible())
                dialog.reject();
        });
        EXPECT_EQ(dialog.ShowModal(), c.Result) << c.Typed;
        EXPECT_TRUE(openWhileTyping) << c.Typed;
        // A chosen folder is the full path with a trailing slash, e.g. game/Worlds/Moor/.
        EXPECT_EQ(dialog.SelectedFolder(), c.Chosen ? game / ("Worlds/" + std::string(c.Chosen) + "/") : "") << c.Typed;
    }
}

// Closing the dialog at once, while the names are still being read, must leave nothing behind
// that reaches for it.
TEST_F(InstalledLevelListTest, ClosingEarlyWhileNamesAreReadIsSafe)
{
    // 400 levels keep the name reading busy while each round destroys the dialog after a wait of 0
    // to 4 ms. The 5 ms wait afterwards lets queued events run once the dialog is gone.
    MakeLevels(400);
    for (int round = 0; round < 5; ++round) {
        auto dialog = std::make_unique<TdlgInstalledLevelList>(game.Path());
        ASSERT_EQ(dialog->Scan(), isLevelsFound);
        QTest::qWait(round);
        dialog.reset();
        QTest::qWait(5);
    }
}

}  // namespace
}  // namespace rw::test
