/*
 * Plans and carries out copying a level's own pictures when the level is saved to another folder.
 * LevelGraphicsCopies pairs each regular file directly inside the source's Tilesets/ and
 * Gradients/ folders with its target path. ReplacesOtherFile compares source and target byte for
 * byte, and CopyFiles writes each target through a pending file after making its folder.
 * MakeLevelFolder creates the map file's folder.
 */
#include "level/level_folder_copy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "app/error.h"
#include "app/files.h"

namespace rw {

namespace fs = std::filesystem;

namespace {

// Far above any picture a level holds; a copy is read whole.
constexpr std::size_t MaxPictureFileSize = std::size_t{1} << 30;
const char* const GraphicsFolders[] = {"Tilesets/", "Gradients/"};

// With an error_code, a missing path or a failed lookup yields false, so a target folder that does
// not exist yet counts as a different folder.
bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

std::string WithoutFinalSlash(const std::string& folder)
{
    // "a/b/" becomes "a/b" for mkdir, while a lone "/" stays as it is.
    return folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

std::vector<TFileCopy> LevelGraphicsCopies(const std::string& fromFolder, const std::string& toFolder)
{
    std::vector<TFileCopy> copies;
    // Returning nothing here keeps a file from being copied over itself.
    if (SameFolder(fromFolder, toFolder))
        return copies;
    for (const char* name : GraphicsFolders) {
        const std::string source = ResolveInFolder(fromFolder, name);
        std::error_code error;
        // A level without one of these folders simply contributes no files from it.
        if (!fs::is_directory(source, error))
            continue;
        const std::string target = WithTrailingSlash(ResolveInFolder(toFolder, name));
        // The iteration is not recursive, so files in subfolders are not copied.
        for (const fs::directory_entry& entry : fs::directory_iterator(source, error))
            if (entry.is_regular_file(error)) {
                const std::string file = entry.path().filename().string();
                copies.push_back({entry.path().string(), ResolveInFolder(target, file)});
            }
    }
    return copies;
}

bool ReplacesOtherFile(const TFileCopy& copy)
{
    // A missing target replaces nothing. Otherwise both files are read whole, each up to 1 GiB.
    if (!FileExists(copy.To))
        return false;
    return ReadFileBytes(copy.From, MaxPictureFileSize) != ReadFileBytes(copy.To, MaxPictureFileSize);
}

void CopyFiles(const std::vector<TFileCopy>& copies)
{
    for (const TFileCopy& copy : copies) {
        const std::string folder = FolderOf(copy.To);
        // Only the last folder level is created. EEXIST is accepted, so a folder that is already
        // there passes.
        if (::mkdir(WithoutFinalSlash(folder).c_str(), 0777) != 0 && errno != EEXIST)
            throw TError("Cannot create folder \"" + folder + "\". " + std::strerror(errno));
        // Each file commits on its own, so files copied before a later failure stay in place.
        TPendingFile file(copy.To);
        file.Write(ReadFileBytes(copy.From, MaxPictureFileSize));
        file.Commit();
    }
}

void MakeLevelFolder(const std::string& mapFile)
{
    const std::string folder = WithoutFinalSlash(FolderOf(mapFile));
    // An empty folder is left alone, and so is one that already exists; any other mkdir error
    // throws.
    if (folder.empty() || ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST)
        return;
    throw TError("Cannot create folder \"" + folder + "\". " + std::strerror(errno));
}

}  // namespace rw
