#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/text.h"
#include "level/links.h"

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

// The six parameters in record order: TilesetA, TilesetB, AtmosA, AtmosB, Music, Background.
inline constexpr int RoomParamCount = 6;
using TRoomParams = std::array<std::uint8_t, RoomParamCount>;
// What a room gets when nobody says otherwise: the first two tilesets, no atmosphere, no music.
inline constexpr TRoomParams DefaultRoomParams{1, 2, 0, 0, 0, 1};

// A record with every layer byte 0 and these parameters.
TRoomData EmptyRoomData(const TRoomParams& params);
TRoomParams ParamsOf(const TRoomData& data);

constexpr int TileOffset(int layer, int cell) { return layer * RoomCells + cell; }
constexpr int ObjectOffset(int layer, int cell) { return ObjectLayerOffset + (layer - TileLayerCount) * ObjectLayerSize + cell; }
constexpr int BankOffset(int layer, int cell) { return ObjectOffset(layer, cell) + RoomCells; }

// One room of a level: its map position, its record exactly as stored, and its script lines.
// Its position changes only through the level, which indexes rooms by it.
class TPWRoom final {
public:
    TPWRoom(TPWLevel& level, std::int32_t x, std::int32_t y, const TRoomData& data);
    ~TPWRoom();
    TPWRoom(const TPWRoom&) = delete;
    TPWRoom& operator=(const TPWRoom&) = delete;
    // Rooms come from a pool of large chunks: a level holds thousands of them. Sanitizer builds
    // take them from the ordinary heap instead, so that a use after free or a leak is reported.
    static void* operator new(std::size_t size);
    static void operator delete(void* room) noexcept;

    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }
    std::uint8_t Param(TRoomParam param) const { return Data[param]; }

    // A copy the caller owns, or none when the room has no lines.
    std::optional<TStringList> ScriptLinesCopy() const;
    void CopyScriptLinesFrom(const TPWRoom& other) { ScriptLines = other.ScriptLines; }
    bool ContainsObject(std::uint8_t bank, std::uint8_t object) const;

    // Recomputes the data derived from the record and the script lines: tileset references
    // (loaded or not), warps, then neighbours.
    // Due after the lines or tileset numbers change and after rooms are added.
    void UpdateFromData();
    void SetScriptLines(const TStringList& lines);

    // Shift keys of `letter` ('A', 'B' or 'C', either case; any other letter is never defined).
    TShiftKeys ReadShiftKeys(char letter) const;
    // The letters ('A' to 'C') whose map or position keys begin lines, whatever the values say,
    // each once, in the order of the first line that carries one.
    std::string ShiftKeyLetters() const;
    // Rewrites the letter's existing ShiftXMap and ShiftYMap lines (those that carry the key
    // anywhere once trimmed); adds none.
    void RewriteShiftMap(char letter, std::int32_t x, std::int32_t y);
    // As RewriteShiftMap on a copy of the lines, which it returns; an axis without a line whose
    // value differs from `missing`, what the absent line reads as, gets a line at the end.
    TStringList ShiftMapLinesSetTo(char letter, TMapPosition value, TMapPosition missing) const;
    // Warp keys count only while the room holds the warp object. A value that is not a whole
    // integer still warps its edge; its offset is then the number its leading digits make, a
    // sign ignored, or 0 when it has none.
    void ReadWarps();
    // Whether a line carries a warp key, whether or not the room holds the warp object.
    bool HasWarpKeyLine() const;
    // Where the edge leads by the position and the warp offsets as they stand; none past the
    // map's edge.
    std::optional<TMapPosition> EdgeTarget(TEdge edge) const;
    // Neighbours from the positions the edges lead to.
    void ComputeNeighbors();
    // Writes the warp state into the existing warp lines, deletes those of unwarped edges,
    // adds none, then resolves the neighbours again.
    void RewriteWarps();
    // The lines RewriteWarps would write for these warp offsets of the warped edges, with a line
    // added at the end for an axis that has none and an offset other than 0.
    TStringList WarpLinesSetTo(const std::array<std::int32_t, EdgeCount>& warpX,
                               const std::array<std::int32_t, EdgeCount>& warpY) const;

    // The mask is built from layer 3, the object layers and the two tilesets by the analysis
    // code (EnsurePassabilityMask) and kept here; whoever changes one of those discards it. The
    // analysis code hands over its deleter with the mask, so the room needs none of it.
    using TOwnedPassabilityMask = std::unique_ptr<TPassabilityMask, void (*)(TPassabilityMask*)>;
    void KeepPassabilityMask(TOwnedPassabilityMask mask) { passabilityMask_ = std::move(mask); }
    void DiscardPassabilityMask() { passabilityMask_.reset(); }
    const TPassabilityMask* PassabilityMask() const { return passabilityMask_.get(); }

    TPWLevel& Level;
    TRoomData Data;
    TPWTileset* TilesetRefA = nullptr;
    TPWTileset* TilesetRefB = nullptr;
    TStringList ScriptLines;
    // Indexed by TEdge. Rooms belong to the level; a neighbour is a plain reference.
    std::array<TPWRoom*, EdgeCount> Neighbor{};
    std::array<bool, EdgeCount> HasWarp{};
    std::array<std::int32_t, EdgeCount> WarpX{};
    std::array<std::int32_t, EdgeCount> WarpY{};

private:
    friend class TPWLevel;
    void SetPosition(std::int32_t x, std::int32_t y)
    {
        x_ = x;
        y_ = y;
    }

    std::int32_t x_;
    std::int32_t y_;
    // Whether the room is in its level's room list, where the level keeps track of its edges.
    bool inLevel_ = false;
    TOwnedPassabilityMask passabilityMask_{nullptr, nullptr};
};

}  // namespace rw
