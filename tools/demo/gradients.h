#pragma once

#include <string>

namespace rw::demo {

// Writes the room backgrounds folder + "GradientN.png": vertical colour gradients, some the
// size of a room, one smaller and two larger.
void WriteGradients(const std::string& folder);

}  // namespace rw::demo
