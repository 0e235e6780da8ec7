#pragma once

#include <string>
#include <vector>

#include "level/png_image.h"

namespace rw::demo {

// The colours one demo tileset is drawn in, and how it is saved.
struct TTheme {
    int Number;
    std::string Label;  // spelled on the plates of the last tile row, up to 16 letters
    bool OwnAlpha;      // saved with its own alpha channel instead of magenta keying
    TRgba Earth;
    TRgba Grass;
    TRgba Stone;
    TRgba Brick;
    TRgba Mortar;
    TRgba Wood;
    TRgba Metal;
    TRgba Leaves;
    TRgba Flower;
    TRgba Liquid;
    TRgba Accent;
};

// The tilesets of the game's shared Data folder.
std::vector<TTheme> SharedThemes();
// The Meadow level's own tileset, drawn over a number the shared folder also has.
TTheme MeadowLocalTheme();

}  // namespace rw::demo
