#include "cli/level_loading.h"

#include <unistd.h>

#include <filesystem>

#include "app/error.h"
#include "app/files.h"
#include "app/settings.h"
#include "level/level.h"

namespace rw::cli {

namespace fs = std::filesystem;

namespace {

std::string WithTrailingSlash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string MapFileOf(const std::string& level)
{
    std::error_code error;
    if (fs::is_directory(level, error))
        return ResolveInFolder(WithTrailingSlash(level), "Map.bin");
    return level;
}

std::string GameFolderOf(const TGlobalOptions& options)
{
    if (!options.GameFolder.empty())
        return WithTrailingSlash(options.GameFolder);
    TSettings settings(DefaultSettingsFilePath(ExecutableFolder()), [](const std::string&) {});
    settings.Load();
    return WithTrailingSlash(settings.GameFolder);
}

}  // namespace

std::string ExecutableFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return {};
    path.resize(static_cast<std::size_t>(length));
    return FolderOf(path);
}

std::unique_ptr<TPWLevel> LoadLevel(const std::string& level, const TGlobalOptions& options)
{
    auto loaded = std::make_unique<TPWLevel>(options.Log, GameFolderOf(options));
    loaded->LoadFromFile(MapFileOf(level));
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
