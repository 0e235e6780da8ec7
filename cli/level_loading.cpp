/*
 * Finds the game folder, loads a level for a command, and saves a level into another folder.
 * LoadLevel resolves the map file and picks the game folder through GameFolderOf. It then lets the
 * caller prepare the empty level and reads the map without graphics. Only after that does it read
 * tilesets or full graphics, and a failure there is rethrown with GraphicsNeeded's message.
 */
#include "cli/level_loading.h"

#include <filesystem>

#include "app/error.h"
#include "app/files.h"
#include "app/settings.h"
#include "app/text.h"
#include "level/asset_paths.h"
#include "level/level.h"

namespace rw::cli {

namespace fs = std::filesystem;

namespace {

// The folder above the level's folder when that folder's parent is called Worlds in any case,
// as the game installs levels; else nothing.
std::string GameFolderAboveWorlds(const std::string& mapFile)
{
    std::error_code error;
    // A bare file name has an empty folder, so the current folder is used.
    const fs::path levelFolder = fs::absolute(FolderOf(mapFile).empty() ? "." : FolderOf(mapFile), error);
    if (error)
        return {};
    fs::path folder = levelFolder.lexically_normal();
    // lexically_normal keeps a trailing separator as an empty last element, so /games/Worlds/Lvl/
    // is stepped up once to /games/Worlds/Lvl before its parent is taken.
    if (!folder.has_filename())
        folder = folder.parent_path();
    const fs::path worlds = folder.parent_path();
    // At the root the parent is the folder itself. For /games/Worlds/Lvl the parent's name is
    // Worlds, so /games/ is returned.
    if (worlds == folder || !SameText(worlds.filename().string(), "Worlds"))
        return {};
    return WithTrailingSlash(worlds.parent_path().string());
}

}  // namespace

std::string SettingsFileOf(const TGlobalOptions& options)
{
    return options.SettingsFile.empty() ? DefaultSettingsFilePath(ExecutableFolder()) : options.SettingsFile;
}

std::string GameFolderOf(const TGlobalOptions& options, const std::string& mapFile)
{
    if (!options.GameFolder.empty())
        return WithTrailingSlash(options.GameFolder);
    // The settings file is read only when --game-folder is absent, and its message callback
    // discards everything.
    TSettings settings(SettingsFileOf(options), [](const std::string&) {});
    settings.Load();
    if (!settings.GameFolder.empty())
        return WithTrailingSlash(settings.GameFolder);
    return GameFolderAboveWorlds(mapFile);
}

TError GraphicsNeeded(const TError& error)
{
    return TError(std::string("This command needs the game's graphics (give the game folder with --game-folder): ") +
                  error.what());
}

std::unique_ptr<TPWLevel> LoadLevel(const std::string& level, const TGlobalOptions& options, TGraphics graphics,
                                    const std::function<void(TPWLevel&)>& beforeLoad)
{
    const std::string mapFile = LevelMapFile(level);
    auto loaded = std::make_unique<TPWLevel>(options.Log, GameFolderOf(options, mapFile));
    // Runs before LoadFromFile, so whatever the callback sets on the empty level is in place while
    // the map is read.
    if (beforeLoad)
        beforeLoad(*loaded);
    loaded->LoadFromFile(mapFile, TGraphicsLoading::Skip);
    if (graphics != TGraphics::NotNeeded) {
        try {
            if (graphics == TGraphics::Needed)
                loaded->LoadGraphics();
            else
                loaded->LoadTilesets();
        } catch (const TError& error) {
            // Only a TError is rethrown with the added message; any other exception passes through
            // unchanged.
            throw GraphicsNeeded(error);
        }
    }
    return loaded;
}

std::string SaveLevelTo(TPWLevel& level, const std::string& outDir)
{
    const std::string folder = WithTrailingSlash(outDir);
    std::error_code error;
    // create_directories reports no error when the folder already exists, so saving into an
    // existing folder goes on.
    fs::create_directories(folder, error);
    if (error)
        throw TError("Cannot create folder \"" + folder + "\". " + error.message());
    // The folder is created first so that both paths exist when equivalent compares them. An empty
    // level folder means the current folder.
    if (fs::equivalent(folder, level.Folder().empty() ? "." : level.Folder(), error))
        throw TUsageError("OUTDIR must not be the folder of the level it reads");
    std::string mapFile = ResolveInFolder(folder, "Map.bin");
    level.SaveToFile(mapFile);
    return mapFile;
}

}  // namespace rw::cli
