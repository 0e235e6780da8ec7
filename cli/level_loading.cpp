#include "cli/level_loading.h"

#include <filesystem>

#include "app/error.h"
#include "app/files.h"
#include "app/settings.h"
#include "level/asset_paths.h"
#include "level/level.h"

namespace rw::cli {

namespace fs = std::filesystem;

namespace {

std::string GameFolderOf(const TGlobalOptions& options)
{
    if (!options.GameFolder.empty())
        return WithTrailingSlash(options.GameFolder);
    TSettings settings(SettingsFileOf(options), [](const std::string&) {});
    settings.Load();
    return WithTrailingSlash(settings.GameFolder);
}

}  // namespace

std::string SettingsFileOf(const TGlobalOptions& options)
{
    return options.SettingsFile.empty() ? DefaultSettingsFilePath(ExecutableFolder()) : options.SettingsFile;
}

std::unique_ptr<TPWLevel> LoadLevel(const std::string& level, const TGlobalOptions& options)
{
    auto loaded = std::make_unique<TPWLevel>(options.Log, GameFolderOf(options));
    loaded->LoadFromFile(LevelMapFile(level));
    return loaded;
}

std::string SaveLevelTo(TPWLevel& level, const std::string& outDir)
{
    const std::string folder = WithTrailingSlash(outDir);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw TError("Cannot create folder \"" + folder + "\". " + error.message());
    if (fs::equivalent(folder, level.Folder().empty() ? "." : level.Folder(), error))
        throw TUsageError("OUTDIR must not be the folder of the level it reads");
    std::string mapFile = ResolveInFolder(folder, "Map.bin");
    level.SaveToFile(mapFile);
    return mapFile;
}

}  // namespace rw::cli
