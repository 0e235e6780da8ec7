/*
 * Checks how the main window opens, saves and guards levels on disk: dropped folders and map
 * files, failed loads and saves, the recent-files menu, Save As, the modified mark, and the
 * question asked before unsaved changes could be lost. Fixture fields set before each action
 * answer the open, save and save-changes prompts. Scoped TFileSizeLimit objects make saves fail.
 * PaintOneTile gives a test an unsaved change to protect.
 */
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include "level/level.h"
#include "tests/windows/main_window_fixture.h"
#include "views/room_view.h"
#include "views/tileset_view.h"

namespace rw::test {
namespace {

class FilesTest : public MainWindowTest {
protected:
    // One tile painted into the start room, which a save writes.
    void PaintOneTile()
    {
        // One tile, column 2 row 1 of tileset A, painted at the start room's top-left cell.
        DragBrush("tvMainA", {2, 1}, {2, 1});
        ClickRoom(Qt::LeftButton, 0, 0);
        ASSERT_TRUE(window->CurrentLevel()->Modified);
    }
};

TEST_F(FilesTest, ALevelFolderOrMapFileDroppedOnTheWindowOpensAfterTheQuestion)
{
    Open(meadow);
    PaintOneTile();
    const std::string other = CopyOfMeadow("Other");
    const auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        // Only an accepted enter event is followed by a drop; a rejected enter means the window
        // refused these URLs.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        // Lets work queued by the drop run before the caller checks the level.
        QCoreApplication::processEvents();
        return true;
    };
    const QUrl otherFolder = QUrl::fromLocalFile(QString::fromStdString(std::string(folder / "Other")));
    // Two URLs at once are refused, and so is a URL that is not a local file.
    EXPECT_FALSE(drop({otherFolder, QUrl::fromLocalFile(QString::fromStdString(meadow))})) << "one level at a time";
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/Map.bin"))}));

    // Cancel at the save question keeps Meadow open after exactly one question.
    saveChangesAnswer = TSaveAnswer::Cancel;
    EXPECT_TRUE(drop({otherFolder}));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(window->CurrentLevel()->FileName(), meadow);
    // Discard drops the painted tile and opens the other map file.
    saveChangesAnswer = TSaveAnswer::Discard;
    EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromStdString(other))}));
    EXPECT_EQ(window->CurrentLevel()->FileName(), other);
    // Dropping the Other folder opens its map file, the same path as `other`.
    drop({otherFolder});
    EXPECT_EQ(window->CurrentLevel()->FileName(), other) << "a folder opens its map file";
}

TEST_F(FilesTest, AFailedLoadChangesNothing)
{
    Open(meadow);
    // Snapshot of the recent list, which a failed load must not touch.
    const std::array<std::string, 5> recent = settings.Recent;
    // The status fields, the room view and the progress bar must stay as they were, with one error
    // shown.
    EXPECT_FALSE(window->LoadLevel(folder / "Missing/Map.bin"));
    EXPECT_EQ(window->StatusText(1), "Meadow");
    EXPECT_EQ(window->StatusText(0), "[1000, 1000]");
    EXPECT_EQ(settings.Recent, recent);
    EXPECT_NE(Find<TPWRoomView>("rvMain").Room(), nullptr);
    EXPECT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(Find("pProgress").isHidden());
}

TEST_F(FilesTest, RecentItemsShowTheLevelFoldersAndOpenTheirEntry)
{
    const std::string second = CopyOfMeadow("Second");
    const std::string third = CopyOfMeadow("Third");
    Open(meadow);
    Open(second);
    // After two opens, two items show with the newest first.
    EXPECT_TRUE(Action("miFileMRU1").isVisible());
    EXPECT_TRUE(Action("miFileMRU2").isVisible());
    EXPECT_FALSE(Action("miFileMRU3").isVisible());
    EXPECT_EQ(Action("miFileMRU1").text(), "&1 - Second");
    Open(third);
    // The third entry goes to the front when opened from its item.
    Action("miFileMRU3").trigger();
    // The list was Third, Second, Meadow; opening Meadow from the third item moves it first and
    // shifts the others down.
    EXPECT_EQ(window->StatusText(1), "Meadow");
    EXPECT_EQ(Action("miFileMRU1").text(), "&1 - Meadow");
    EXPECT_EQ(Action("miFileMRU2").text(), "&2 - Third");
    EXPECT_EQ(Action("miFileMRU3").text(), "&3 - Second");
}

TEST_F(FilesTest, OpenLoadsTheChosenFileAndCancelDoesNothing)
{
    // With openAnswer not yet set, nothing loads.
    Action("actFileOpen").trigger();
    EXPECT_EQ(window->CurrentLevel(), nullptr);
    openAnswer = meadow;
    Action("actFileOpen").trigger();
    ASSERT_NE(window->CurrentLevel(), nullptr);
    EXPECT_EQ(window->CurrentLevel()->FileName(), meadow);
}

TEST_F(FilesTest, TheModifiedMarkFollowsTheUndoStacksCleanState)
{
    Open(meadow);
    PaintOneTile();
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    // The save marks the current stack position clean. Undo leaves that position and redo returns
    // to it, so the mark and Modified follow.
    Action("actFileSave").trigger();
    EXPECT_EQ(window->StatusText(1), "Meadow");
    EXPECT_FALSE(window->CurrentLevel()->Modified);
    Action("actEditUndo").trigger();
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    Action("actEditRedo").trigger();
    EXPECT_EQ(window->StatusText(1), "Meadow");
    EXPECT_FALSE(window->CurrentLevel()->Modified);
}

TEST_F(FilesTest, SaveAsWritesTheThreeFilesIntoTheOtherFolder)
{
    Open(meadow);
    PaintOneTile();
    std::filesystem::create_directory(folder / "Copy");
    // The answer to the save dialog; the status then names the level after its new folder.
    saveAnswer = folder / "Copy/Map.bin";
    Action("actFileSaveAs").trigger();
    EXPECT_EQ(window->StatusText(1), "Copy");
    // Beside Map.bin, the save writes World.ini and DefaultSavegame.ini. The reloaded start room
    // equals the window's, painted tile included.
    EXPECT_TRUE(FileExists(folder / "Copy/World.ini"));
    EXPECT_TRUE(FileExists(folder / "Copy/DefaultSavegame.ini"));
    const auto copy = std::make_unique<TPWLevel>(nullptr, DEMO_GAME_FOLDER);
    copy->LoadFromFile(folder / "Copy/Map.bin");
    EXPECT_EQ(copy->RoomAt(1000, 1000)->Data, window->CurrentRoom()->Data);
}

TEST_F(FilesTest, AFailedSaveShowsItsMessageKeepsTheMarkAndTheOldFiles)
{
    Open(meadow);
    // Contents before the edit, which a failed save must leave unchanged.
    const std::vector<std::string> before = Files(meadow);
    PaintOneTile();
    {
        // Scoped so the limit ends before the checks; while it lives the save fails with one
        // message.
        TFileSizeLimit limit(100);
        Action("actFileSave").trigger();
    }
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(window->CurrentLevel()->Modified);
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    EXPECT_EQ(Files(meadow), before);
}

TEST_F(FilesTest, UnsavedChangesAreNeverLostUnasked)
{
    const std::string other = CopyOfMeadow("Other");
    Open(meadow);
    const std::vector<std::string> before = Files(meadow);
    PaintOneTile();

    saveChangesAnswer = TSaveAnswer::Cancel;
    // With Cancel, closing and loading are both refused, and the window keeps the level and its
    // mark.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->LoadLevel(other));
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    EXPECT_EQ(questions.back(), "Save changes to the level Meadow?");

    {
        // A save that fails keeps the level open.
        TFileSizeLimit limit(100);
        // Answering Save while the limit holds fails the save, so the load is refused and the old
        // files stay.
        saveChangesAnswer = TSaveAnswer::Save;
        EXPECT_FALSE(window->LoadLevel(other));
    }
    EXPECT_EQ(window->StatusText(1), "Meadow *");
    EXPECT_EQ(Files(meadow), before);

    // saveChangesAnswer is still Save; without the limit the save succeeds, the files change and
    // the other level opens.
    EXPECT_TRUE(window->LoadLevel(other));
    EXPECT_EQ(window->StatusText(1), "Other");
    EXPECT_NE(Files(meadow), before);

    PaintOneTile();
    // Discard lets the window close after one more question.
    saveChangesAnswer = TSaveAnswer::Discard;
    const std::size_t asked = questions.size();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(questions.size(), asked + 1);
}

TEST_F(FilesTest, ALevelWithoutARoomAtItsStartEmptiesTheViews)
{
    const std::string roomless = CopyOfMeadow("Elsewhere");
    // The saved start position names map (5, 5), where the level has no room.
    WriteFile(folder / "Elsewhere/DefaultSavegame.ini", "[Positions]\r\nX Map=5\r\nY Map=5\r\nX Pos=0\r\nY Pos=0\r\n");
    Open(meadow);
    // A brush chosen before the switch, so the emptied shape list shows a real change.
    DragBrush("tvMainA", {1, 1}, {1, 1});
    Open(roomless);
    EXPECT_EQ(window->CurrentRoom(), nullptr);
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), nullptr);
    EXPECT_EQ(Find<TPWTilesetView>("tvMainA").Tileset(), nullptr);
    EXPECT_EQ(Find<TPWTilesetView>("tvMainB").Tileset(), nullptr);
    EXPECT_TRUE(Find<TPWTilesetView>("tvMainA").Shapes().empty());
    EXPECT_TRUE(Find<QPlainTextEdit>("mPallowenScriptSmall").toPlainText().isEmpty());
    EXPECT_EQ(window->StatusText(3), "---");
    // The room view shows its empty picture: one white box with a cross.
    EXPECT_EQ(Find("rvMain").grab().toImage().pixel(300, 100), 0xFFFFFFFFu);
}

TEST_F(FilesTest, ALevelWithoutRoomsLoadsWithItsCommandsDisabled)
{
    const std::string empty = CopyOfMeadow("Empty");
    // The map file is replaced by Gzip of an empty string, which loads as a level with no rooms.
    WriteFile(empty, Gzip(""));
    Open(empty);
    EXPECT_EQ(window->StatusText(1), "Empty");
    EXPECT_EQ(window->StatusText(2), "Rooms: 0");
    EXPECT_EQ(window->StatusText(3), "---");
    for (const char* name : {"actCheckWallSwim", "actCheckL3Grass", "actFollowShiftA"})
        EXPECT_FALSE(Action(name).isEnabled()) << name;
    // With no room, the Right arrow moves nowhere and no room becomes current.
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(window->CurrentRoom(), nullptr);
}

}  // namespace
}  // namespace rw::test
