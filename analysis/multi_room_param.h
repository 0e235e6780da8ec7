#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rw {

class TPWRoom;

// The six room parameters in the order the lists show them; the position is the number.
inline constexpr std::array<const char*, 6> ParamNames = {"Music", "AtmosA", "AtmosB", "TilesetA", "TilesetB", "Background"};

// Where the parameter's byte lies in the room record; -1 for a number outside 0..5.
int ParamOffset(int number);
// The parameter byte; 0 for a number outside 0..5.
std::uint8_t GetParam(const TPWRoom& room, int number);
// Stores the low 8 bits, so values wrap modulo 256; then recomputes the room, drops the room's
// mask when a tileset changed, and marks the level changed. A new tileset is loaded first: when
// it cannot be read, the room stays as it was.
void SetParam(TPWRoom& room, int number, std::uint32_t value);

enum class TParamOperation { SetTo, Add, MultiplyBy, CopyFrom, ExchangeWith };

// One change of one parameter over many rooms.
struct TParamChange {
    int Param = 0;
    TParamOperation Operation = TParamOperation::SetTo;
    std::uint32_t Number = 0;  // for SetTo, Add and MultiplyBy, modulo 2^32
    int Other = 0;             // for CopyFrom and ExchangeWith
};

// One parameter byte to store in one room.
struct TParamWrite {
    TPWRoom* Room = nullptr;
    int Param = 0;
    std::uint8_t Value = 0;
};

// The writes that apply the change to each room in turn, each reading the room's own values as
// the writes before it leave them. Changes nothing.
std::vector<TParamWrite> PlanParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms);
// Stores the writes in order as SetParam does, after loading every tileset they need, so that
// one that cannot be read leaves every room as it was.
void ApplyParamWrites(const std::vector<TParamWrite>& writes);
// Plans and applies the change: in all the rooms or, on an error, in none.
void ApplyParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms);

// The number a box's text stands for: a whole integer as it is; otherwise the number its
// leading digits make, after one sign that is ignored; 0 when there are none (an empty box
// too). Kept modulo 2^32, which is all a byte-sized result needs.
std::uint32_t ReadParamNumber(std::string_view text);

}  // namespace rw
