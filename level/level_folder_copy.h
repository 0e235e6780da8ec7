#pragma once

#include <string>
#include <vector>

namespace rw {

// One file of a level's own graphics and where a copy of the level keeps it.
struct TFileCopy {
    std::string From;
    std::string To;
};

// The pictures a level brings in its own folder (its Tilesets/ and Gradients/ folders, any
// letter case) that a copy of the level saved into `toFolder` needs beside it. None when both
// folders are the same.
std::vector<TFileCopy> LevelGraphicsCopies(const std::string& fromFolder, const std::string& toFolder);
// Whether the copy would replace a file of other content.
bool ReplacesOtherFile(const TFileCopy& copy);
// Writes each copy as a complete file, its folder made when missing; throws TError.
void CopyFiles(const std::vector<TFileCopy>& copies);
// Makes the folder of a level's map file when it is missing and its parent exists; throws
// TError naming the folder otherwise.
void MakeLevelFolder(const std::string& mapFile);

}  // namespace rw
