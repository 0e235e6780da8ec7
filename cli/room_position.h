#pragma once

#include <string>

#include "level/map_position.h"

namespace rw {
class TPWLevel;
class TPWRoom;
}  // namespace rw

namespace rw::cli {

// The X,Y of --room: two whole 32-bit numbers, blanks around each allowed; anything else is a
// usage error.
TMapPosition ParseRoomPosition(const std::string& text);

// The level's room at that position; a TError naming the position when it has none.
TPWRoom& RoomAtPosition(const TPWLevel& level, TMapPosition position);

}  // namespace rw::cli
