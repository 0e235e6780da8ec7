#pragma once

#include <cstdint>
#include <string>

namespace rw {

// Where the game keeps a level's graphics. Tilesets and gradients a level brings in its own
// folder win over the game's shared ones; objects always come from the game folder. Names are
// matched without regard to case.
std::string TilesetPath(const std::string& levelFolder, const std::string& gameFolder, std::uint8_t number);
std::string GradientPath(const std::string& levelFolder, const std::string& gameFolder, std::uint8_t number);
// The map file of a level given as its folder (the map file found without regard to case) or as
// the map file itself.
std::string LevelMapFile(const std::string& level);

std::string ObjectPath(const std::string& gameFolder, std::uint8_t bank, std::uint8_t index);

}  // namespace rw
