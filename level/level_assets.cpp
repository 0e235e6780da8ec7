/*
 * Reads the tilesets and gradients that the level's rooms refer to. LoadTilesets unloads every
 * tileset, marks those named by any room's TilesetA or TilesetB parameter, and loads only the
 * marked ones from the level folder and the game folder. LoadBackgrounds collects each room's
 * Background parameter and loads each such gradient once. LoadTileset and LoadBackground read a
 * single one on demand.
 */
#include "app/error.h"
#include "app/log.h"
#include "level/asset_paths.h"
#include "level/level.h"

namespace rw {

void TPWLevel::LoadTilesets()
{
    LogLine(LogInfo, "TPWLevel.LoadTilesets()...");
    TLogIndent indent(Log);
    // Every tileset is unloaded and unmarked first, so one no longer used by any room keeps no
    // data.
    for (const auto& tileset : Tilesets) {
        tileset->Unload();
        tileset->Wanted = false;
    }
    for (const auto& room : rooms_) {
        Tilesets[room->Param(TilesetA)]->Wanted = true;
        Tilesets[room->Param(TilesetB)]->Wanted = true;
    }
    for (const auto& tileset : Tilesets)
        if (tileset->Wanted)
            tileset->Load(folder_, gameFolder_);
}

void TPWLevel::LoadGraphics()
{
    LoadTilesets();
    LoadBackgrounds();
}

void TPWLevel::LoadTileset(std::uint8_t number)
{
    TPWTileset& tileset = *Tilesets[number];
    tileset.Wanted = true;
    tileset.Load(folder_, gameFolder_);
}

void TPWLevel::LoadBackgrounds()
{
    LogLine(LogInfo, "TPWLevel.LoadBackgrounds()...");
    TLogIndent indent(Log);
    // A gradient used by many rooms is marked once, so each file is read at most once per call.
    std::array<bool, GradientCount> used{};
    for (const auto& room : rooms_)
        used[room->Param(Background)] = true;
    for (int number = 0; number < GradientCount; ++number)
        if (used[number])
            LoadBackground(static_cast<std::uint8_t>(number));
}

void TPWLevel::LoadBackground(std::uint8_t number)
{
    const std::string path = GradientPath(folder_, gameFolder_, number);
    const std::string name = "background #" + std::to_string(number) + " from file \"" + path + "\"";
    LogLine(LogInfo, "Loading " + name);
    try {
        Gradients[number].LoadFromFile(path);
    } catch (const TError& error) {
        LogLine(LogError, "Cannot load " + name + ", the following exception occurred: \"" + error.what() + "\"");
        throw;
    }
}

}  // namespace rw
