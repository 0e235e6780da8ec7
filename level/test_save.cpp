/*
 * Builds the game's test save for a test-play and writes it to the game folder's
 * Saves/TestLevel.temp. TestSaveLines lays out the [Positions], [World] and [Powers] sections, and
 * WriteTestSave joins them with CRLF and writes them through a TPendingFile.
 */
#include "level/test_save.h"

#include <optional>

#include "app/error.h"
#include "app/files.h"

namespace rw {

TStringList TestSaveLines(const TTestPlay& play)
{
    TStringList lines{"[Positions]",
                      "X Map=" + std::to_string(play.Room.X),
                      "Y Map=" + std::to_string(play.Room.Y),
                      "X Pos=" + std::to_string(play.Column),
                      "Y Pos=" + std::to_string(play.Row),
                      "[World]",
                      "World Folder=" + play.WorldFolder,
                      "[Powers]"};
    // Writes one line per power, for example Power0=1 for a chosen power and Power0=0 otherwise.
    for (int power = 0; power < PowerCount; ++power)
        lines.push_back("Power" + std::to_string(power) + "=" + (play.Powers[static_cast<std::size_t>(power)] ? "1" : "0"));
    return lines;
}

std::string WriteTestSave(const std::string& gameFolder, const TTestPlay& play)
{
    const std::string path = ResolveInFolder(gameFolder, "Saves/TestLevel.temp");
    std::optional<TPendingFile> file;
    try {
        file.emplace(path);
    } catch (const TError&) {
        // Only a failure to open gets this message; errors from Write, Close or Commit pass
        // through as thrown.
        throw TError("Cannot open file \"" + path + "\" for writing. Check for folder existence and permissions, then retry.");
    }
    file->Write(JoinLinesCrLf(TestSaveLines(play)));
    file->Close();
    file->Commit();
    return path;
}

}  // namespace rw
