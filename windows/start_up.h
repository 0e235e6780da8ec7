#pragma once

#include <string>

namespace rw {

class TPWLog;
class TSettings;
class TfrmMain;

// What happens between creating the main window and running it: the game folder is asked for
// when unknown, the window is placed and shown, and a level is opened, the one given or one the
// user chooses among the installed levels. False when the user cancelled that choice; the
// program then ends without running the window.
bool StartUp(TfrmMain& window, TSettings& settings, TPWLog& log, const std::string& level);

// Where the window is now, for the next start to place it there; on every way out that writes
// the settings.
void StoreWindowPlace(const TfrmMain& window, TSettings& settings);

}  // namespace rw
