// Writes the demo game folder: a small level made with the core's own save.

#include <filesystem>
#include <iostream>

#include "level/level.h"

namespace {

using namespace rw;

constexpr std::uint8_t GroundTile = 0x01;
constexpr std::uint8_t GrassTile = 0x11;

// Row 9 of layer 3 is ground across the whole room. Layer 1 has grass on row 8 at every third
// column, and the pattern shifts by one for each room column.
TRoomData DemoRoom(int column, int row)
{
    TRoomData data{};
    for (int x = 0; x < RoomColumns; ++x) {
        data[static_cast<std::size_t>(TileOffset(3, 9 * RoomColumns + x))] = GroundTile;
        data[static_cast<std::size_t>(TileOffset(1, 8 * RoomColumns + x))] = (x + column) % 3 == 0 ? GrassTile : 0;
    }
    // A ledge whose height differs per room, so neighbours meet at different heights.
    const int ledgeRow = 4 + (column + 2 * row) % 4;
    for (int x = 8; x < 16; ++x)
        data[static_cast<std::size_t>(TileOffset(3, ledgeRow * RoomColumns + x))] = GroundTile;
    data[TilesetA] = 1;
    data[TilesetB] = 2;
    // The top row of rooms gets music 1 and the second row gets music 2; the background number is
    // the room's column, 0 to 2.
    data[Music] = static_cast<std::uint8_t>(1 + row);
    data[Background] = static_cast<std::uint8_t>(column);
    return data;
}

void WriteMeadow(const std::string& gameFolder)
{
    const std::string folder = gameFolder + "Worlds/Meadow/";
    std::filesystem::create_directories(folder);
    TPWLevel level;
    // Six rooms at map places 1000-1002 by 1000-1001; the start room and the two message rooms are
    // among them.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            level.AddRoom(1000 + column, 1000 + row, DemoRoom(column, row));
    level.WorldLines = {"Name=Demo Meadow", "Author=Roomwright"};
    level.CutsceneMusicLines = {"Intro=1"};
    level.RoomAt(1000, 1000)->ScriptLines = {"Message=Welcome to the meadow"};
    level.RoomAt(1002, 1001)->ScriptLines = {"Message=The end of the meadow"};
    level.StartXMap = 1000;
    level.StartYMap = 1000;
    level.StartXPos = 2;
    level.StartYPos = 7;
    level.Powers[0] = true;
    level.SaveToFile(folder + "Map.bin");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: make-demo-game GAME_FOLDER\n";
        return 2;
    }
    std::string gameFolder = argv[1];
    // The folder path is joined by plain concatenation in WriteMeadow, so it must end in a slash.
    if (gameFolder.back() != '/')
        gameFolder += '/';
    // Failures while creating folders or saving end with status 1, kept apart from the usage
    // error's 2.
    try {
        WriteMeadow(gameFolder);
    } catch (const std::exception& error) {
        std::cerr << "make-demo-game: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
