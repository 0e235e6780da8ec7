#include "level/room.h"

#include "analysis/passability.h"
#include "app/block_pool.h"
#include "level/level.h"

namespace rw {

namespace {

// Never destroyed, so that rooms freed late in the program's exit still find it.
TBlockPool& RoomPool()
{
    static TBlockPool* const pool = new TBlockPool(sizeof(TPWRoom));
    return *pool;
}

}  // namespace

void* TPWRoom::operator new(std::size_t) { return RoomPool().Allocate(); }

void TPWRoom::operator delete(void* room) noexcept { RoomPool().Free(room); }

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
