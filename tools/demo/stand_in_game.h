#pragma once

#include <string>

namespace rw::demo {

// Writes gameFolder + "Pallowen.exe": a shell script standing in for the game, which appends
// the working folder and its arguments to Saves/stand-in-runs.log, so that test-play can be
// tried and tested without the real game.
void WriteStandInGame(const std::string& gameFolder);

}  // namespace rw::demo
