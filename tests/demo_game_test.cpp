// Runs the demo game generator into a temporary folder and checks what the README, the
// editor's users and other tests rely on: the levels load with their graphics, Meadow shows
// shifts, warps, powerups and wall-swim spots, the object pictures match the passability rules,
// and the stand-in game records how it was started.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "analysis/passability.h"
#include "app/files.h"
#include "app/text.h"
#include "level/level.h"
#include "level/magenta.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class DemoGame : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "roomwright-demo-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        game_ = pattern + "/game/";
        const std::string command = std::string("'") + MAKE_DEMO_GAME + "' '" + game_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { fs::remove_all(fs::path(game_).parent_path().parent_path()); }

    static std::unique_ptr<TPWLevel> Load(const std::string& levelName, const std::string& mapName)
    {
        auto level = std::make_unique<TPWLevel>(nullptr, game_);
        level->LoadFromFile(game_ + "Worlds/" + levelName + "/" + mapName);
        return level;
    }

    static std::string game_;
};
std::string DemoGame::game_;

// The value of a script key such as "ShiftXMap(A)=", matched as the game does, without case.
std::optional<std::int32_t> KeyValue(const TPWRoom& room, const std::string& key)
{
    std::optional<std::int32_t> value;
    for (const std::string& line : room.ScriptLines)
        if (StartsWith(LowerCase(line), LowerCase(key)))
            value = ParseInt32(Trim(std::string_view(line).substr(key.size())));
    return value;
}

bool HasKey(const TPWRoom& room, const std::string& key)
{
    for (const std::string& line : room.ScriptLines)
        if (StartsWith(LowerCase(line), LowerCase(key)))
            return true;
    return false;
}

std::optional<std::pair<int, int>> FindObject(const TPWRoom& room, std::uint8_t bank, std::uint8_t object)
{
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (room.Data[ObjectOffset(layer, cell)] == object && room.Data[BankOffset(layer, cell)] == bank)
                return std::pair{cell % RoomColumns, cell / RoomColumns};
    return std::nullopt;
}

bool OpenCell(TPWRoom& room, int column, int row)
{
    return room.EnsurePassabilityMask().At(column * CellSize + CellSize / 2, row * CellSize + CellSize / 2) == 0;
}

TEST_F(DemoGame, LevelsLoadWithTheirTilesetsAndGradients)
{
    const auto meadow = Load("Meadow", "Map.bin");
    EXPECT_EQ(meadow->Name, "Meadow");
    EXPECT_GE(meadow->Rooms().size(), 20u);
    // The level's own tileset 1 replaces the game's, which is drawn differently.
    ASSERT_TRUE(FileExists(game_ + "Data/Tilesets/Tileset1.png"));
    ASSERT_TRUE(FileExists(game_ + "Worlds/Meadow/Tilesets/Tileset1.png"));
    TPngImage shared;
    shared.LoadFromFile(game_ + "Data/Tilesets/Tileset1.png");
    ASSERT_TRUE(meadow->Tilesets[1]->Loaded);
    EXPECT_NE(meadow->Tilesets[1]->Image->Pixels(), shared.Pixels());

    // The Caves level is stored as map.bin and WORLD.INI.
    const auto caves = Load("Caves", "map.bin");
    EXPECT_EQ(caves->Name, "Caves");
    EXPECT_EQ(caves->Rooms().size(), 4u);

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
    for (int number = 0; number <= 4; ++number) {
        TPngImage image;
        image.LoadFromFile(game_ + "Data/Tilesets/Tileset" + std::to_string(number) + ".png");
        EXPECT_EQ(image.Width(), 384);
        EXPECT_EQ(image.Height(), 192);
        bool partialAlpha = false;
        for (std::size_t i = 3; i < image.Pixels().size(); i += 4)
            partialAlpha = partialAlpha || (image.Pixels()[i] != 0 && image.Pixels()[i] != 255);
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
    bool absolute = false;
    bool relative = false;
    for (const char letter : {'A', 'B', 'C'}) {
        const auto object = static_cast<std::uint8_t>(14 + (letter - 'A'));
        const std::string key = std::string("(") + letter + ")=";
        int shifts = 0;
        for (const auto& room : level->Rooms()) {
            const auto place = FindObject(*room, 0, object);
            const auto xMap = KeyValue(*room, "ShiftXMap" + key);
            const auto yMap = KeyValue(*room, "ShiftYMap" + key);
            if (!place || (!xMap && !yMap))
                continue;
            ++shifts;
            const bool isAbsolute = HasKey(*room, "ShiftAbsoluteTarget" + key);
            (isAbsolute ? absolute : relative) = true;
            const std::int32_t x = isAbsolute ? xMap.value_or(room->X()) : room->X() + xMap.value_or(0);
            const std::int32_t y = isAbsolute ? yMap.value_or(room->Y()) : room->Y() + yMap.value_or(0);
            TPWRoom* target = level->RoomAt(x, y);
            ASSERT_NE(target, nullptr) << letter << " from " << room->X() << "," << room->Y();
            EXPECT_TRUE(OpenCell(*target, KeyValue(*room, "ShiftXPos" + key).value_or(place->first),
                                 KeyValue(*room, "ShiftYPos" + key).value_or(place->second)))
                << letter << " from " << room->X() << "," << room->Y();
        }
        EXPECT_GE(shifts, 1) << letter;
    }
    EXPECT_TRUE(absolute);
    EXPECT_TRUE(relative);
}

TEST_F(DemoGame, MeadowWarpsAllFourEdgesToExistingRooms)
{
    const auto level = Load("Meadow", "Map.bin");
    struct TEdge {
        char Letter;
        int StepX;
        int StepY;
    };
    std::set<char> warped;
    for (const auto& room : level->Rooms()) {
        if (!room->ContainsObject(0, 20))
            continue;
        for (const TEdge edge : {TEdge{'L', -1, 0}, TEdge{'R', 1, 0}, TEdge{'U', 0, -1}, TEdge{'D', 0, 1}}) {
            const std::string key = std::string("(") + edge.Letter + ")=";
            const auto dx = KeyValue(*room, "WarpX" + key);
            const auto dy = KeyValue(*room, "WarpY" + key);
            if (!dx && !dy)
                continue;
            warped.insert(edge.Letter);
            EXPECT_NE(level->RoomAt(room->X() + dx.value_or(0) + edge.StepX, room->Y() + dy.value_or(0) + edge.StepY),
                      nullptr)
                << edge.Letter << " edge of " << room->X() << "," << room->Y();
        }
    }
    EXPECT_EQ(warped, (std::set<char>{'L', 'R', 'U', 'D'}));
}

TEST_F(DemoGame, MeadowHoldsAllTwelvePowerups)
{
    const auto level = Load("Meadow", "Map.bin");
    std::set<int> kinds;
    for (const auto& room : level->Rooms())
        for (int object = 0; object < 256; ++object)
            if (((object >= 3 && object <= 10) || (object >= 21 && object <= 24)) &&
                room->ContainsObject(0, static_cast<std::uint8_t>(object)))
                kinds.insert(object);
    EXPECT_EQ(kinds.size(), 12u);
}

// An edge stretch of at least five pixels open in the room and solid in its neighbour.
bool HasWallSwim(TPWLevel& level, TPWRoom& room, char edge)
{
    const bool vertical = edge == 'L' || edge == 'R';
    TPWRoom* neighbour = level.RoomAt(room.X() + (edge == 'R') - (edge == 'L'), room.Y() + (edge == 'D') - (edge == 'U'));
    if (!neighbour)
        return false;
    const TPassabilityMask& here = room.EnsurePassabilityMask();
    const TPassabilityMask& there = neighbour->EnsurePassabilityMask();
    const int length = vertical ? RoomHeight : RoomWidth;
    const int line = edge == 'R' ? RoomWidth - 1 : edge == 'D' ? RoomHeight - 1 : 0;
    const int facing = edge == 'L' ? RoomWidth - 1 : edge == 'U' ? RoomHeight - 1 : 0;
    int run = 0;
    for (int p = 0; p < length; ++p) {
        const bool open = (vertical ? here.At(line, p) : here.At(p, line)) == 0;
        const bool solid = (vertical ? there.At(facing, p) : there.At(p, facing)) != 0;
        run = open && solid ? run + 1 : 0;
        if (run >= 5)
            return true;
    }
    return false;
}

TEST_F(DemoGame, MeadowHasWallSwimSpots)
{
    const auto level = Load("Meadow", "Map.bin");
    struct TSpot {
        std::int32_t X;
        std::int32_t Y;
        char Edge;
    };
    const TSpot spots[] = {{1000, 1000, 'L'}, {1002, 1000, 'R'}, {1004, 1000, 'L'},
                           {1001, 1000, 'D'}, {1001, 1001, 'R'}, {1001, 1002, 'R'}};
    for (const TSpot& spot : spots) {
        TPWRoom* room = level->RoomAt(spot.X, spot.Y);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(HasWallSwim(*level, *room, spot.Edge)) << spot.X << "," << spot.Y << " " << spot.Edge;
    }
    // Where the ground simply runs on, there is none.
    EXPECT_FALSE(HasWallSwim(*level, *level->RoomAt(1000, 1000), 'R'));
}

// Each picture of an object that blocks passage is opaque exactly where its object blocks.
TEST_F(DemoGame, PassabilityObjectPicturesShowTheirSolidPart)
{
    struct TBank {
        std::uint8_t Number;
        std::vector<std::uint8_t> Objects;
    };
    const TBank banks[] = {{1, {1, 2, 5, 7, 8, 9, 10, 11, 12, 14, 17, 19, 21, 22, 24}},
                           {6, {10, 11, 12, 13}},
                           {15, {1, 2, 3, 4, 6}},
                           {16, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
    TPWLevel level(nullptr, game_);
    for (const TBank& bank : banks)
        for (const std::uint8_t object : bank.Objects) {
            TRoomData data{};
            data[ObjectOffset(4, 0)] = object;
            data[BankOffset(4, 0)] = bank.Number;
            TPWRoom& room = level.AddRoom(0, 0, data);
            TPngImage picture;
            picture.LoadFromFile(game_ + "Data/Objects/Bank" + std::to_string(bank.Number) + "/Object" +
                                 std::to_string(object) + ".png");
            ASSERT_EQ(picture.ColorType(), PngRgb);
            MakeMagentaTransparent(picture);
            int mismatches = 0;
            for (int y = 0; y < CellSize; ++y)
                for (int x = 0; x < CellSize; ++x)
                    mismatches += (picture.Pixel(x, y).A != 0) != (room.EnsurePassabilityMask().At(x, y) != 0);
            EXPECT_EQ(mismatches, 0) << "bank " << int(bank.Number) << " object " << int(object);
        }
    for (const std::uint8_t object : {5, 17})
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank12/Object" + std::to_string(object) + ".png"));
}

TEST_F(DemoGame, EveryBankHasAnOverviewAndBankZeroItsSpecialObjects)
{
    for (int bank = 0; bank <= 16; ++bank)
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank" + std::to_string(bank) + "/Bank.png")) << bank;
    for (const int object : {3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 21, 22, 23, 24})
        EXPECT_TRUE(FileExists(game_ + "Data/Objects/Bank0/Object" + std::to_string(object) + ".png")) << object;
}

TEST_F(DemoGame, StandInGameRecordsItsArgumentsAndWorkingFolder)
{
    const fs::perms perms = fs::status(game_ + "Pallowen.exe").permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    ASSERT_TRUE(fs::is_directory(game_ + "Saves"));
    const std::string command = "cd '" + game_ + "' && ./Pallowen.exe -Mode=Test && ./Pallowen.exe -Mode=Test";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const TStringList lines = ReadTextLines(game_ + "Saves/stand-in-runs.log");
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = "working folder: ";
    const std::string suffix = "; arguments: -Mode=Test";
    ASSERT_TRUE(lines[1].starts_with(prefix) && lines[1].ends_with(suffix)) << lines[1];
    const std::string folder = lines[1].substr(prefix.size(), lines[1].size() - prefix.size() - suffix.size());
    EXPECT_TRUE(fs::equivalent(folder, game_)) << folder;
}

}  // namespace
}  // namespace rw
