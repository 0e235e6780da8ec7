/*
 * Finds installed levels and reads their names in the background. ScanInstalledLevels checks the
 * game and Worlds folders and keeps each subfolder holding both a map and a World.ini.
 * TWorldParamUpdater copies those folder paths, and its thread reads each World.ini's name and
 * author and reports them by index into the scanned list.
 */
#include "level/installed_levels.h"

#include <sys/stat.h>

#include <filesystem>

#include "app/files.h"
#include "app/ini_value.h"

namespace rw {

namespace {

bool FolderExists(const std::string& path)
{
    struct stat info {};
    // An empty path is refused before stat; stat follows links, so a link to a folder counts as
    // one.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WorldIniPath(const std::string& levelFolder) { return ResolveInFolder(levelFolder, "world.ini"); }

std::vector<std::string> FoldersOf(const std::vector<TWorldDesc>& entries)
{
    std::vector<std::string> folders;
    folders.reserve(entries.size());
    for (const TWorldDesc& entry : entries)
        folders.push_back(entry.Path);
    return folders;
}

}  // namespace

TInstalledScan ScanInstalledLevels(const std::string& gameFolder, std::vector<TWorldDesc>& entries)
{
    if (!FolderExists(gameFolder))
        return isNoGameFolder;
    const std::string worlds = WithTrailingSlash(ResolveInFolder(WithTrailingSlash(gameFolder), "Worlds"));
    if (!FolderExists(worlds))
        return isNoWorldsFolder;
    // The list is cleared only once a Worlds folder exists; the two early returns leave it as it
    // was.
    entries.clear();
    std::error_code error;
    // If the folder cannot be opened, the error code gives an empty listing instead of an
    // exception, and the scan reports no level.
    for (const auto& item : std::filesystem::directory_iterator(worlds, error)) {
        const std::string name = item.path().filename().string();
        TWorldDesc entry{worlds + name + "/", name, {}, {}};
        if (FileExists(ResolveInFolder(entry.Path, "map.bin")) && FileExists(WorldIniPath(entry.Path)))
            entries.push_back(std::move(entry));
    }
    return entries.empty() ? isNoLevel : isLevelsFound;
}

TWorldParamUpdater::TWorldParamUpdater(const std::vector<TWorldDesc>& entries, TOnResult onResult)
    : folders_(FoldersOf(entries)), onResult_(std::move(onResult)), thread_([this](std::stop_token stop) { Execute(stop); })
{
}

void TWorldParamUpdater::Execute(const std::stop_token& stop) const
{
    // The stop flag is checked before each level and again before reporting, so after a stop
    // request at most the read in progress finishes and nothing more is reported.
    for (std::size_t index = 0; index < folders_.size() && !stop.stop_requested(); ++index) {
        const std::string path = WorldIniPath(folders_[index]);
        // A World.ini that has gone since the scan is skipped, leaving that entry with no report.
        if (!FileExists(path))
            continue;
        const std::string name = ReadIniValue(path, "World", "Name");
        const std::string author = ReadIniValue(path, "World", "Author");
        // The index is the entry's position in the list given to the constructor, since folders_
        // keeps that order.
        if (onResult_ && !stop.stop_requested())
            onResult_(index, name, author);
    }
}

}  // namespace rw
