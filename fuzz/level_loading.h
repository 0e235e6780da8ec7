#pragma once

#include <string>

namespace rw {
class TPWLevel;
}  // namespace rw

namespace rw::fuzz {

// Runs what a user starts on a loaded level: the powerup list, the wall-swim check, the
// shifts from and to each room and, when `paint`, the picture of the first room with its
// neighbours and passability shown. Painting is by far the slowest part, so only the
// harnesses whose input reaches the pixels ask for it.
void Analyse(TPWLevel& level, bool paint);

// Loads the level whose map file is at `mapPath` as the editor does, then analyses it. A load
// error is the expected outcome of most inputs.
void LoadAndAnalyse(const std::string& mapPath, const std::string& gameFolder, bool paint = false);

}  // namespace rw::fuzz
