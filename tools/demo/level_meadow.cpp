/*
 * Writes the Meadow demo world into a freshly emptied Worlds/Meadow folder: a local tileset from
 * MeadowLocalTheme goes under Tilesets, then the room plans from MeadowRooms are added to a
 * TPWLevel and saved as Map.bin. Sky, Surface, Garden and Cave fill in the scenery, tilesets,
 * background and final number shared by each kind of room, so most table entries give only
 * position, rows and script. The pond, castle and treetop mix those settings differently and are
 * written out whole. Rooms join through shared edges, ladders, holes, warps and shift portals,
 * whose numbers must agree with the rooms they point at.
 */
#include <filesystem>

#include "level/level.h"
#include "tools/demo/levels.h"
#include "tools/demo/room_plan.h"
#include "tools/demo/tileset_picture.h"
#include "tools/demo/tileset_theme.h"

namespace rw::demo {

namespace {

// Tilesets, gradients and music of the rooms.
constexpr std::uint8_t MeadowSet = 1;  // the level brings its own tileset 1
// The second tileset of the Sky and Surface builders and of the castle room.
constexpr std::uint8_t CastleSet = 2;
// The first tileset of every Cave room, paired with LagoonSet by the Cave builder.
constexpr std::uint8_t CaveSet = 3;
// Every room that has '~' water uses this set: the pond, the first garden and the deepest cave.
constexpr std::uint8_t LagoonSet = 4;  // water with partial alpha
// These background numbers match the GradientN.png files written by WriteGradients. The day sky
// serves the Surface builder, the pond and the castle.
constexpr std::uint8_t DaySky = 1;
// Used only by the Sky builder, so by the four sky rooms at y 999, x 1000 to 1003.
constexpr std::uint8_t SunsetSky = 2;
// Used by the Garden builder and the treetop, the three rooms at x 1010 and 1011.
constexpr std::uint8_t NightSky = 3;
// Background of the five cave rooms at y 1001, x 999 to 1003.
constexpr std::uint8_t CaveDark = 4;
// Background of the three deep rooms at y 1002.
constexpr std::uint8_t DeepWater = 5;

using TRows = std::array<std::string_view, RoomRows>;

// Rows arrive as a std::array of RoomRows views, so an entry with more rows than that does not
// compile. Sky rooms get Sky scenery, the sunset background and the number 1, and the script
// defaults to empty.
TRoomPlan Sky(std::int32_t x, std::int32_t y, TRows rows, TStringList script = {})
{
    // The beanstalk at 1003,999 adds WarpX(U)=8 and WarpY(U)=1 to the upward step: 1003 + 8 = 1011
    // and 999 + 1 - 1 = 999 give the treetop, whose ladder sits in column 12 like the beanstalk's.
    return {x, y, TScenery::Sky, MeadowSet, CastleSet, SunsetSky, 1, rows, std::move(script)};
}

// Surface rooms share the sky rooms' tilesets and number but use the day background. All of them
// have solid ground in rows 8 and 9 except the field at 1001,1000, whose pit at columns 10 to 12
// drops into the cave below.
TRoomPlan Surface(std::int32_t x, std::int32_t y, TRows rows, TStringList script = {})
{
    // At 1004,1000, WarpX(R)=5 plus the step right gives 1004 + 5 + 1 = 1010, the first garden.
    // The garden's WarpX(L)=-5 leads back by 1010 - 5 - 1 = 1004.
    return {x, y, TScenery::Surface, MeadowSet, CastleSet, DaySky, 1, rows, std::move(script)};
}

// Gardens keep Surface scenery but take LagoonSet, the night background and the number 3. The
// treetop at 1011,999 has the same settings with Sky scenery, so it is spelt out instead.
TRoomPlan Garden(std::int32_t x, std::int32_t y, TRows rows, TStringList script = {})
{
    // Portal C in the second garden shifts by -11,0 to the start room 1000,1000, tile 9,7. Portal
    // B in the castle reaches the first garden through the absolute target 1010,1000, tile 2,7, an
    // empty cell in the row above the ground.
    return {x, y, TScenery::Surface, MeadowSet, LagoonSet, NightSky, 3, rows, std::move(script)};
}

// Only caves take the background as a parameter: CaveDark at y 1001 and DeepWater at y 1002. All
// caves use the cave and lagoon sets, Underground scenery and the number 2.
TRoomPlan Cave(std::int32_t x, std::int32_t y, std::uint8_t gradient, TRows rows, TStringList script = {})
{
    // The shaft at columns 5 and 6 of 1001,1001 lines up with the ladder in column 5 of 1001,1002,
    // which runs down to that room's floor. Portal A of 1000,1002 returns absolutely to 1000,1000,
    // tile 5,7, and portal C of 1002,1002 shifts by -2 to the pond at 1002,1000. Its WarpY(D)=-4
    // turns the fall through the floor gap at columns 15 to 17 into 1002 - 4 + 1 = 999, the sky
    // room above the pond.
    return {x, y, TScenery::Underground, CaveSet, LagoonSet, gradient, 2, rows, std::move(script)};
}

// Map, y from 999 (sky) to 1002 (deep caves); the hidden garden lies apart at x 1010 and 1011:
//
//          998    999    1000   1001   1002   1003   1004   ...  1010    1011
//   999                  Sky0   Sky1   Sky2   Sky3                        Treetop
//   1000   West   Hill   Start  Field  Pond   Castle East        Garden1 Garden2
//   1001          Cellar Cave0  Cave1  Cave2  Cave3
//   1002                 Deep0  Deep1  Deep2
//
// Symbols: '#' ground, '=' platform, '~' water, 'B' bricks, 'R' rock, '_' stone ledge,
// '%' lattice, 'H' ladder, 'T' trunk, 'O' leaves, '*' bush; objects: 'a' 'b' 'c' shift
// portals, 'w' warp, '1'..'8' powerups Run .. Hologram, 'r' 'y' 'u' 'p' keys, 'x' marked
// brick, 'z' filled cell, 'k' crate, 'n' hay bale, 's' steel, 'q' 'i' girders, 'j' 'd' ramps,
// 'f' flowers, '>' sign, 't' torch, 'l' lantern, 'm' mushroom, 'o' crystal, 'e' bird.
std::vector<TRoomPlan> MeadowRooms()
{
    // Each map position appears once. The powerups '1' to '8' each appear once, in Field, Hill,
    // Sky1, Cave0, Cellar, Deep1, Sky2 and Garden2 respectively, and the keys 'r', 'y', 'u', 'p'
    // sit in Castle, Pond, Deep0 and Garden1. The start room's portal A shifts by 2,1 to 1002,1001
    // and arrives at tile 9,7, to the right of that room's portal A, which shifts by -2,-1 back.
    return {
        Sky(1000, 999, {".........................",
                        ".........................",
                        "....e....................",
                        "................===......",
                        ".........................",
                        "........---..............",
                        ".........................",
                        "..===....................",
                        ".........................",
                        "........................."}),
        Sky(1001, 999, {".........................",
                        "..........3..............",
                        ".........===.............",
                        ".........................",
                        "....===.........====.....",
                        ".........................",
                        "..............e..........",
                        "...======................",
                        ".........................",
                        "........................."}),
        Sky(1002, 999, {".........................",
                        ".........................",
                        "..................7......",
                        ".................===.....",
                        ".........................",
                        ".....====................",
                        ".........................",
                        "............====.........",
                        ".........................",
                        "........................."}),
        // A beanstalk: climbing out of the top leads to the treetop above the hidden garden.
        Sky(1003, 999,
            {"............H............",
             "............Hw...........",
             "............H............",
             "..........==H............",
             "............H............",
             "............H==..........",
             "............H............",
             "..........==H............",
             "............H............",
             "............H............"},
            {"WarpX(U)=8", "WarpY(U)=1"}),
        {1011, 999, TScenery::Sky, MeadowSet, LagoonSet, NightSky, 3, {".........................",
                        "..e......................",
                        "........OOO.......OOO....",
                        ".......OOOOO.g...OOOOO...",
                        "........OOO=====..OOO....",
                        ".........T..H......T.....",
                        ".........T..H......T.....",
                        ".........T..H......T.....",
                        ".........T..H......T.....",
                        ".........T..H......T....."}, {}},

        Surface(998, 1000, {".........................",
                            ".........................",
                            "SS.......................",
                            "SS.......................",
                            "SS...........==..........",
                            "SS.......................",
                            "SS.......................",
                            "SS..f.....>.......*...f..",
                            "#########################",
                            "#########################"}),
        // The ground steps down into the start room: its left edge is open in row 7.
        Surface(999, 1000, {".........................",
                            ".........................",
                            "..........OOO............",
                            ".........OOOOO...........",
                            "..........OOO.....===....",
                            "...........T.............",
                            "...........T....2........",
                            "......f....T.../#########",
                            "#########################",
                            "#########################"}),
        Surface(1000, 1000,
                {".........................",
                 ".........................",
                 ".........................",
                 "...............===.......",
                 ".........................",
                 "..........====...........",
                 ".........................",
                 "..f.....a...>.....f...*..",
                 "#########################",
                 "#########################"},
                {"Message=Welcome to the meadow! Portal A leads into the caves.", "ShiftXMap(A)=2",
                 "ShiftYMap(A)=1", "ShiftXPos(A)=9", "ShiftYPos(A)=7"}),
        // The pit ends on the cave ceiling below.
        Surface(1001, 1000, {".........................",
                             ".........................",
                             ".........................",
                             "....................===..",
                             "....1....................",
                             "...====.......===........",
                             ".........................",
                             "......f...........n...f..",
                             "##########...############",
                             "##########...############"}),
        // The castle walls stand right at the pond's right edge and at the left edge of the
        // room east of the castle, rows 2 to 5.
        {1002, 1000, TScenery::Surface, MeadowSet, LagoonSet, DaySky, 1,
         {".........................",
          ".........................",
          ".........................",
          ".........................",
          "..........y..............",
          ".........===.............",
          ".........................",
          "...f..................f..",
          "#####~~~~~~~~~~~~~~######",
          "######~~~~~~~~~~~~#######"},
         {}},
        {1003, 1000, TScenery::Castle, MeadowSet, CastleSet, DaySky, 1,
         {".........................",
          ".BBBBBBBBBBBBBBBBBBBBBBBB",
          "BB....t.....t......t...BB",
          "BB..........r..........xB",
          "BB.........___.........xB",
          "BB.....................BB",
          "....%%....||.........K...",
          "..........b.....k...KK...",
          "#########################",
          "#########################"},
         {"Message=The castle. Portal B leads to the hidden garden.", "ShiftXMap(B)=1010", "ShiftYMap(B)=1000",
          "ShiftXPos(B)=2", "ShiftYPos(B)=7", "ShiftAbsoluteTarget(B)=True"}},
        // Walking out to the right leads into the hidden garden.
        Surface(1004, 1000,
                {".........................",
                 ".........................",
                 ".........................",
                 ".........................",
                 "...............w.........",
                 ".............=====.......",
                 ".........................",
                 "...f.......>.........f..*",
                 "#########################",
                 "#########################"},
                {"WarpX(R)=5"}),
        Garden(1010, 1000,
               {".........................",
                ".........................",
                "...w.....................",
                ".........................",
                "...........p.............",
                "..........===......OOO...",
                "....................T....",
                "<f.f.f...f.f.f......T..*.",
                "##############~~~~~######",
                "###############~~~#######"},
               {"Message=A hidden garden, far to the east.", "WarpX(L)=-5"}),
        Garden(1011, 1000,
               {".........T..H......T.....",
                ".........T..H......T.....",
                ".........T..H......T.....",
                ".........T..H......T.....",
                ".........T..H......T.....",
                ".........T..H......T.....",
                ".........T..H......T.....",
                "...8.....T.cH....f.T..f..",
                "#########################",
                "#########################"},
               {"ShiftXMap(C)=-11", "ShiftYMap(C)=0", "ShiftXPos(C)=9", "ShiftYPos(C)=7"}),

        Cave(999, 1001, CaveDark, {"#########################",
                                   "#########################",
                                   "##.......................",
                                   "##.......................",
                                   "##...5...................",
                                   "##..===..................",
                                   "##.......................",
                                   "##.....m!.^^^..o.........",
                                   "#########################",
                                   "#########################"}),
        Cave(1000, 1001, CaveDark, {"#########################",
                                    "#########################",
                                    ".........................",
                                    ".........................",
                                    "......4..................",
                                    ".....===.......RR........",
                                    "...............RR........",
                                    "..o.........RR.RR....t...",
                                    "#########################",
                                    "#########################"}),
        // The shaft at columns 5 and 6 leads down; the rocks of the next room block rows 5 to 7
        // of the right edge.
        Cave(1001, 1001, CaveDark, {"#########################",
                                    "#########################",
                                    ".........................",
                                    ".........................",
                                    "..............===........",
                                    ".........................",
                                    ".........................",
                                    ".......m.........o.......",
                                    "#####H.##################",
                                    "#####H.##################"}),
        Cave(1002, 1001, CaveDark,
             {"#########################",
              "#########################",
              ".........................",
              ".........................",
              ".........................",
              "##.......................",
              "##........====...........",
              "##..a............o.......",
              "#########################",
              "#########################"},
             {"ShiftXMap(A)=-2", "ShiftYMap(A)=-1"}),
        Cave(1003, 1001, CaveDark, {"#########################",
                                    "#########################",
                                    "..zz..................MMM",
                                    "...........i..........MMM",
                                    "...........i...qqqq...MMM",
                                    "...........i..........MMM",
                                    "...........i.....s....MMM",
                                    ".....jsd...i....ss..l.MMM",
                                    "#########################",
                                    "#########################"}),

        Cave(1000, 1002, DeepWater,
             {"#########################",
              "#########################",
              "##.....V.....V...........",
              "##.......................",
              "##..u....................",
              "##.====..................",
              "##.......................",
              "##.......a.......o.......",
              "#########################",
              "#########################"},
             {"ShiftXMap(A)=1000", "ShiftYMap(A)=1000", "ShiftXPos(A)=5", "ShiftYPos(A)=7",
              "ShiftAbsoluteTarget(A)=True"}),
        Cave(1001, 1002, DeepWater, {"#####H.##################",
                                     "#####H.##################",
                                     ".....H...................",
                                     ".....H...................",
                                     ".....H..........6........",
                                     ".....H.........===.......",
                                     ".....H...................",
                                     "..o..H.............m.....",
                                     "#########################",
                                     "#########################"}),
        // Falling through the hole in the floor leads to the sky; portal C leads up to the pond.
        Cave(1002, 1002, DeepWater,
             {"#########################",
              "#########################",
              ".........................",
              ".........................",
              "....................c....",
              "..........w..............",
              "~~~~~~~~.................",
              "~~~~~~~~.................",
              "~~~~~~~~~######...#######",
              "~~~~~~~~~######...#######"},
             {"Message=Deep water. Fall through the floor to reach the sky.", "ShiftYMap(C)=-2", "WarpY(D)=-4"}),
    };
}

}  // namespace

void WriteMeadow(const std::string& gameFolder)
{
    const std::string folder = gameFolder + "Worlds/Meadow/";
    // Deleting the folder first drops files from an earlier run; create_directories then recreates
    // both the folder and its Tilesets subfolder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "Tilesets/");
    // Supplies the level's own tileset 1, which every room above ground names as its first set.
    WriteTileset(MeadowLocalTheme(), folder + "Tilesets/");

    TPWLevel level;
    AddRooms(level, MeadowRooms());
    level.WorldLines = {"Name=Meadow", "Author=Roomwright"};
    // Unlike Caves, this world names cutscene music, Intro=1.
    level.CutsceneMusicLines = {"Intro=1"};
    // Start at tile 3,7 of room 1000,1000, an empty cell in the row just above the ground and left
    // of portal A at column 8.
    level.StartXMap = 1000;
    level.StartYMap = 1000;
    level.StartXPos = 3;
    level.StartYPos = 7;
    // Saved under its usual case, unlike Caves, which renames its files after saving.
    level.SaveToFile(folder + "Map.bin");
}

}  // namespace rw::demo
