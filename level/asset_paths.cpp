/*
 * Builds the paths of a level's graphics and of its map file. Tilesets and gradients try the level
 * folder first and fall back to the game's Data folder, while objects go straight to the game's
 * Data folder.
 */
#include "level/asset_paths.h"

#include <filesystem>

#include "app/files.h"

namespace rw {

namespace {

// Only the level's own file is tested; a missing shared file shows up when it is read.
std::string LevelOrGameFile(const std::string& levelFolder, const std::string& gameFolder, const std::string& relative)
{
    const std::string own = ResolveInFolder(levelFolder, relative);
    // For example, tileset 7 is the level's Tilesets/Tileset7.png when that exists, otherwise the
    // game folder's Data/Tilesets/Tileset7.png.
    return FileExists(own) ? own : ResolveInFolder(gameFolder, "Data/" + relative);
}

}  // namespace

std::string TilesetPath(const std::string& levelFolder, const std::string& gameFolder, std::uint8_t number)
{
    return LevelOrGameFile(levelFolder, gameFolder, "Tilesets/Tileset" + std::to_string(number) + ".png");
}

std::string GradientPath(const std::string& levelFolder, const std::string& gameFolder, std::uint8_t number)
{
    return LevelOrGameFile(levelFolder, gameFolder, "Gradients/Gradient" + std::to_string(number) + ".png");
}

std::string ObjectPath(const std::string& gameFolder, std::uint8_t bank, std::uint8_t index)
{
    // Bank 0, index 1 gives Data/Objects/Bank0/Object1.png under the game folder.
    return ResolveInFolder(gameFolder, "Data/Objects/Bank" + std::to_string(bank) + "/Object" + std::to_string(index) + ".png");
}

std::string LevelMapFile(const std::string& level)
{
    std::error_code error;
    // A path that is not a folder, or that cannot be checked, is taken as the map file itself; the
    // error code keeps is_directory from throwing.
    if (std::filesystem::is_directory(level, error))
        return ResolveInFolder(WithTrailingSlash(level), "Map.bin");
    return level;
}

}  // namespace rw
