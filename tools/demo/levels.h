#pragma once

#include <string>

namespace rw::demo {

// The demo levels, written through the level's own save into gameFolder + "Worlds/".

// Meadow: 22 rooms with shifts A, B and C, warps on four edges, all twelve powerups, several
// wall-swim spots and its own tileset 1.
void WriteMeadow(const std::string& gameFolder);
// Caves: four rooms whose map and World.ini are spelled in other letter cases.
void WriteCaves(const std::string& gameFolder);

}  // namespace rw::demo
