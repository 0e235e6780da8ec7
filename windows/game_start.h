#pragma once

#include <string>

namespace rw {

// Starts the game of the game folder for a test-play and does not wait for it: its
// Pallowen.exe, the name found without regard to case, with the argument -Mode=Test and the
// game folder as working folder. A program the system runs itself is started directly, a
// Windows program through `launcher`. Returns why the game could not be started, or empty.
std::string StartTestPlay(const std::string& gameFolder, const std::string& launcher);

}  // namespace rw
