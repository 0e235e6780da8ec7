#pragma once

#include <cstdint>
#include <vector>

#include "app/text.h"

namespace rw {

class TPWLevel;
class TPWRoom;

// The script lines one room has before and after a change.
struct TRoomLinesChange {
    TPWRoom* Room = nullptr;
    TStringList Before;
    TStringList After;
};

// Everything moving rooms by a whole-room offset changes besides the positions: the shift map
// keys and warp keys that keep every shift and every warped edge leading to the same room.
struct TRoomMove {
    std::vector<TPWRoom*> Rooms;  // in list order
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
    std::vector<TRoomLinesChange> Lines;
};

// The first of the rooms, in the order given, that would land on a room outside them when they
// move by (dx, dy), or none. A room that would leave the 32-bit map lands on nothing. Takes time in
// proportion to the rooms given, not to the level, so that it may run on every keystroke.
const TPWRoom* FirstMoveCollision(const TPWLevel& level, const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy);

// Works out the move of the rooms by (dx, dy) without changing the level. A link whose target
// is a moving room follows it; any other keeps its target. Throws TError when a room would land
// on a room that stays, or a position or key value would leave the 32-bit map.
TRoomMove PlanRoomMove(const TPWLevel& level, const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy);

// The shifts and warped edges of rooms outside `rooms` that lead into them.
struct TLinksInto {
    int Shifts = 0;
    int Warps = 0;
};
TLinksInto CountLinksInto(const TPWLevel& level, const std::vector<TPWRoom*>& rooms);

}  // namespace rw
