#include "level/room.h"

#include "analysis/passability.h"
#include "level/level.h"

namespace rw {

TPWRoom::TPWRoom(TPWLevel& level, std::int32_t x, std::int32_t y, const TRoomData& data)
    : Level(level), Data(data), x_(x), y_(y)
{
}

TPWRoom::~TPWRoom() = default;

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
    TilesetRefA = Level.Tilesets[Param(TilesetA)].get();
    TilesetRefB = Level.Tilesets[Param(TilesetB)].get();
    ReadWarps();
    ComputeNeighbors();
}

void TPWRoom::SetScriptLines(const TStringList& lines)
{
    ScriptLines = lines;
    UpdateFromData();
}

const TPassabilityMask& TPWRoom::EnsurePassabilityMask()
{
    if (!passabilityMask_)
        passabilityMask_ = std::make_unique<TPassabilityMask>(*this);
    return *passabilityMask_;
}

void TPWRoom::DiscardPassabilityMask() { passabilityMask_.reset(); }

}  // namespace rw
