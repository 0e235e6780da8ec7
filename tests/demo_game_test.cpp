// Runs the demo game generator into a temporary folder and checks what the README, the
// editor's users and other tests rely on: the levels load with their graphics, Meadow shows
// shifts, warps, powerups and wall-swim spots, the object pictures match the passability rules,
// and the stand-in game records how it was started.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "analysis/passability.h"
#include "analysis/powerup_list.h"
#include "analysis/wall_swim_checker.h"
#include "app/files.h"
#include "level/level.h"
#include "level/magenta.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// The demo game is generated only once for the whole suite, and every test reads from that shared
// folder.
class DemoGame : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp replaces the XXXXXX with a unique name and creates the folder; the game goes
        // into its game/ subfolder.
        std::string pattern = (fs::temp_directory_path() / "roomwright-demo-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        game_ = pattern + "/game/";
        // Both tool paths come from compile-time macros and are single-quoted for the shell.
        const std::string command = std::string("'") + MAKE_DEMO_GAME + "' '" + game_ + "' '" + STAND_IN_GAME + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // game_ ends in "/", so the first parent_path gives .../game and the second gives the mkdtemp
    // folder, which is then removed with everything inside it.
    static void TearDownTestSuite() { fs::remove_all(fs::path(game_).parent_path().parent_path()); }

    // The level is given the game folder so that it can find the game's shared graphics.
    static std::unique_ptr<TPWLevel> Load(const std::string& levelName, const std::string& mapName)
    {
        auto level = std::make_unique<TPWLevel>(nullptr, game_);
        level->LoadFromFile(game_ + "Worlds/" + levelName + "/" + mapName);
        return level;
    }

    static std::string game_;
};
std::string DemoGame::game_;

// Samples the passability mask at the centre pixel of the cell; zero means passable. For example,
// column 2, row 1 is read at x = 2 × CellSize + CellSize / 2.
bool OpenCell(TPWRoom& room, int column, int row)
{
    return EnsurePassabilityMask(room).At(column * CellSize + CellSize / 2, row * CellSize + CellSize / 2) == 0;
}

TEST_F(DemoGame, LevelsLoadWithTheirTilesetsAndGradients)
{
    const auto meadow = Load("Meadow", "Map.bin");
    EXPECT_EQ(meadow->Name, "Meadow");
    // At least 20 rooms.
    EXPECT_GE(meadow->Rooms().size(), 20u);
    // The level's own tileset 1 replaces the game's, which is drawn differently.
    ASSERT_TRUE(FileExists(game_ + "Data/Tilesets/Tileset1.png"));
    ASSERT_TRUE(FileExists(game_ + "Worlds/Meadow/Tilesets/Tileset1.png"));
    TPngImage shared;
    shared.LoadFromFile(game_ + "Data/Tilesets/Tileset1.png");
    ASSERT_TRUE(meadow->Tilesets[1]->Loaded);
    // The two pixel buffers must differ, showing that Meadow's own Tileset1 was loaded instead of
    // the game's.
    EXPECT_NE(meadow->Tilesets[1]->Image->Pixels(), shared.Pixels());

    // The Caves level is stored as map.bin and WORLD.INI.
    const auto caves = Load("Caves", "map.bin");
    EXPECT_EQ(caves->Name, "Caves");
    EXPECT_EQ(caves->Rooms().size(), 4u);

    // Every room of both levels must have tilesets A and B loaded and prepared, and a gradient
    // that is not empty.
    for (const TPWLevel* level : {meadow.get(), caves.get()})
        for (const auto& room : level->Rooms()) {
            for (const TRoomParam param : {TilesetA, TilesetB}) {
                const TPWTileset& tileset = *level->Tilesets[room->Param(param)];
                EXPECT_TRUE(tileset.Loaded && tileset.Prepared) << "tileset " << int(tileset.Number);
            }
            EXPECT_FALSE(level->Gradients[room->Param(Background)].Empty());
        }
}

TEST_F(DemoGame, TilesetsAreKeyedByMagentaOrCarryTheirOwnAlpha)
{
    // Tilesets 0 to 4 are all 384 × 192 pixels.
    for (int number = 0; number <= 4; ++number) {
        TPngImage image;
        image.LoadFromFile(game_ + "Data/Tilesets/Tileset" + std::to_string(number) + ".png");
        EXPECT_EQ(image.Width(), 384);
        EXPECT_EQ(image.Height(), 192);
        bool partialAlpha = false;
        // Starting at byte 3 and stepping by 4 visits the alpha byte of each RGBA pixel. Any value
        // other than 0 or 255 is partial alpha.
        for (std::size_t i = 3; i < image.Pixels().size(); i += 4)
            partialAlpha = partialAlpha || (image.Pixels()[i] != 0 && image.Pixels()[i] != 255);
        // Tileset 4 carries its own partial alpha in RGBA; the others are RGB with magenta at
        // pixel 0,0.
        if (number == 4) {
            EXPECT_EQ(image.ColorType(), PngRgba);
            EXPECT_TRUE(partialAlpha);
        } else {
            EXPECT_EQ(image.ColorType(), PngRgb);
            EXPECT_EQ(image.Pixel(0, 0), (TRgba{255, 0, 255, 255})) << "tile 0 is left plain";
        }
    }
}

TEST_F(DemoGame, MeadowHasShiftsOfAllLettersThatLandInOpenCells)
{
    const auto level = Load("Meadow", "Map.bin");
    std::set<char> letters;
    std::set<bool> absolute;
    // For each shift: collect its letter and whether its keys are absolute, then require that its
    // target room exists and that it lands in an open cell.
    for (const TPWShift& shift : level->Shifts) {
        letters.insert(shift.Index);
        absolute.insert(level->RoomAt(shift.FromRoomX, shift.FromRoomY)->ReadShiftKeys(shift.Index).Absolute);
        TPWRoom* target = level->RoomAt(shift.ToRoomX, shift.ToRoomY);
        ASSERT_NE(target, nullptr) << shift.Index << " from " << shift.FromRoomX << "," << shift.FromRoomY;
        EXPECT_TRUE(OpenCell(*target, shift.ToX, shift.ToY)) << shift.Index << " from " << shift.FromRoomX << ","
                                                             << shift.FromRoomY;
    }
    // Every letter from A to C is used, and there are both relative and absolute shifts.
    EXPECT_EQ(letters, (std::set<char>{'A', 'B', 'C'}));
    EXPECT_EQ(absolute, (std::set<bool>{false, true}));
}

TEST_F(DemoGame, MeadowWarpsAllFourEdgesToExistingRooms)
{
    const auto level = Load("Meadow", "Map.bin");
    std::set<int> warped;
    for (const auto& room : level->Rooms())
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            if (room->HasWarp[edge]) {
                warped.insert(edge);
                EXPECT_NE(room->Neighbor[edge], nullptr) << edge << " edge of " << room->X() << "," << room->Y();
            }
    EXPECT_EQ(warped, (std::set<int>{EdgeLeft, EdgeRight, EdgeUp, EdgeDown}));
}

TEST_F(DemoGame, MeadowHoldsAllTwelvePowerups)
{
    const auto level = Load("Meadow", "Map.bin");
    TPowerupList powerups;
    powerups.Scan(*level);
    std::set<int> kinds;
    for (const TPowerup& powerup : powerups.Entries())
        kinds.insert(powerup.Kind);
    // Twelve distinct powerup kinds.
    EXPECT_EQ(kinds.size(), 12u);
}

TEST_F(DemoGame, MeadowHasItsWallSwimSpots)
{
    const auto level = Load("Meadow", "Map.bin");
    TWallSwimChecker checker(nullptr);
    checker.Check(*level);
    std::set<std::tuple<std::int32_t, std::int32_t, char>> spots;
    for (const TWallSwim& finding : checker.Findings()) {
        // A vertical finding, where X1 equals X2, is on the left edge at x 0 and otherwise on the
        // right. A horizontal finding is on the top edge at y 0 and otherwise on the bottom.
        const char edge = finding.X1 == finding.X2 ? (finding.X1 == 0 ? 'L' : 'R') : (finding.Y1 == 0 ? 'U' : 'D');
        spots.emplace(finding.RoomX, finding.RoomY, edge);
    }
    EXPECT_EQ(spots, (std::set<std::tuple<std::int32_t, std::int32_t, char>>{
                         {1000, 1000, 'L'}, {1002, 1000, 'R'}, {1004, 1000, 'L'},
                         {1001, 1000, 'D'}, {1001, 1001, 'R'}, {1001, 1002, 'R'}}));
}

// Each picture of an object that blocks passage is opaque exactly where its object blocks.
TEST_F(DemoGame, PassabilityObjectPicturesShowTheirSolidPart)
{
    struct TBank {
        std::uint8_t Number;
        std::vector<std::uint8_t> Objects;
    };
    // The objects in each bank whose pictures are checked against the passability rules.
    const TBank banks[] = {{1, {1, 2, 5, 7, 8, 9, 10, 11, 12, 14, 17, 19, 21, 22, 24}},
                           {6, {10, 11, 12, 13}},
                           {15, {1, 2, 3, 4, 6}},
                           {16, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
    TPWLevel level(nullptr, game_);
    for (const TBank& bank : banks)
        for (const std::uint8_t object : bank.Objects) {
            // Each object is placed alone in cell 0 of layer 4, so its mask occupies the top-left
            // CellSize square.
            TRoomData data{};
            data[ObjectOffset(4, 0)] = object;
            data[BankOffset(4, 0)] = bank.Number;
            TPWRoom& room = level.AddRoom(0, 0, data);
            TPngImage picture;
            picture.LoadFromFile(game_ + "Data/Objects/Bank" + std::to_string(bank.Number) + "/Object" +
                                 std::to_string(object) + ".png");
            ASSERT_EQ(picture.ColorType(), PngRgb);
            // After magenta is made transparent, opaque pixels must match exactly the pixels that
            // are not zero in the mask.
            MakeMagentaTransparent(picture);
            int mismatches = 0;
            for (int y = 0; y < CellSize; ++y)
                for (int x = 0; x < CellSize; ++x)
                    mismatches += (picture.Pixel(x, y).A != 0) != (EnsurePassabilityMask(room).At(x, y) != 0);
            EXPECT_EQ(mismatches, 0) << "bank " << int(bank.Number) << " object " << int(object);
        }
    // Objects 5 and 17 of bank 12 are not checked against the mask, but their pictures must still
    // exist.
    for (const std::uint8_t object : {5, 17})
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank12/Object" + std::to_string(object) + ".png"));
}

TEST_F(DemoGame, EveryBankHasAnOverviewAndBankZeroItsSpecialObjects)
{
    // Banks 0 to 16 each have a Bank.png.
    for (int bank = 0; bank <= 16; ++bank)
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank" + std::to_string(bank) + "/Bank.png")) << bank;
    for (const int object : {3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 21, 22, 23, 24})
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank0/Object" + std::to_string(object) + ".png")) << object;
}

TEST_F(DemoGame, StandInGameRecordsItsArgumentsWorkingFolderAndTestSave)
{
    const fs::perms perms = fs::status(game_ + "Pallowen.exe").permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    ASSERT_TRUE(fs::is_directory(game_ + "Saves"));
    const std::string log = game_ + "Saves/stand-in-runs.log";
    // The first run has no test save, so the log records "no test save".
    const std::string run = "cd '" + game_ + "' && ./Pallowen.exe -Mode=Test";
    ASSERT_EQ(std::system(run.c_str()), 0);
    // The game's own system finds the save folder in any letter case; the log goes there too.
    fs::rename(game_ + "Saves", game_ + "SAVES");
    // This content is 22 bytes long, which is the count the log must report.
    WriteFile(game_ + "SAVES/TestLevel.temp", "[Positions]\r\nX Map=3\r\n");
    const std::string second = "cd '" + game_ + "' && ./Pallowen.exe -Mode=Test 'two words'";
    const int status = std::system(second.c_str());
    // The folder is renamed back and the save removed before the status is asserted, so a failure
    // still leaves the shared game folder as the other tests expect.
    fs::rename(game_ + "SAVES", game_ + "Saves");
    fs::remove(game_ + "Saves/TestLevel.temp");
    ASSERT_EQ(status, 0);

    // The log records the resolved working folder, so the expected text is built from the
    // canonical path.
    const std::string folder = fs::canonical(game_).string();
    // Each run writes its working folder and its arguments joined by spaces, followed by either
    // "no test save" or the save's size and content.
    EXPECT_EQ(ReadFile(log), "working folder: " + folder + "; arguments: -Mode=Test\nno test save\n"
                             "working folder: " + folder + "; arguments: -Mode=Test two words\n"
                             "test save, 22 bytes:\n[Positions]\r\nX Map=3\r\n\n");
    // The log is removed so that a later run of this test starts from an empty log.
    fs::remove(log);
}

}  // namespace
}  // namespace rw
