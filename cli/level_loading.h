#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/commands.h"

namespace rw {
class TError;
class TPWLevel;
}

namespace rw::cli {

// The settings file of --settings-file, else the editor's own.
std::string SettingsFileOf(const TGlobalOptions& options);

// The game folder of --game-folder, else of the settings file, else the folder above the `Worlds`
// folder that holds the map file; empty when there is none.
std::string GameFolderOf(const TGlobalOptions& options, const std::string& mapFile);

// Whether a command draws, and so needs the tilesets and gradients, or only works out
// passability, for which the tilesets are enough.
enum class TGraphics { NotNeeded, Tilesets, Needed };

// Loads LEVEL, a level folder (its map file found without regard to case) or the map file,
// with the game folder of GameFolderOf. Graphics are read only when needed; a failure to read
// them says that the command needs them. `beforeLoad` gets the empty level first.
std::unique_ptr<TPWLevel> LoadLevel(const std::string& level, const TGlobalOptions& options,
                                    TGraphics graphics = TGraphics::NotNeeded,
                                    const std::function<void(TPWLevel&)>& beforeLoad = {});

// The error a command raises when it cannot read the graphics it needs.
TError GraphicsNeeded(const TError& error);

// Saves through the level's own save into OUTDIR, creating it, never over the level's own
// folder; returns the map file written.
std::string SaveLevelTo(TPWLevel& level, const std::string& outDir);

}  // namespace rw::cli
