#include "analysis/multi_room_param.h"

#include "app/text.h"
#include "level/level.h"

namespace rw {

namespace {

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
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    return length;
}

}  // namespace

std::uint8_t GetParam(const TPWRoom& room, int number)
{
    return IsParam(number) ? room.Param(ParamBytes[static_cast<std::size_t>(number)]) : 0;
}

void SetParam(TPWRoom& room, int number, std::uint32_t value)
{
    if (!IsParam(number))
        return;
    const TRoomParam param = ParamBytes[static_cast<std::size_t>(number)];
    const auto byte = static_cast<std::uint8_t>(value & 0xFFu);
    room.Data[param] = byte;
    room.UpdateFromData();
    if (param == TilesetA || param == TilesetB) {
        if (!room.Level.Tilesets[byte]->Loaded)
            room.Level.LoadTileset(byte);
        room.DiscardPassabilityMask();
    }
    // The change is saved with the level, so it must count as unsaved work.
    room.Level.MarkChanged();
}

void ApplyParamChange(const TParamChange& change, const std::vector<TPWRoom*>& rooms)
{
    for (TPWRoom* room : rooms) {
        const std::uint32_t current = GetParam(*room, change.Param);
        switch (change.Operation) {
        case TParamOperation::SetTo: SetParam(*room, change.Param, change.Number); break;
        case TParamOperation::Add: SetParam(*room, change.Param, change.Number + current); break;
        case TParamOperation::MultiplyBy: SetParam(*room, change.Param, change.Number * current); break;
        case TParamOperation::CopyFrom: SetParam(*room, change.Param, GetParam(*room, change.Other)); break;
        case TParamOperation::ExchangeWith: {
            const std::uint32_t other = GetParam(*room, change.Other);
            SetParam(*room, change.Other, current);
            SetParam(*room, change.Param, other);
            break;
        }
        }
    }
}

std::uint32_t ReadParamNumber(std::string_view text)
{
    text = Trim(text);
    const bool signed_ = !text.empty() && (text.front() == '-' || text.front() == '+');
    const std::string_view unsignedPart = signed_ ? text.substr(1) : text;
    const std::size_t digits = DigitRun(unsignedPart);
    const std::uint32_t value = DigitsValue(unsignedPart.substr(0, digits));
    const bool whole = digits > 0 && digits == unsignedPart.size();
    return whole && text.front() == '-' ? 0u - value : value;
}

}  // namespace rw
