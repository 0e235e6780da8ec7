#pragma once

#include <cstdint>

namespace rw {
class TPWLevel;
}

namespace rw::large {

// Fills an empty level with a grid world of `roomCount` rooms around the map position
// (1000, 1000), row by row, for measuring the program on levels far larger than real ones.
// The same count always gives the same level. Rooms use the demo game folder's tilesets 0-4
// and gradients 0-5; about one room in six has a relative shift, one in twenty an absolute one
// with two portals, one in thirty a shift that only moves down, one in ten a warp (some leading
// off the map), and many carry a message or keys that do nothing.
void BuildLargeWorld(TPWLevel& level, std::int32_t roomCount);

}  // namespace rw::large
