#include "level/new_level.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "app/error.h"
#include "app/files.h"
#include "level/level.h"

namespace rw {

namespace fs = std::filesystem;

namespace {

void CheckFolderName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        throw TError("\"" + name + "\" cannot name a level's folder: it must not be empty, \".\" or \"..\" "
                     "and must not hold \"/\" or \"\\\"");
}

// World.ini holds one key a line: a line break would start keys of its own.
void CheckOneLine(const std::string& text, const std::string& what)
{
    if (text.find_first_of("\r\n") != std::string::npos)
        throw TError("The level's " + what + " must not hold a line break");
}

void CheckParent(const std::string& parent)
{
    std::error_code error;
    if (!fs::is_directory(parent, error))
        throw TError("Cannot make a level in \"" + parent + "\": there is no such folder");
    if (::access(parent.c_str(), W_OK | X_OK) != 0)
        throw TError("Cannot make a level in \"" + parent + "\". " + std::strerror(errno));
}

// Whether the folder is there; a TError when it is there with something in it.
bool CheckEmptyFolder(const std::string& folder)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder, error)))
        return false;
    if (!fs::is_directory(folder, error) || !fs::is_empty(folder, error) || error)
        throw TError("Cannot make a level in \"" + folder + "\": it exists and is not an empty folder");
    return true;
}

// The level's folder, without a final '/': a file of that name would otherwise pass for a
// missing folder.
std::string CheckLevel(const std::string& parentFolder, const std::string& name, const TNewLevel& level)
{
    CheckFolderName(name);
    CheckOneLine(level.Name.value_or(name), "name");
    CheckOneLine(level.Author, "author");
    const std::string parent = WithTrailingSlash(parentFolder.empty() ? "." : parentFolder);
    CheckParent(parent);
    return parent + name;
}

// Whether the folder had to be made; a TError when it is there with something in it.
bool MakeEmptyFolder(const std::string& folder)
{
    if (CheckEmptyFolder(folder))
        return false;
    std::error_code error;
    if (!fs::create_directory(folder, error))
        throw TError("Cannot create folder \"" + folder + "\". " + error.message());
    return true;
}

}  // namespace

void CheckNewLevel(const std::string& parentFolder, const std::string& name, const TNewLevel& level)
{
    CheckEmptyFolder(CheckLevel(parentFolder, name, level));
}

std::string CreateNewLevel(const std::string& parentFolder, const std::string& name, const TNewLevel& level,
                           TPWLog* log)
{
    const std::string folder = CheckLevel(parentFolder, name, level);
    const std::string worldName = level.Name.value_or(name);
    const bool made = MakeEmptyFolder(folder);

    TPWLevel created(log);
    created.AddRoom(level.Room.X, level.Room.Y, EmptyRoomData(level.Params));
    created.WorldLines = {"Name=" + worldName, "Author=" + level.Author};
    created.Name = worldName;
    created.Author = level.Author;
    created.StartXMap = level.Room.X;
    created.StartYMap = level.Room.Y;
    created.StartXPos = NewLevelStartColumn;
    created.StartYPos = NewLevelStartRow;
    const std::string mapFile = folder + "/Map.bin";
    try {
        created.SaveToFile(mapFile);
    } catch (...) {
        // A failed save leaves no file behind, so the folder it made is empty again.
        std::error_code ignored;
        if (made)
            fs::remove(folder, ignored);
        throw;
    }
    return mapFile;
}

}  // namespace rw
