#include "level/room.h"

namespace rw {

std::optional<TStringList> TPWRoom::ScriptLinesCopy() const
{
    if (ScriptLines.empty())
        return std::nullopt;
    return ScriptLines;
}

bool TPWRoom::ContainsObject(std::uint8_t bank, std::uint8_t object) const
{
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (Data[ObjectOffset(layer, cell)] == object && Data[BankOffset(layer, cell)] == bank)
                return true;
    return false;
}

void TPWRoom::UpdateFromData()
{
    ReadWarps();
    ComputeNeighbors();
}

void TPWRoom::SetScriptLines(const TStringList& lines)
{
    ScriptLines = lines;
    UpdateFromData();
}

}  // namespace rw
