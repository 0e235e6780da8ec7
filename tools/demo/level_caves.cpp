/*
 * Writes the Caves demo world: four room plans become a TPWLevel saved to Worlds/Caves/Map.bin,
 * after which the map and world files are renamed to other letter cases. The folder is deleted and
 * recreated first, so nothing from an earlier run remains.
 */
#include <filesystem>

#include "level/level.h"
#include "tools/demo/levels.h"
#include "tools/demo/room_plan.h"

namespace rw::demo {

namespace {

constexpr std::uint8_t MeadowSet = 1;  // the game's own, not Meadow's local one
constexpr std::uint8_t CaveSet = 3;
constexpr std::uint8_t LagoonSet = 4;

// Two rooms on the surface, two below; the grotto's left edge warps round to the lake.
std::vector<TRoomPlan> CaveRooms()
{
    // Each room has 10 row strings of 25 cells. The ladder in column 15 of room 1001,1000 passes
    // through its floor and continues down column 15 of the lake room 1001,1001, whose portal A
    // shifts by -1,-1 back to room 1000,1000 at tile 2,7. The grotto's WarpX(L)=2 plus the
    // one-room step left, 1000 + 2 - 1, gives the lake at 1001.
    return {
        {1000, 1000, TScenery::Surface, MeadowSet, CaveSet, 1, 1,
         {".........................",
          ".........................",
          ".........................",
          ".........................",
          "..........===............",
          ".........................",
          ".........................",
          "..f...>.......f.....*....",
          "#########################",
          "#########################"},
         {"Message=The way into the caves is to the right."}},
        {1001, 1000, TScenery::Surface, MeadowSet, CaveSet, 1, 1,
         {".........................",
          ".........................",
          "..............SSSS.......",
          ".............SSSSSSS.....",
          "............SSSSSSSSS....",
          "...........SS.....SSSS...",
          "..........SS.......SSS...",
          "....f....SS....H....SS...",
          "###############H.########",
          "###############H.########"},
         {}},
        {1000, 1001, TScenery::Underground, CaveSet, LagoonSet, 4, 2,
         {"#########################",
          "#########################",
          ".........................",
          "..w......................",
          "........5................",
          ".......===...............",
          ".........................",
          "..o..........m...........",
          "#########################",
          "#########################"},
         {"WarpX(L)=2"}},
        {1001, 1001, TScenery::Underground, CaveSet, LagoonSet, 5, 2,
         {"###############H.########",
          "###############H.########",
          "...............H.........",
          "...............H.........",
          "...............H.........",
          "...............H.........",
          "..#~~~~~~~~~#..H.........",
          "..#~~~~~~~~~#..H.....a...",
          "###~~~~~~~~~#############",
          "####~~~~~~~##############"},
         {"ShiftXMap(A)=-1", "ShiftYMap(A)=-1", "ShiftXPos(A)=2", "ShiftYPos(A)=7"}},
    };
}

}  // namespace

void WriteCaves(const std::string& gameFolder)
{
    const std::string folder = gameFolder + "Worlds/Caves/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    TPWLevel level;
    AddRooms(level, CaveRooms());
    level.WorldLines = {"Name=Caves", "Author=Roomwright"};
    level.StartXMap = 1000;
    level.StartYMap = 1000;
    // The start tile 2,7 lies in the first row above the ground of room 1000,1000.
    level.StartXPos = 2;
    level.StartYPos = 7;
    // The renames below need both files that this save leaves in the folder, so they must come
    // after it.
    level.SaveToFile(folder + "Map.bin");
    // As a level copied from Windows may arrive: the editor must find its files all the same.
    std::filesystem::rename(folder + "Map.bin", folder + "map.bin");
    std::filesystem::rename(folder + "World.ini", folder + "WORLD.INI");
}

}  // namespace rw::demo
