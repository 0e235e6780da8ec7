#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rw {

class TPWRoom;

// The six room parameters in the order the lists show them; the position is the number.
inline constexpr std::array<const char*, 6> ParamNames = {"Music", "AtmosA", "AtmosB", "TilesetA", "TilesetB", "Background"};

// The parameter byte; 0 for a number outside 0..5.
std::uint8_t GetParam(const TPWRoom& room, int number);
// Stores the low 8 bits, so values wrap modulo 256; then recomputes the room, loads a new
// tileset and drops the room's mask when a tileset changed, and marks the level changed.
void SetParam(TPWRoom& room, int number, std::uint32_t value);

enum class TParamOperation { SetTo, Add, MultiplyBy, CopyFrom, ExchangeWith };

// One change of one parameter over many rooms.
struct TParamChange {
    int Param = 0;
    TParamOperation Operation = TParamOperation::SetTo;
    std::uint32_t Number = 0;  // for SetTo, Add and MultiplyBy, modulo 2^32
    int Other = 0;             // for CopyFrom and ExchangeWith
};

// Applies the change to each room in turn, reading each room's own current values.
void ApplyParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms);

// The number a box's text stands for: a whole integer as it is; otherwise the number its
// leading digits make, after one sign that is ignored; 0 when there are none (an empty box
// too). Kept modulo 2^32, which is all a byte-sized result needs.
std::uint32_t ReadParamNumber(std::string_view text);

}  // namespace rw
