/*
 * Exercises TRecoveryCopies, which writes images of an unsaved level into a separate recovery
 * folder. NewerCopy then reports a copy that is newer than the level's own files. Each test starts
 * from a level folder holding a two-room map.bin, World.ini and DefaultSavegame.ini, loaded into
 * level. Write hands over an image, and Finish is called before the copies are inspected.
 * LoadRecoveryCopy reopens a copy under the level's own file name, while SpareImage and
 * PrepareSpare give back image memory that FillImage can refill.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/files.h"
#include "app/log.h"
#include "level/level.h"
#include "level/recovery_copies.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::ReadFile;
using test::WriteFile;

class RecoveryCopiesTest : public testing::Test {
protected:
    RecoveryCopiesTest()
    {
        std::filesystem::create_directories(levelFolder);
        // map.bin holds the gzip-compressed records of two rooms, so Rooms() has two entries after
        // loading.
        WriteFile(levelFolder + "map.bin", test::Gzip(test::MapRecord("x1y1", test::PatternRoom(1)) +
                                                      test::MapRecord("x-2y1", test::PatternRoom(2))));
        WriteFile(levelFolder + "World.ini", "[World]\r\nName=Old\r\n[x1y1]\r\nKey=1\r\n");
        WriteFile(levelFolder + "DefaultSavegame.ini", "[Positions]\r\nX Map=1\r\nY Map=1\r\n");
        level.LoadFromFile(levelFolder + "map.bin");
    }

    // Unsaved work: a room changed, a line added and the start moved.
    void Edit()
    {
        level.Rooms()[1]->Data[5] = 77;
        level.Rooms()[0]->ScriptLines.push_back("New=2");
        level.StartXMap = -2;
        level.MarkChanged();
    }

    // Pairs every file name in the level folder with its content and sorts the pairs, so comparing
    // two listings catches any file written, changed or removed there.
    std::vector<std::string> LevelFolderListing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(levelFolder))
            names.push_back(entry.path().filename().string() + " " + ReadFile(entry.path().string()));
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TTempFolder folder;
    // Tower is the level folder's name, which appears at the start of the copy's folder name
    // checked below.
    const std::string levelFolder = folder / "Worlds/Tower/";
    TPWLevel level{nullptr, test::TestGameFolder()};
};

TEST_F(RecoveryCopiesTest, ACopyRestoresTheUnsavedLevelAndSavesIntoItsOwnFolder)
{
    Edit();
    const auto before = LevelFolderListing();
    {
        TRecoveryCopies copies(folder / "state/recovery", nullptr);
        // Image() captures the edited state; the listing check right after Finish shows that
        // writing a copy touches nothing in the level folder.
        copies.Write(level.Image(), levelFolder);
        copies.Finish();
        EXPECT_EQ(LevelFolderListing(), before);
        const auto copy = copies.NewerCopy(levelFolder, "map.bin");
        ASSERT_TRUE(copy);
        // The copy folder lies under the recovery folder and its name starts with the level
        // folder's name and a dash; Level.txt inside records the level folder path followed by
        // CRLF.
        EXPECT_EQ(copy->rfind(folder / "state/recovery/Tower-", 0), 0u);
        EXPECT_EQ(ReadFile(*copy + "Level.txt"), levelFolder + "\r\n");

        TPWLevel restored(nullptr, test::TestGameFolder());
        // The restored level takes the original map path as its file name and counts as modified,
        // so saving it writes over the real level's files.
        restored.LoadRecoveryCopy(levelFolder + "map.bin", *copy);
        EXPECT_TRUE(restored.Modified);
        EXPECT_EQ(restored.FileName(), levelFolder + "map.bin");
        ASSERT_EQ(restored.Rooms().size(), 2u);
        EXPECT_EQ(restored.Rooms()[1]->Data, level.Rooms()[1]->Data);
        EXPECT_EQ(restored.Rooms()[0]->ScriptLines, level.Rooms()[0]->ScriptLines);
        EXPECT_EQ(restored.StartXMap, -2);

        // The restored level saves byte for byte what the edited one saves.
        restored.SaveToFile(restored.FileName());
        const std::string other = folder / "Other/";
        std::filesystem::create_directories(other);
        // Saving the edited level into another folder gives reference files to compare the
        // restored level's save against.
        level.SaveToFile(other + "map.bin");
        for (const char* name : {"World.ini", "DefaultSavegame.ini"})
            EXPECT_EQ(ReadFile(levelFolder + name), ReadFile(other + name)) << name;
        TPWLevel reread(nullptr, test::TestGameFolder());
        reread.LoadFromFile(levelFolder + "map.bin");
        EXPECT_EQ(reread.Rooms()[1]->Data, level.Rooms()[1]->Data);
        // The save made the level's files newer than the copy.
        EXPECT_FALSE(copies.NewerCopy(levelFolder, "map.bin"));
    }
}

TEST_F(RecoveryCopiesTest, RemovalFollowsTheWritesAskedBefore)
{
    TRecoveryCopies copies(folder / "state/recovery", nullptr);
    Edit();
    for (int i = 0; i < 5; ++i)
        copies.Write(level.Image(), levelFolder);
    // Remove is asked after five Writes and still leaves no copy and no copy folder, so none of
    // those earlier writes lands after it; a later Write makes a copy again.
    copies.Remove(levelFolder);
    EXPECT_FALSE(copies.NewerCopy(levelFolder, "map.bin"));
    EXPECT_FALSE(std::filesystem::exists(copies.CopyFolder(levelFolder)));
    copies.Write(level.Image(), levelFolder);
    EXPECT_TRUE(copies.NewerCopy(levelFolder, "map.bin"));
    // Another level of the same name keeps apart.
    EXPECT_NE(copies.CopyFolder(folder / "Elsewhere/Tower/"), copies.CopyFolder(levelFolder));
}

// As the editor does: each copy is filled into the image the writer handed back, while the
// writer may still be busy with the one before.
TEST_F(RecoveryCopiesTest, ImagesHandedBackCarryEachNewCopy)
{
    TRecoveryCopies copies(folder / "state/recovery", nullptr);
    for (int edit = 1; edit <= 30; ++edit) {
        level.Rooms()[0]->Data[7] = static_cast<std::uint8_t>(edit);
        level.MarkChanged();
        // Each pass writes its number into byte 7 of the first room, so the restored copy matching
        // the level proves that the image of the last of the 30 passes was written.
        TLevelImage image = copies.SpareImage();
        level.FillImage(image);
        copies.Write(std::move(image), levelFolder);
    }
    copies.Finish();
    const auto copy = copies.NewerCopy(levelFolder, "map.bin");
    ASSERT_TRUE(copy);
    TPWLevel restored(nullptr, test::TestGameFolder());
    restored.LoadRecoveryCopy(levelFolder + "map.bin", *copy);
    ASSERT_EQ(restored.Rooms().size(), 2u);
    EXPECT_EQ(restored.Rooms()[0]->Data, level.Rooms()[0]->Data);
}

TEST_F(RecoveryCopiesTest, APreparedSpareHoldsTheWholeMapAndTheCopiesStillCarryTheirContent)
{
    TRecoveryCopies copies(folder / "state/recovery", nullptr);
    // PrepareSpare reserves room for the whole map's records in the spare before it is taken; the
    // data pointer staying the same after FillImage shows that filling did not reallocate.
    copies.PrepareSpare(level.MapRecordsCapacity());
    copies.Finish();
    TLevelImage image = copies.SpareImage();
    EXPECT_GE(image.MapRecords.capacity(), level.MapRecordsCapacity());
    const char* const memory = image.MapRecords.data();
    Edit();
    level.FillImage(image);
    EXPECT_EQ(image.MapRecords.data(), memory) << "the copy is made in the prepared memory";
    copies.Write(std::move(image), levelFolder);
    copies.PrepareSpare(1);
    copies.Finish();
    TPWLevel restored(nullptr, test::TestGameFolder());
    // The restored room still has Edit's byte 77, so an image filled in the prepared memory
    // carries its content into the copy.
    restored.LoadRecoveryCopy(levelFolder + "map.bin", *copies.NewerCopy(levelFolder, "map.bin"));
    EXPECT_EQ(restored.Rooms()[1]->Data[5], 77);
    EXPECT_EQ(copies.SpareImage().MapRecords.data(), memory) << "a spare large enough is kept as it is";
}

// A large map is copied by two threads into the image, which may hold anything before: nothing,
// a larger map, a smaller one.
TEST_F(RecoveryCopiesTest, AnImageHoldsTheMapRecordsWhateverItHeldBefore)
{
    TPWLevel large;
    std::string records;
    for (int index = 0; index < 2500; ++index) {
        // Rows of 70 rooms sit 13 apart in x from -400, and the rows sit 1001 apart in y from
        // -9000, so index 71 lands at (-387, -7999); records is built in the same order as
        // AddRoom.
        const std::int32_t x = index % 70 * 13 - 400;
        const std::int32_t y = index / 70 * 1001 - 9000;
        large.AddRoom(x, y, test::PatternRoom(index));
        records += test::MapRecord("x" + std::to_string(x) + "y" + std::to_string(y), test::PatternRoom(index));
    }
    TLevelImage image;
    // The image first holds nothing, then more bytes than needed, then fewer; each time the
    // records must come out exactly, with no bytes left over from before.
    for (const std::string& before : {std::string(), std::string(records.size() + 999, 'z'), std::string(10, 'z')}) {
        image.MapRecords = before;
        large.FillImage(image);
        EXPECT_EQ(image.MapRecords, records) << "held " << before.size() << " bytes before";
    }
}

TEST_F(RecoveryCopiesTest, AFailedCopyLeavesTheLevelAlone)
{
    // A plain file named state blocks the creation of state/recovery, so the write has to fail.
    WriteFile(folder / "state", "a file where the folder should be");
    TPWLog log(LogInfo);
    TRecoveryCopies copies(folder / "state/recovery", &log);
    const auto before = LevelFolderListing();
    copies.Write(level.Image(), levelFolder);
    copies.Finish();
    EXPECT_EQ(LevelFolderListing(), before);
    EXPECT_FALSE(copies.NewerCopy(levelFolder, "map.bin"));
    ASSERT_FALSE(log.Pending().empty());
    // The failure goes to the log passed to the constructor, as its latest pending entry with this
    // prefix, while the level folder and NewerCopy show no trace of it.
    EXPECT_EQ(log.Pending().back().rfind("100\tCannot write the recovery copy: ", 0), 0u);
}

}  // namespace
}  // namespace rw
