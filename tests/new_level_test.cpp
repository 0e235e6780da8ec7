/*
 * Tests creating a new level's folder. CreateNewLevel writes Map.bin with one room, plus World.ini
 * and DefaultSavegame.ini, taking the name, author, room position and room parameters when given
 * and defaults otherwise. Refusals must carry a message and leave the disk as it was.
 * CheckNewLevel must refuse the same inputs with the same messages, and must accept a missing or
 * empty folder without writing to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/error.h"
#include "level/level.h"
#include "level/new_level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

TEST(NewLevelTest, WritesOneEmptyRoomTheWorldAndTheStartThroughTheLevelsSave)
{
    test::TTempFolder folder;
    // With nothing given, the level takes its folder's name.
    const std::string mapFile = CreateNewLevel(folder.Path(), "Fresh", {});
    EXPECT_EQ(mapFile, folder / "Fresh/Map.bin");
    // The INI files use CRLF line endings, and the author is left empty.
    EXPECT_EQ(test::ReadFile(folder / "Fresh/World.ini"), "[World]\r\nName=Fresh\r\nAuthor=\r\n\r\n[Cutscene Music]\r\n\r\n");
    // The start map position matches the room's default position of 1000, 1000, and all twelve
    // powers start at 0.
    EXPECT_EQ(test::ReadFile(folder / "Fresh/DefaultSavegame.ini"),
              "[Positions]\r\nX Map=1000\r\nY Map=1000\r\nX Pos=2\r\nY Pos=7\r\n[Powers]\r\nPower0=0\r\nPower1=0\r\n"
              "Power2=0\r\nPower3=0\r\nPower4=0\r\nPower5=0\r\nPower6=0\r\nPower7=0\r\nPower8=0\r\nPower9=0\r\n"
              "Power10=0\r\nPower11=0\r\n");
    TPWLevel level;
    level.LoadFromFile(mapFile, TGraphicsLoading::Skip);
    ASSERT_EQ(level.Rooms().size(), 1u);
    EXPECT_EQ(level.RoomPositions()[0], (TMapPosition{1000, 1000}));
    // By default the room is empty with parameters 1, 2, 0, 0, 0, 1.
    EXPECT_EQ(level.Rooms()[0]->Data, EmptyRoomData({1, 2, 0, 0, 0, 1}));
    EXPECT_EQ(level.Name, "Fresh");
}

TEST(NewLevelTest, TakesTheGivenNameAuthorRoomAndParametersIntoAnEmptyFolder)
{
    test::TTempFolder folder;
    fs::create_directory(folder / "empty");
    // The name's 0xE9 byte and a position at the int maximum must come back unchanged from
    // Map.bin.
    CreateNewLevel(folder.Path(), "empty", {"Caf\xE9", "Ann", {-5, 2147483647}, {9, 8, 7, 6, 5, 255}});
    TPWLevel level;
    level.LoadFromFile(folder / "empty/Map.bin", TGraphicsLoading::Skip);
    EXPECT_EQ(level.Name, "Caf\xE9");
    EXPECT_EQ(level.Author, "Ann");
    ASSERT_EQ(level.Rooms().size(), 1u);
    EXPECT_EQ(level.RoomPositions()[0], (TMapPosition{-5, 2147483647}));
    EXPECT_EQ(ParamsOf(level.Rooms()[0]->Data), (TRoomParams{9, 8, 7, 6, 5, 255}));
    // The start map position follows the given room position.
    EXPECT_EQ((std::pair{level.StartXMap, level.StartYMap}), (std::pair{-5, 2147483647}));
}

TEST(NewLevelTest, RefusesWithAMessageAndWritesNothing)
{
    test::TTempFolder folder;
    fs::create_directory(folder / "full");
    test::WriteFile(folder / "full/notes.txt", "mine");
    test::WriteFile(folder / "file", "mine");
    struct TCase {
        std::string Parent;
        std::string Name;
        TNewLevel Level;
        const char* Message;
    };
    // "file" names an existing file, so it counts as not an empty folder. An empty name, "..", and
    // names holding either kind of slash are refused, as are a missing parent and a parent that is
    // a file. The name may not hold \n and the author may not hold \r.
    const TCase cases[] = {
        {folder.Path(), "full", {}, "is not an empty folder"},
        {folder.Path(), "file", {}, "is not an empty folder"},
        {folder.Path(), "", {}, "cannot name a level's folder"},
        {folder.Path(), "..", {}, "cannot name a level's folder"},
        {folder.Path(), "a/b", {}, "cannot name a level's folder"},
        {folder.Path(), "a\\b", {}, "cannot name a level's folder"},
        {folder / "missing", "new", {}, "there is no such folder"},
        {folder / "file", "new", {}, "there is no such folder"},
        {folder.Path(), "new", {"two\nlines", ""}, "name must not hold a line break"},
        {folder.Path(), "new", {std::nullopt, "Ann\r[x0y0]"}, "author must not hold a line break"},
    };
    for (const TCase& c : cases) {
        // The check and the creation must refuse every case with the same message.
        for (const bool checkOnly : {true, false}) {
            try {
                if (checkOnly)
                    CheckNewLevel(c.Parent, c.Name, c.Level);
                else
                    CreateNewLevel(c.Parent, c.Name, c.Level);
                ADD_FAILURE() << c.Name << " was not refused" << (checkOnly ? " by the check" : "");
            } catch (const TError& error) {
                EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
            }
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        left.push_back(entry.path().lexically_relative(folder.Path()).string());
    std::sort(left.begin(), left.end());
    // Only the entries the test itself made remain, so no refusal wrote anything.
    EXPECT_EQ(left, (std::vector<std::string>{"file", "full", "full/notes.txt"}));
}

TEST(NewLevelTest, TheCheckPassesAMissingOrEmptyFolderAndWritesNothing)
{
    test::TTempFolder folder;
    fs::create_directory(folder / "empty");
    EXPECT_NO_THROW(CheckNewLevel(folder.Path(), "empty", {}));
    EXPECT_NO_THROW(CheckNewLevel(folder.Path(), "missing", {}));
    // The check leaves the empty folder empty and does not create the missing one.
    EXPECT_TRUE(fs::is_empty(folder / "empty"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace rw
