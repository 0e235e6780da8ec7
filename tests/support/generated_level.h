#pragma once

#include <string>

#include "level/level.h"
#include "tools/large_level/large_world.h"

namespace rw::test {

// Saves a generated level of `rooms` rooms as `mapFile`, whose folder must exist.
inline void SaveGeneratedLevel(int rooms, const std::string& mapFile)
{
    TPWLevel generated;
    large::BuildLargeWorld(generated, rooms);
    generated.SaveToFile(mapFile);
}

}  // namespace rw::test
