#pragma once

#include <string>

namespace rw {

// The name of the folder that holds the file, as the status bar and the recent-file items show
// a level: "Some Level" for ".../Worlds/Some Level/Map.bin"; a path with a single folder part
// gives that part with its '/' ("Level/"), a bare file name the empty text.
std::string FolderName(const std::string& path);

}  // namespace rw
