#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/text.h"
#include "level/room.h"

namespace rw {
class TPWLevel;
}

namespace rw::demo {

// How a room is dressed behind its playing field.
enum class TScenery {
    Sky,          // clouds
    Surface,      // distant hills and clouds, grass and flowers on the ground
    Castle,       // a brick wall behind rows 2 to 7, banners
    Underground,  // an earth wall behind everything, stalactites under ceilings
};

// A demo room drawn as text: one character a cell, 25 to a row, ten rows. The characters are
// listed in room_plan.cpp; they place collision tiles (layer 3), background tiles (layers 1
// and 2) and objects (layers 4 to 7), and the scenery fills layers 0 and 1 around them.
struct TRoomPlan {
    std::int32_t X;
    std::int32_t Y;
    TScenery Scenery;
    std::uint8_t TilesetA;
    std::uint8_t TilesetB;
    std::uint8_t Gradient;
    std::uint8_t Music;
    std::array<std::string_view, RoomRows> Rows;
    TStringList Script;
};

// The room record of a plan; throws TError naming the room for a malformed plan.
TRoomData BuildRoom(const TRoomPlan& plan);
// Adds every planned room with its script lines to the level.
void AddRooms(TPWLevel& level, const std::vector<TRoomPlan>& plans);

}  // namespace rw::demo
