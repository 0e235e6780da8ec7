/*
 * Rooms come from one never-destroyed block pool sized for a TPWRoom, or from the plain heap under
 * a memory sanitizer, and operator delete makes the same choice. The rest moves the six parameters
 * in and out of the record, searches the object layers, and recomputes derived state through
 * UpdateFromData.
 */
#include "level/room.h"

#include <algorithm>
#include <cstring>

#include "app/block_pool.h"
#include "app/sanitizers.h"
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

void* TPWRoom::operator new(std::size_t size)
{
    if constexpr (UnderMemorySanitizer)
        return ::operator new(size);
    // The size is not passed on: TPWRoom is final, so it is always that of a TPWRoom.
    return RoomPool().Allocate();
}

void TPWRoom::operator delete(void* room) noexcept
{
    if constexpr (UnderMemorySanitizer)
        ::operator delete(room);
    else
        RoomPool().Free(room);
}

TRoomData EmptyRoomData(const TRoomParams& params)
{
    TRoomData data{};
    // The parameters fill offsets 3000 to 3005, after the zeroed layers; ParamsOf reads the same
    // bytes back.
    std::copy(params.begin(), params.end(), data.begin() + TilesetA);
    return data;
}

TRoomParams ParamsOf(const TRoomData& data)
{
    TRoomParams params{};
    std::copy_n(data.begin() + TilesetA, RoomParamCount, params.begin());
    return params;
}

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
    // memchr finds candidates far faster than a loop over the cells; most rooms have none.
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
        const std::uint8_t* objects = &Data[ObjectOffset(layer, 0)];
        const std::uint8_t* banks = &Data[BankOffset(layer, 0)];
        // Each object layer is 250 object numbers and then 250 banks, so layer 5 starts at 1500
        // with its banks at 1750. The search resumes one past each hit; after cell 249 the length
        // is 0 and memchr returns null.
        for (const void* found = std::memchr(objects, object, RoomCells); found;) {
            const auto cell = static_cast<const std::uint8_t*>(found) - objects;
            if (banks[cell] == bank)
                return true;
            found = std::memchr(objects + cell + 1, object, static_cast<std::size_t>(RoomCells - cell - 1));
        }
    }
    return false;
}

void TPWRoom::UpdateFromData()
{
    TilesetRefA = Level.Tilesets[Param(TilesetA)].get();
    TilesetRefB = Level.Tilesets[Param(TilesetB)].get();
    // Warps come first, because the neighbours follow the edges' warp offsets.
    ReadWarps();
    ComputeNeighbors();
}

void TPWRoom::SetScriptLines(const TStringList& lines)
{
    ScriptLines = lines;
    UpdateFromData();
}


}  // namespace rw
