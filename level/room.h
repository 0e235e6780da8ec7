#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/text.h"

namespace rw {

class TPWLevel;
class TPWTileset;
class TPassabilityMask;

// Room geometry and the layout of the room record as Map.bin stores it.
inline constexpr int RoomColumns = 25;
inline constexpr int RoomRows = 10;
inline constexpr int RoomCells = RoomColumns * RoomRows;
inline constexpr int CellSize = 24;
inline constexpr int RoomWidth = RoomColumns * CellSize;
inline constexpr int RoomHeight = RoomRows * CellSize;
inline constexpr int RoomDataSize = 3006;
inline constexpr int TileLayerCount = 4;
inline constexpr int ObjectLayerCount = 4;
inline constexpr int ObjectLayerOffset = TileLayerCount * RoomCells;  // 1000
inline constexpr int ObjectLayerSize = 2 * RoomCells;                 // object numbers, then banks

enum TRoomParam : int {
    TilesetA = 3000,
    TilesetB = 3001,
    AtmosA = 3002,
    AtmosB = 3003,
    Music = 3004,
    Background = 3005,
};

using TRoomData = std::array<std::uint8_t, RoomDataSize>;

constexpr int TileOffset(int layer, int cell) { return layer * RoomCells + cell; }
constexpr int ObjectOffset(int layer, int cell) { return ObjectLayerOffset + (layer - TileLayerCount) * ObjectLayerSize + cell; }
constexpr int BankOffset(int layer, int cell) { return ObjectOffset(layer, cell) + RoomCells; }

// One room of a level: its map position, its record exactly as stored, and its script lines.
// Its position never changes, so the level can index rooms by it.
class TPWRoom {
public:
    TPWRoom(TPWLevel& level, std::int32_t x, std::int32_t y, const TRoomData& data);
    ~TPWRoom();
    TPWRoom(const TPWRoom&) = delete;
    TPWRoom& operator=(const TPWRoom&) = delete;

    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }
    std::uint8_t Param(TRoomParam param) const { return Data[param]; }

    // A copy the caller owns, or none when the room has no lines.
    std::optional<TStringList> ScriptLinesCopy() const;
    void CopyScriptLinesFrom(const TPWRoom& other) { ScriptLines = other.ScriptLines; }
    bool ContainsObject(std::uint8_t bank, std::uint8_t object) const;

    // Points TilesetRefA and TilesetRefB at the level's holders for TilesetA and TilesetB,
    // loaded or not.
    void UpdateTilesetRefs();

    // The mask is built from layer 3, the object layers and the two tilesets when first asked
    // for and kept; whoever changes one of those discards it.
    const TPassabilityMask& EnsurePassabilityMask();
    void DiscardPassabilityMask();
    const TPassabilityMask* PassabilityMask() const { return passabilityMask_.get(); }

    TPWLevel& Level;
    TRoomData Data;
    TPWTileset* TilesetRefA = nullptr;
    TPWTileset* TilesetRefB = nullptr;
    TStringList ScriptLines;

private:
    std::int32_t x_;
    std::int32_t y_;
    std::unique_ptr<TPassabilityMask> passabilityMask_;
};

}  // namespace rw
