/*
 * Checks TPWLevel's room list and its three files. RoomAt gives the earliest room added at a
 * place. Loading reports six progress steps and two load stages. Files are found and rewritten in
 * whatever letter case they have on disk. A failed save leaves every old file in place, leaves no
 * temporary file behind and keeps the Modified mark. LevelFilesTest writes a two-room level into a
 * temporary folder, and each test loads or saves it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::Gzip;
using test::MapRecord;
using test::PatternRoom;
using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

// Counts the calls that OnChanged makes; its Changed member is bound to OnChanged in the
// failed-save test.
struct TChangeCounter {
    int changes = 0;
    void Changed(TPWLevel&) { ++changes; }
};

TEST(LevelTest, RoomAtFindsTheEarliestRoomAtAPlace)
{
    TPWLevel level;
    TPWRoom& first = level.AddRoom(1000, 1000, PatternRoom(1));
    level.AddRoom(-1, 1000, PatternRoom(2));
    // The second room at (1000, 1000) stays in the list at index 2, yet RoomAt still gives the
    // first.
    TPWRoom& same = level.AddRoom(1000, 1000, PatternRoom(3));
    EXPECT_EQ(level.RoomAt(1000, 1000), &first);
    EXPECT_EQ(level.RoomAt(-1, 1000)->Data, PatternRoom(2));
    EXPECT_EQ(level.RoomAt(1000, -1), nullptr);
    EXPECT_EQ(level.Rooms().size(), 3u);
    EXPECT_EQ(level.Rooms()[2].get(), &same);
}

TEST(LevelTest, RoomQueries)
{
    TPWLevel level;
    TRoomData data{};
    data[ObjectOffset(7, 249)] = 20;  // bank 0 object 20 in the last cell of the last layer
    // The bank byte of the same cell is set to 3, so object 14 there counts for bank 3 and not
    // bank 0.
    data[ObjectOffset(4, 0)] = 14;
    data[BankOffset(4, 0)] = 3;
    TPWRoom& room = level.AddRoom(0, 0, data);
    EXPECT_TRUE(room.ContainsObject(0, 20));
    EXPECT_TRUE(room.ContainsObject(3, 14));
    EXPECT_FALSE(room.ContainsObject(0, 14));
    // While ScriptLines is empty, the copy has no value at all rather than an empty list.
    EXPECT_FALSE(room.ScriptLinesCopy().has_value());
    room.ScriptLines = {"a"};
    EXPECT_EQ(room.ScriptLinesCopy(), TStringList{"a"});
}

class LevelFilesTest : public ::testing::Test {
protected:
    // Two rooms side by side at x1y1 and x2y1, a World.ini with a name and one line for x1y1, and
    // a savegame starting in map 1,1, all with CRLF line ends. `at` must end with a slash, since
    // the names are appended to it directly.
    void WriteLevel(const std::string& at)
    {
        WriteFile(at + "Map.bin", Gzip(MapRecord("x1y1", PatternRoom(1)) + MapRecord("x2y1", PatternRoom(2))));
        WriteFile(at + "World.ini", "[World]\r\nName=Old\r\n[x1y1]\r\nKey=1\r\n");
        WriteFile(at + "DefaultSavegame.ini", "[Positions]\r\nX Map=1\r\nY Map=1\r\n");
    }

    TTempFolder folder;
    // The expected log lines below begin with this same number and a tab.
    TPWLog log{1000};
};

TEST_F(LevelFilesTest, LoadingAnnouncesItsStepsAndLogsThem)
{
    WriteLevel(folder.Path());
    TPWLevel level(&log, test::TestGameFolder());
    std::vector<std::string> steps;
    // Each step is recorded as step/total with its text, so order, count and wording are checked
    // together.
    level.OnProgress = [&steps](TPWLevel&, int step, int total, const std::string& text) {
        steps.push_back(std::to_string(step) + "/" + std::to_string(total) + " " + text);
    };
    level.LoadFromFile(folder / "Map.bin");
    EXPECT_EQ(steps, (std::vector<std::string>{"0/6 Loading tiles", "1/6 Loading event params", "2/6 Loading tilesets",
                                                "3/6 Loading backgrounds", "4/6 Loading default savegame",
                                                "5/6 Organizing data"}));
    EXPECT_EQ(level.FileName(), folder / "Map.bin");
    EXPECT_EQ(level.Folder(), folder.Path());
    // The first line comes from the constructor, before LoadFromFile writes its own header.
    EXPECT_EQ(log.Pending()[0], "1000\tTPWLevel.Create(): creating tileset holders");
    EXPECT_EQ(log.Pending()[1], "1000\tTPWLevel.LoadFromFile(\"" + folder / "Map.bin" + "\"):");
    EXPECT_EQ(log.Pending()[2], "1000\t\tTPWLevel.LoadTiles()...");
    EXPECT_EQ(log.Pending().back(), "1000\tTPWLevel.LoadFromFile() complete.");
    EXPECT_FALSE(level.Modified);
}

// Another thread may start on each part of the level as soon as the load has made it whole.
TEST_F(LevelFilesTest, LoadStagesComeOnceTheirPartsAreWhole)
{
    WriteLevel(folder.Path());
    TPWLevel level(nullptr, test::TestGameFolder());
    std::vector<std::string> events;
    level.OnProgress = [&events](TPWLevel&, int step, int, const std::string&) { events.push_back(std::to_string(step)); };
    // Runs during the load. At the rooms stage both rooms hold their map data but have no script
    // lines and no neighbours. Only at NeighborsResolved are World.ini's lines attached and x1y1's
    // right neighbour set.
    level.OnLoadStage = [&events](TPWLevel& loading, TLoadStage stage) {
        const auto& rooms = loading.Rooms();
        const bool resolved = stage == TLoadStage::NeighborsResolved;
        events.push_back(resolved ? "neighbours" : "rooms");
        EXPECT_EQ(rooms.size(), 2u);
        EXPECT_EQ(rooms[1]->Data, PatternRoom(2));
        EXPECT_EQ(rooms[0]->ScriptLines, resolved ? TStringList{"Key=1"} : TStringList{});
        EXPECT_EQ(rooms[0]->Neighbor[EdgeRight], resolved ? rooms[1].get() : nullptr);
    };
    // With graphics skipped, the progress steps still run from 0 to 5.
    level.LoadFromFile(folder / "Map.bin", TGraphicsLoading::Skip);
    // The rooms stage follows step 0, which loads the tiles; the neighbours stage follows step 5,
    // which organizes the data.
    EXPECT_EQ(events, (std::vector<std::string>{"0", "rooms", "1", "2", "3", "4", "5", "neighbours"}));
}

TEST_F(LevelFilesTest, FilesAreFoundWithoutRegardToCase)
{
    WriteLevel(folder.Path());
    // Each file gets a different spelling, while loading still asks for Map.bin.
    std::filesystem::rename(folder / "Map.bin", folder / "map.bin");
    std::filesystem::rename(folder / "World.ini", folder / "WORLD.INI");
    std::filesystem::rename(folder / "DefaultSavegame.ini", folder / "defaultsavegame.ini");
    TPWLevel level(nullptr, test::TestGameFolder());
    level.LoadFromFile(folder / "Map.bin");
    EXPECT_EQ(level.Rooms().size(), 2u);
    EXPECT_EQ(level.Name, "Old");
    EXPECT_EQ(level.StartXMap, 1);

    // Saving replaces the files as they are spelt instead of adding second copies.
    level.SaveToFile(folder / "Map.bin");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the three renamed spellings remain, so the save wrote into them.
    EXPECT_EQ(names, (std::vector<std::string>{"WORLD.INI", "defaultsavegame.ini", "map.bin"}));
}

TEST_F(LevelFilesTest, EmptyLevelSavesAllThreeFilesIntoANewFolder)
{
    TPWLevel level(&log);
    const std::string target = folder.Path() + "new/";
    std::filesystem::create_directory(target);
    // The level is marked modified so the test can see the save clear the mark.
    level.MarkChanged();
    level.SaveToFile(target + "Map.bin");
    EXPECT_EQ(level.Folder(), target);
    EXPECT_FALSE(level.Modified);
    // Even an empty level writes World.ini, with empty World and Cutscene Music sections.
    EXPECT_EQ(ReadFile(target + "World.ini"), "[World]\r\n\r\n[Cutscene Music]\r\n\r\n");
    EXPECT_TRUE(std::filesystem::exists(target + "DefaultSavegame.ini"));
    TPWLevel reread(nullptr, test::TestGameFolder());
    reread.LoadFromFile(target + "Map.bin");
    EXPECT_TRUE(reread.Rooms().empty());
}

TEST_F(LevelFilesTest, FailedSaveKeepsEveryOldFileAndTheModifiedMark)
{
    WriteLevel(folder.Path());
    const std::string oldMap = ReadFile(folder / "Map.bin");
    const std::string oldWorld = ReadFile(folder / "World.ini");
    const std::string oldSavegame = ReadFile(folder / "DefaultSavegame.ini");

    TPWLevel level(&log, test::TestGameFolder());
    level.LoadFromFile(folder / "Map.bin");
    level.AddRoom(3, 1, PatternRoom(3));
    // A 100000-character line makes World.ini far larger than the gzipped map, so a size limit can
    // be made to fail in either file.
    level.RoomAt(1, 1)->ScriptLines.push_back(std::string(100000, 'k'));
    TTempFolder elsewhere;
    level.SaveToFile(elsewhere / "Map.bin");
    const unsigned long newMapSize = ReadFile(elsewhere / "Map.bin").size();
    // The two limits below rely on World.ini being more than 1000 bytes larger than the map.
    ASSERT_LT(newMapSize + 1000, ReadFile(elsewhere / "World.ini").size());
    TChangeCounter counter;
    // Changed is bound by member pointer, with the counter as its object.
    level.OnChanged.Add<&TChangeCounter::Changed>(&counter);
    level.MarkChanged();
    EXPECT_EQ(counter.changes, 1);

    // The new map's size plus 500 lets the map through with room to spare, yet stays at least 500
    // bytes under World.ini's size, as the assert above ensures.
    for (const unsigned long limit : {100ul, newMapSize + 500}) {  // fails in the map, then in World.ini
        log.ClearPending();
        {
            // The limit holds only inside this block, so the reads below and the final save run
            // without it.
            test::TFileSizeLimit full(limit);
            EXPECT_THROW(level.SaveToFile(folder / "Map.bin"), TError);
        }
        EXPECT_TRUE(level.Modified);
        EXPECT_TRUE(ReadFile(folder / "Map.bin") == oldMap);
        EXPECT_TRUE(ReadFile(folder / "World.ini") == oldWorld);
        EXPECT_TRUE(ReadFile(folder / "DefaultSavegame.ini") == oldSavegame);
        // Whatever the save wrote before it failed must be gone, leaving exactly the three old
        // files.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3) << "temporary files remain";
        EXPECT_TRUE(std::any_of(log.Pending().begin(), log.Pending().end(),
                                [](const std::string& line) { return line.rfind("100\t", 0) == 0; }))
            << "the failure is logged as an error";
        // The failure must not leave behind the indentation from the save's nested log lines.
        EXPECT_EQ(log.IndentLevel(), 0);
    }
    // With the limit gone, the same save succeeds and clears the mark.
    level.SaveToFile(folder / "Map.bin");
    EXPECT_FALSE(level.Modified);
}

}  // namespace
}  // namespace rw
