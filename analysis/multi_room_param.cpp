/*
 * Reads and writes six per-room parameter bytes by number, and plans and applies one change over
 * many rooms. A number from 0 to 5 maps through ParamBytes to an offset in the room record; other
 * numbers read as 0 and are skipped on write. A change runs in two phases: PlanParamChange works
 * out the byte writes without touching a room, then ApplyParamWrites loads every tileset the
 * writes need before storing anything, so a failure while loading comes before any byte changes.
 * SetParam goes through the same path, and ReadParamNumber turns box text into the 32-bit number
 * the operations use.
 */
#include "analysis/multi_room_param.h"

#include <unordered_map>

#include "app/text.h"
#include "level/level.h"

namespace rw {

namespace {

// The same number indexes ParamNames and this table, so both must keep the same order.
constexpr std::array<TRoomParam, ParamNames.size()> ParamBytes = {Music, AtmosA, AtmosB, TilesetA, TilesetB, Background};

bool IsParam(int number) { return number >= 0 && number < static_cast<int>(ParamBytes.size()); }

// Digits accumulate modulo 2^32; the sign, when `text` is a whole number, applies the same way.
std::uint32_t DigitsValue(std::string_view digits)
{
    std::uint32_t value = 0;
    for (const char c : digits)
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    return value;
}

std::size_t DigitRun(std::string_view text)
{
    std::size_t length = 0;
    // Only ASCII digits count; the run stops at the first other character.
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    return length;
}

}  // namespace

int ParamOffset(int number) { return IsParam(number) ? ParamBytes[static_cast<std::size_t>(number)] : -1; }

std::uint8_t GetParam(const TPWRoom& room, int number)
{
    return IsParam(number) ? room.Param(ParamBytes[static_cast<std::size_t>(number)]) : 0;
}

namespace {

bool IsTilesetParam(TRoomParam param) { return param == TilesetA || param == TilesetB; }

void EnsureTilesetLoaded(TPWLevel& level, std::uint8_t number)
{
    // The byte indexes Tilesets directly; a tileset already loaded is not read again.
    if (!level.Tilesets[number]->Loaded)
        level.LoadTileset(number);
}

void Store(TPWRoom& room, TRoomParam param, std::uint8_t byte)
{
    room.Data[param] = byte;
    // The raw byte is written first, then the room recomputes what it derives from its record; a
    // tileset change also drops the kept mask so that it is rebuilt.
    room.UpdateFromData();
    if (IsTilesetParam(param))
        room.DiscardPassabilityMask();
    // The change is saved with the level, so it must count as unsaved work.
    room.Level.MarkChanged();
}

}  // namespace

void SetParam(TPWRoom& room, int number, std::uint32_t value)
{
    // Only the low 8 bits are kept, so 300 stores 44.
    ApplyParamWrites({{&room, number, static_cast<std::uint8_t>(value & 0xFFu)}});
}

std::vector<TParamWrite> PlanParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms)
{
    // The values each room will have, for a room listed twice.
    std::unordered_map<const TPWRoom*, std::array<std::uint8_t, ParamNames.size()>> planned;
    std::vector<TParamWrite> writes;
    for (TPWRoom* room : rooms) {
        // A room seen for the first time starts from its stored bytes; a repeat continues from the
        // planned ones, so Add 10 on a room listed twice at 250 plans 4 and then 14.
        auto [entry, added] = planned.try_emplace(room);
        auto& values = entry->second;
        if (added)
            for (std::size_t number = 0; number < values.size(); ++number)
                values[number] = GetParam(*room, static_cast<int>(number));
        // An out-of-range number reads as 0, as GetParam does.
        const auto valueOf = [&](int number) -> std::uint32_t { return IsParam(number) ? values[static_cast<std::size_t>(number)] : 0; };
        const auto write = [&](int number, std::uint32_t value) {
            if (!IsParam(number))
                return;
            // The masked byte is kept as the room's planned value and is also what the write
            // stores.
            values[static_cast<std::size_t>(number)] = static_cast<std::uint8_t>(value & 0xFFu);
            writes.push_back({room, number, values[static_cast<std::size_t>(number)]});
        };
        const std::uint32_t current = valueOf(change.Param);
        switch (change.Operation) {
        case TParamOperation::SetTo: write(change.Param, change.Number); break;
        // The sum wraps when masked: 250 + 10 = 260 stores 4.
        case TParamOperation::Add: write(change.Param, change.Number + current); break;
        case TParamOperation::MultiplyBy: write(change.Param, change.Number * current); break;
        case TParamOperation::CopyFrom: write(change.Param, valueOf(change.Other)); break;
        case TParamOperation::ExchangeWith: {
            // The other value is read before either write, so the two bytes swap rather than both
            // ending equal.
            const std::uint32_t other = valueOf(change.Other);
            write(change.Other, current);
            write(change.Param, other);
            break;
        }
        }
    }
    return writes;
}

void ApplyParamWrites(const std::vector<TParamWrite>& writes)
{
    // The first pass only loads tilesets, so the second pass stores nothing until every needed
    // tileset is present.
    for (const TParamWrite& write : writes)
        if (IsParam(write.Param) && IsTilesetParam(ParamBytes[static_cast<std::size_t>(write.Param)]))
            EnsureTilesetLoaded(write.Room->Level, write.Value);
    // Writes are stored in order, so a room written twice keeps its last value.
    for (const TParamWrite& write : writes)
        if (IsParam(write.Param))
            Store(*write.Room, ParamBytes[static_cast<std::size_t>(write.Param)], write.Value);
}

void ApplyParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms)
{
    ApplyParamWrites(PlanParamChange(change, rooms));
}

std::uint32_t ReadParamNumber(std::string_view text)
{
    text = Trim(text);
    const bool signed_ = !text.empty() && (text.front() == '-' || text.front() == '+');
    const std::string_view unsignedPart = signed_ ? text.substr(1) : text;
    const std::size_t digits = DigitRun(unsignedPart);
    const std::uint32_t value = DigitsValue(unsignedPart.substr(0, digits));
    // Whole means digits remain after the optional sign and nothing follows them.
    const bool whole = digits > 0 && digits == unsignedPart.size();
    // Only a whole number is negated: "-5" gives 2^32 - 5, whose low byte is 251, while "-5x"
    // gives 5 and "abc" gives 0.
    return whole && text.front() == '-' ? 0u - value : value;
}

}  // namespace rw
