#pragma once

#include <functional>
#include <string>

class QObject;

namespace rw {

// Starts the game of the game folder for a test-play and does not wait for it: its
// Pallowen.exe, the name found without regard to case, with the argument -Mode=Test and the
// game folder as working folder. A program the system runs itself is started directly, a
// Windows program through `launcher`. Returns why the game could not be started, or empty.
// A launcher that ends with an error right after the start (Wine refusing the program) is
// reported later through `reportLater`, while `context` lives; the game is never ended by the
// editor, not even when the editor closes.
std::string StartTestPlay(const std::string& gameFolder, const std::string& launcher, QObject& context,
                          std::function<void(const std::string& failure)> reportLater);

}  // namespace rw
