/*
 * Writes a shell script under the game's executable name in the given folder through TPendingFile,
 * then marks it executable.
 */
#include "tools/demo/stand_in_game.h"

#include <filesystem>

#include "app/files.h"

namespace rw::demo {

namespace {

constexpr const char* Script =
    "#!/bin/sh\n"
    "# Stands in for the game Pallowen: records how it was started in Saves/stand-in-runs.log.\n"
    "game_folder=$(cd \"$(dirname \"$0\")\" && pwd)\n"
    "mkdir -p \"$game_folder/Saves\"\n"
    "printf 'working folder: %s; arguments: %s\\n' \"$(pwd)\" \"$*\" >> \"$game_folder/Saves/stand-in-runs.log\"\n";

}  // namespace

void WriteStandInGame(const std::string& gameFolder)
{
    const std::string path = gameFolder + "Pallowen.exe";
    TPendingFile file(path);
    file.Write(Script);
    file.Close();
    file.Commit();
    using std::filesystem::perms;
    // The owner may read, write and run it; group and others may read and run it. The permissions
    // are set after Commit, once the file exists at its path.
    std::filesystem::permissions(path, perms::owner_all | perms::group_read | perms::group_exec |
                                           perms::others_read | perms::others_exec);
}

}  // namespace rw::demo
