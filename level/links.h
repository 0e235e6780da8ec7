#pragma once

#include <cstdint>
#include <optional>

#include "level/map_position.h"

namespace rw {

// Objects of bank 0 that link rooms: the shift objects A, B, C and the warp object.
inline constexpr std::uint8_t ShiftObjectA = 14;
inline constexpr std::uint8_t ShiftObjectC = 16;
inline constexpr std::uint8_t WarpObject = 20;

// Room edges in their fixed order; warp state and neighbours are indexed by them.
enum TEdge : int { EdgeLeft, EdgeRight, EdgeUp, EdgeDown };
inline constexpr int EdgeCount = 4;
// Where each edge leads without a warp.
inline constexpr int EdgeStepX[EdgeCount] = {-1, 1, 0, 0};
inline constexpr int EdgeStepY[EdgeCount] = {0, 0, -1, 1};

// What a room's script lines say about one shift letter. A value is present only when the
// last line carrying its key holds, right after the key, a whole signed decimal integer that
// fits 32 bits, optionally after spaces and with nothing after it.
struct TShiftKeys {
    bool Defined = false;  // a value is present and the room holds the letter's shift object
    std::optional<std::int32_t> ShiftXMap;
    std::optional<std::int32_t> ShiftYMap;
    std::optional<std::int32_t> ShiftXPos;
    std::optional<std::int32_t> ShiftYPos;
    bool Absolute = false;

    // The room the shift leads to from the room at (x, y). Relative map values are offsets
    // from that room; none when such a target lies outside the 32-bit map, since no room can be there.
    std::optional<TMapPosition> TargetRoom(std::int32_t x, std::int32_t y) const;

    friend bool operator==(const TShiftKeys&, const TShiftKeys&) = default;
};

}  // namespace rw
