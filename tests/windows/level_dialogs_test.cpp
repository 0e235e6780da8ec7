/*
 * Tests the new-level dialog, reached by Ctrl+N or actFileNew, and the level properties dialog.
 * The fixture's driveDialog callback acts on each dialog the window shows. Dialogs.ChooseFolder,
 * or the fixture's folderAnswer, decides what browsing returns, and messages and questions collect
 * what the window reported and asked. Tests drive the dialogs only by keys, checking the focus
 * order, that refused folder names bring the dialog back with the text kept, what is written to
 * disk, and how many undo steps each dialog leaves.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "level/level.h"
#include "level/new_level.h"
#include "tests/windows/main_window_fixture.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

class LevelDialogsTest : public MainWindowTest {
protected:
    // Each test gets an empty levels folder inside the fixture folder, and browsing answers with
    // it unless a test changes folderAnswer.
    LevelDialogsTest()
    {
        fs::create_directory(levels);
        folderAnswer = levels;
    }

    // One brush edit in the room marks the open level as modified, so replacing it must ask about
    // unsaved changes.
    void MakeModified()
    {
        DragBrush("tvMainA", {2, 1}, {2, 1});
        ClickRoom(Qt::LeftButton, 0, 0);
        ASSERT_TRUE(window->CurrentLevel()->Modified);
    }

    // Throws rather than returning a reference to null when no child of the dialog has the focus.
    static QWidget& Focused(QDialog& dialog)
    {
        dialog.activateWindow();
        QWidget* focused = dialog.focusWidget();
        if (!focused)
            throw std::runtime_error("nothing has the focus");
        return *focused;
    }

    // Alt+B in the new-level dialog, which picks `levels`.
    void Browse(QDialog& dialog) const
    {
        QTest::keyClick(&Focused(dialog), Qt::Key_B, Qt::AltModifier);
        // The button clicks once it has shown itself pressed.
        QTRY_COMPARE(Child<QLabel>(dialog, "lParent").text(), QString::fromStdString(levels + "/"));
    }
    // Chooses levels, replaces the folder name, then sends Return to the focused widget to accept
    // the dialog.
    void BrowseTypeAndEnter(QDialog& dialog, const QString& folderName) const
    {
        Browse(dialog);
        Retype(Child<QLineEdit>(dialog, "eFolder"), folderName);
        QTest::keyClick(&Focused(dialog), Qt::Key_Return);
    }

    // levels is the parent that Browse expects to see in lParent, with a slash appended.
    std::string levels = folder / "levels";
};

TEST_F(LevelDialogsTest, CtrlNTypedFolderNameAndAuthorMakeAndOpenTheNewLevel)
{
    Open(meadow);
    int browsed = 0;
    // Browsing starts at the demo game's Worlds folder, the same parent the dialog shows at first,
    // and counts each call.
    window->Dialogs.ChooseFolder = [&](QWidget&, const std::string& start) {
        EXPECT_EQ(start, std::string(DEMO_GAME_FOLDER "Worlds/"));
        ++browsed;
        return folderAnswer;
    };
    int shown = 0;
    driveDialog = [&](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle(), "New level:");
        EXPECT_EQ(Child<QLabel>(dialog, "lParent").text(), QString::fromLocal8Bit(DEMO_GAME_FOLDER "Worlds/"));
        auto& eFolder = Child<QLineEdit>(dialog, "eFolder");
        auto& eName = Child<QLineEdit>(dialog, "eName");
        EXPECT_EQ(&Focused(dialog), &eFolder);
        // With an empty answer, the first browse is treated as cancelled.
        folderAnswer.clear();
        QTest::keyClick(&eFolder, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(browsed, 1);
        EXPECT_EQ(Child<QLabel>(dialog, "lParent").text(), QString::fromLocal8Bit(DEMO_GAME_FOLDER "Worlds/"))
            << "a cancelled browse keeps the folder";
        folderAnswer = levels;
        Browse(dialog);
        EXPECT_EQ(&Focused(dialog), &eFolder) << "back to the folder name after browsing";
        QTest::keyClicks(&eFolder, QStringLiteral("Hills"));
        // The name copies the folder name as long as the user has not typed a name.
        EXPECT_EQ(eName.text(), "Hills") << "the name follows the folder";
        QTest::keyClick(&eFolder, Qt::Key_Tab);
        EXPECT_EQ(&Focused(dialog), &eName);
        // Select-all and then typing replace the copied name. The é is sent as its own key event.
        QTest::keyClick(&eName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&eName, QStringLiteral("Green H"));
        QTest::sendKeyEvent(QTest::Click, &eName, Qt::Key_Eacute, QStringLiteral("\u00E9"), Qt::NoModifier);
        QTest::keyClicks(&eName, QStringLiteral("ights"));
        QTest::keyClick(&eName, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(&eFolder, Qt::Key_End);
        // Appending "2" makes the folder Hills2, while the edited name no longer follows it.
        QTest::keyClicks(&eFolder, QStringLiteral("2"));
        EXPECT_EQ(eName.text(), QStringLiteral("Green H\u00E9ights")) << "a name of the user's own stays";
        QTest::keyClick(&eFolder, Qt::Key_Tab);
        // Two tabs lead from the folder field to the author field.
        QTest::keyClick(&Focused(dialog), Qt::Key_Tab);
        auto& eAuthor = Child<QLineEdit>(dialog, "eAuthor");
        EXPECT_EQ(&Focused(dialog), &eAuthor);
        QTest::keyClicks(&eAuthor, QStringLiteral("Ann"));
        // Return in the author field accepts the dialog, with folder Hills2, name "Green Héights"
        // and author Ann.
        QTest::keyClick(&eAuthor, Qt::Key_Return);
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);

    const std::string created = levels + "/Hills2/Map.bin";
    ASSERT_NE(window->CurrentLevel(), nullptr);
    EXPECT_EQ(window->CurrentLevel()->FileName(), created);
    EXPECT_EQ(window->StatusText(1), "Hills2");
    // The name is kept as the Latin-1 byte 0xE9 for the é typed as U+00E9.
    EXPECT_EQ(window->CurrentLevel()->Name, "Green H\xE9ights");
    EXPECT_FALSE(window->CurrentLevel()->Modified);
    ASSERT_NE(window->CurrentRoom(), nullptr) << "the view shows the new level's room";
    // Creating and opening a level is no undo step, and the new level counts as unmodified.
    EXPECT_EQ(window->UndoStack()->count(), 0);

    fs::create_directory(folder / "reference");
    // CreateNewLevel, given the same folder name, level name and author in another folder,
    // produces the reference. The dialog's files must match it byte for byte.
    const std::string reference = CreateNewLevel(folder / "reference", "Hills2", {"Green H\xE9ights", "Ann"});
    EXPECT_EQ(Files(created), Files(reference));
    // The second file holds the name and author as lines ending in CRLF.
    EXPECT_NE(Files(created)[1].find("Name=Green H\xE9ights\r\nAuthor=Ann\r\n"), std::string::npos);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
}

TEST_F(LevelDialogsTest, ARefusalIsOneMessageWritesNothingAndKeepsWhatWasTyped)
{
    // Taken holds a file, so it is neither new nor empty.
    fs::create_directory(fs::path(levels) / "Taken");
    WriteFile(levels + "/Taken/notes.txt", "mine");
    struct TCase {
        QString Folder;
        const char* Message;
    };
    // The first four names are refused as unusable folder names: empty, blank, the parent-folder
    // name and a path with a slash. Taken is refused because it holds a file.
    const TCase cases[] = {
        {QStringLiteral(""), "cannot name a level's folder"},
        {QStringLiteral("   "), "cannot name a level's folder"},
        {QStringLiteral(".."), "cannot name a level's folder"},
        {QStringLiteral("a/b"), "cannot name a level's folder"},
        {QStringLiteral("Taken"), "it exists and is not an empty folder"},
    };
    Open(meadow);
    MakeModified();
    // Discard lets the first accepted new level, Fixed2, replace the modified Meadow unsaved.
    // Later rounds then start from an unmodified level and ask nothing, which is why exactly one
    // question is expected at the end.
    saveChangesAnswer = TSaveAnswer::Discard;
    const std::vector<std::string> meadowFiles = Files(meadow);
    int round = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        messages.clear();
        const std::size_t asked = questions.size();
        // Round 1 backs out, so Fixed1 is never made, and the folders created run from Fixed2 to
        // Fixed5.
        const QString fixed = QStringLiteral("Fixed%1").arg(++round);
        int shown = 0;
        driveDialog = [&](QDialog& dialog) {
            ++shown;
            // The first showing submits the bad name. After refusing it, the window shows the
            // dialog again, and that is the second call.
            if (shown == 1) {
                BrowseTypeAndEnter(dialog, c.Folder);
                return;
            }
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].toStdString().find(c.Message), std::string::npos) << messages[0].toStdString();
            EXPECT_EQ(questions.size(), asked) << "a refusal asks nothing";
            auto& eFolder = Child<QLineEdit>(dialog, "eFolder");
            EXPECT_EQ(eFolder.text(), c.Folder) << "shown again as the user left it";
            EXPECT_EQ(Child<QLabel>(dialog, "lParent").text(), QString::fromStdString(levels + "/"));
            // Only round 1 backs out. Later rounds fix the name and accept.
            if (round == 1) {
                // Back out: the open level stays as it was.
                QTest::keyClick(&Focused(dialog), Qt::Key_Escape);
                return;
            }
            Retype(eFolder, fixed);
            QTest::keyClick(&eFolder, Qt::Key_Return);
        };
        Action("actFileNew").trigger();
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(messages.size(), 1u);
        if (round == 1) {
            EXPECT_EQ(window->CurrentLevel()->FileName(), meadow);
            // Backing out keeps Meadow open and modified, and no question about saving was asked.
            EXPECT_TRUE(window->CurrentLevel()->Modified);
            EXPECT_TRUE(questions.empty());
        } else {
            EXPECT_EQ(window->CurrentLevel()->FileName(), levels + "/" + fixed.toStdString() + "/Map.bin");
        }
    }
    EXPECT_EQ(questions.size(), 1u) << "only the modified Meadow asked";
    EXPECT_EQ(Files(meadow), meadowFiles);
    std::vector<std::string> made;
    // lexically_relative gives entries such as "Fixed2/Map.bin", and sorting makes the comparison
    // independent of the order the directory is walked.
    for (const auto& entry : fs::recursive_directory_iterator(levels))
        made.push_back(fs::path(entry.path()).lexically_relative(levels).string());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"Fixed2", "Fixed2/DefaultSavegame.ini", "Fixed2/Map.bin", "Fixed2/World.ini",
                                              "Fixed3", "Fixed3/DefaultSavegame.ini", "Fixed3/Map.bin", "Fixed3/World.ini",
                                              "Fixed4", "Fixed4/DefaultSavegame.ini", "Fixed4/Map.bin", "Fixed4/World.ini",
                                              "Fixed5", "Fixed5/DefaultSavegame.ini", "Fixed5/Map.bin", "Fixed5/World.ini",
                                              "Taken", "Taken/notes.txt"}));
}

TEST_F(LevelDialogsTest, TheUnsavedChangesQuestionComesOnceAndCancelKeepsTheOpenLevel)
{
    Open(meadow);
    MakeModified();
    const std::vector<std::string> meadowFiles = Files(meadow);
    // Cancel on the save question sends the user back to the dialog, which the callback rejects on
    // its second showing.
    saveChangesAnswer = TSaveAnswer::Cancel;
    int shown = 0;
    driveDialog = [&](QDialog& dialog) {
        if (++shown == 1)
            BrowseTypeAndEnter(dialog, QStringLiteral("Fresh"));
        else
            dialog.reject();
    };
    Action("actFileNew").trigger();
    // Cancel led back to the dialog, so it was shown a second time.
    EXPECT_EQ(shown, 2) << "Cancel goes back to the dialog";
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Save changes to the level Meadow?");
    EXPECT_EQ(window->CurrentLevel()->FileName(), meadow);
    EXPECT_TRUE(window->CurrentLevel()->Modified);
    // The one step from MakeModified is still there, and the Fresh folder was not created.
    EXPECT_EQ(window->UndoStack()->count(), 1);
    EXPECT_FALSE(fs::exists(fs::path(levels) / "Fresh"));

    saveChangesAnswer = TSaveAnswer::Save;
    shown = 0;
    driveDialog = [&](QDialog& dialog) {
        ++shown;
        BrowseTypeAndEnter(dialog, QStringLiteral("Fresh"));
    };
    Action("actFileNew").trigger();
    EXPECT_EQ(shown, 1);
    // The question count goes from 1 to 2: the Save answer is asked for only once.
    EXPECT_EQ(questions.size(), 2u) << "asked once more, not twice";
    EXPECT_EQ(window->CurrentLevel()->FileName(), levels + "/Fresh/Map.bin");
    EXPECT_NE(Files(meadow), meadowFiles) << "saved as answered";
}

TEST_F(LevelDialogsTest, LevelPropertiesTypedAndAPowerToggledAreOneUndoStep)
{
    Open(meadow);
    const std::vector<std::string> before = Files(meadow);
    TPWLevel& level = *window->CurrentLevel();
    const std::string name = level.Name;
    const std::string author = level.Author;
    const auto powers = level.Powers;
    // Pasting two lines into the name field must not bring in the line break.
    QApplication::clipboard()->setText(QStringLiteral("Two\nLines"));
    driveDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Level properties:");
        auto& eName = Child<QLineEdit>(dialog, "eName");
        EXPECT_EQ(&Focused(dialog), &eName);
        QTest::keyClick(&eName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(eName.text().contains(QLatin1Char('\n'))) << "a line break cannot be pasted";
        QTest::keyClick(&eName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&eName, QStringLiteral("Renamed"));
        QTest::keyClick(&eName, Qt::Key_Tab);
        auto& eAuthor = Child<QLineEdit>(dialog, "eAuthor");
        EXPECT_EQ(&Focused(dialog), &eAuthor);
        QTest::keyClick(&eAuthor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&eAuthor, QStringLiteral("Bob"));
        QTest::keyClick(&eAuthor, Qt::Key_Tab);
        QTest::keyClick(&Focused(dialog), Qt::Key_Tab);
        // Two tabs from the author field land on chbPower1. Space then toggles it, and Return
        // accepts.
        EXPECT_EQ(&Focused(dialog), &Child<QCheckBox>(dialog, "chbPower1"));
        QTest::keyClick(&Focused(dialog), Qt::Key_Space);
        QTest::keyClick(&Focused(dialog), Qt::Key_Return);
    };
    Action("actFileLevelProperties").trigger();
    ASSERT_EQ(window->UndoStack()->count(), 1);
    EXPECT_EQ(level.Name, "Renamed");
    EXPECT_EQ(level.Author, "Bob");
    auto toggled = powers;
    // Only power 1 flips, and every other entry must keep its value.
    toggled[1] = !toggled[1];
    EXPECT_EQ(level.Powers, toggled);
    EXPECT_TRUE(level.Modified);
    Action("actFileSave").trigger();
    EXPECT_NE(Files(meadow)[1].find("Name=Renamed\r\n"), std::string::npos);
    EXPECT_NE(Files(meadow)[1].find("Author=Bob\r\n"), std::string::npos);
    // The third file changes with the toggled power.
    EXPECT_NE(Files(meadow)[2], before[2]);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A single Ctrl+Z restores name, author and powers together, and saving then gives the
    // original bytes.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(level.Name, name);
    EXPECT_EQ(level.Author, author);
    EXPECT_EQ(level.Powers, powers);
    Action("actFileSave").trigger();
    EXPECT_EQ(Files(meadow), before);

    // OK with nothing changed, and Cancel, are no step.
    driveDialog = [](QDialog& dialog) { QTest::keyClick(&Focused(dialog), Qt::Key_Return); };
    Action("actFileLevelProperties").trigger();
    driveDialog = [](QDialog& dialog) {
        QTest::keyClicks(&Focused(dialog), QStringLiteral("x"));
        QTest::keyClick(&Focused(dialog), Qt::Key_Escape);
    };
    Action("actFileLevelProperties").trigger();
    // If either later dialog had pushed a step, QUndoStack would have dropped the undone command,
    // leaving count 1 and index 1. Count 1 at index 0 shows that neither one did.
    EXPECT_EQ(window->UndoStack()->count(), 1);
    EXPECT_EQ(window->UndoStack()->index(), 0);
}

}  // namespace
}  // namespace rw::test
