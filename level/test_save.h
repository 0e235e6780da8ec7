#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/text.h"
#include "level/level.h"
#include "level/map_position.h"

namespace rw {

// Where the game begins a test-play of a level: a cell of a room, with the powers chosen.
struct TTestPlay {
    TMapPosition Room;
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::string WorldFolder;  // the level folder's name, as the game's Worlds folder holds it
    std::array<bool, PowerCount> Powers{};
};

// The lines of the game's test save file: the start keys of DefaultSavegame.ini and the world.
TStringList TestSaveLines(const TTestPlay& play);

// Writes the game folder's Saves/TestLevel.temp anew, its names found without regard to case,
// and returns its path. Throws TError; when the file cannot be created, with a message that
// names the file and asks to check its folder.
std::string WriteTestSave(const std::string& gameFolder, const TTestPlay& play);

}  // namespace rw
