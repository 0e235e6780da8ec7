/*
 * Lists the colours the demo tilesets are drawn in. There are five shared themes, numbered 0 to 4,
 * of which only number 4 is saved with its own alpha, and a separate autumn-coloured theme for the
 * Meadow level. The colours follow TTheme's field order: earth, grass, stone, brick, mortar, wood,
 * metal, leaves, flower, liquid, accent.
 */
#include "tools/demo/tileset_theme.h"

#include "tools/demo/colors.h"

namespace rw::demo {

std::vector<TTheme> SharedThemes()
{
    return {
        {0, "TILESET 0 BASIC", false, Rgb(120, 110, 100), Rgb(120, 160, 110), Rgb(160, 160, 165), Rgb(170, 120, 100),
         Rgb(200, 195, 185), Rgb(160, 125, 85), Rgb(130, 135, 150), Rgb(90, 140, 90), Rgb(220, 220, 90),
         Rgb(90, 130, 200), Rgb(70, 110, 200)},
        {1, "TILESET 1 MEADOW", false, Rgb(134, 90, 52), Rgb(84, 176, 60), Rgb(150, 150, 160), Rgb(184, 72, 52),
         Rgb(214, 204, 184), Rgb(176, 124, 64), Rgb(120, 130, 150), Rgb(46, 140, 60), Rgb(236, 84, 140),
         Rgb(60, 120, 220), Rgb(240, 196, 40)},
        {2, "TILESET 2 CASTLE", false, Rgb(104, 94, 92), Rgb(104, 134, 74), Rgb(172, 172, 182), Rgb(140, 142, 162),
         Rgb(84, 84, 98), Rgb(124, 82, 50), Rgb(100, 112, 142), Rgb(62, 112, 62), Rgb(206, 60, 60),
         Rgb(50, 90, 170), Rgb(60, 90, 210)},
        {3, "TILESET 3 CAVE", false, Rgb(92, 72, 104), Rgb(70, 154, 140), Rgb(112, 102, 132), Rgb(124, 82, 112),
         Rgb(58, 48, 70), Rgb(112, 82, 62), Rgb(90, 92, 124), Rgb(62, 132, 112), Rgb(120, 224, 244),
         Rgb(40, 92, 164), Rgb(160, 240, 255)},
        {4, "TILESET 4 LAGOON", true, Rgb(222, 192, 132), Rgb(90, 200, 120), Rgb(202, 182, 152), Rgb(212, 162, 112),
         Rgb(242, 222, 182), Rgb(152, 102, 62), Rgb(110, 150, 160), Rgb(40, 160, 120), Rgb(250, 122, 100),
         Rgb(40, 140, 224), Rgb(250, 110, 90)},
    };
}

TTheme MeadowLocalTheme()
{
    // Uses number 1 like the shared Meadow theme, so WriteTileset also names its file
    // Tileset1.png; written into the same folder, one would replace the other.
    return {1, "LOCAL 1 AUTUMN", false, Rgb(118, 76, 46), Rgb(218, 142, 38), Rgb(162, 152, 142), Rgb(172, 82, 52),
            Rgb(224, 204, 170), Rgb(150, 96, 50), Rgb(124, 120, 130), Rgb(212, 100, 36), Rgb(246, 206, 60),
            Rgb(70, 110, 190), Rgb(196, 56, 36)};
}

}  // namespace rw::demo
