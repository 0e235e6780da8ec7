/*
 * Copies, pastes and clears rectangles of room cells on tile and object layers, and turns a copy
 * into clipboard bytes and back. CopyCells records each chosen layer's bytes row by row, together
 * with the source room's tilesets. PasteCells turns a clip into byte writes for a target room; it
 * drops cells beyond the room's edges and moves tile bytes onto the target's tilesets. None of
 * these functions changes a room: they return writes for the caller to apply.
 */
#include "editing/cell_clip.h"

#include <algorithm>

#include "level/room.h"

namespace rw {

namespace {

// The magic and version lead every serialized clip, and ParseClip refuses bytes whose magic or
// version differ.
constexpr std::string_view ClipMagic = "RWCELLS";
constexpr std::uint8_t ClipVersion = 1;
// The high bit of a tile byte picks which of the two tilesets the tile draws from. Retargeting
// changes only this bit.
constexpr std::uint8_t TilesetBBit = 0x80;

// Layers are numbered with the tile layers first, so any index from TileLayerCount up is an object
// layer.
bool IsObjectLayer(int layer) { return layer >= TileLayerCount; }

int ValueOffset(int layer, int cell) { return IsObjectLayer(layer) ? ObjectOffset(layer, cell) : TileOffset(layer, cell); }

// The tile byte that shows the same picture in a room with other tilesets, when it can.
std::uint8_t RetargetTile(std::uint8_t tile, const TCellClip& clip, const TPWRoom& room, bool& foreign)
{
    // Example: tile 0x85 was copied where tileset B was 7, and is pasted into a room whose A is 7.
    // The bit is cleared, giving 0x05. If neither of the room's tilesets is 7, the byte stays 0x85
    // and foreign is set. A is checked first, so it wins when both match.
    const std::uint8_t tileset = tile & TilesetBBit ? clip.TilesetB : clip.TilesetA;
    foreign = false;
    if (tileset == room.Param(TilesetA))
        return tile & ~TilesetBBit;
    if (tileset == room.Param(TilesetB))
        return tile | TilesetBBit;
    foreign = true;
    return tile;
}

}  // namespace

std::optional<TCellRect> CellRectBetween(int column1, int row1, int column2, int row2)
{
    // Example: cells (4, 5) and (-3, 2) are ordered to columns -3 to 4 and rows 2 to 5. Since the
    // room's columns start at 0, Left is then clamped to 0.
    TCellRect rect{std::max(std::min(column1, column2), 0), std::max(std::min(row1, row2), 0),
                   std::min(std::max(column1, column2), RoomColumns - 1), std::min(std::max(row1, row2), RoomRows - 1)};
    // Only a rectangle wholly outside the room ends up inverted here. For example, two negative
    // columns give Left 0 and a negative Right.
    if (rect.Left > rect.Right || rect.Top > rect.Bottom)
        return std::nullopt;
    return rect;
}

TCellClip CopyCells(const TPWRoom& room, const TCellRect& cells, const std::array<bool, LayerCount>& layers)
{
    // The clip keeps the source room's tilesets, so a paste can tell which tileset each tile byte
    // meant.
    TCellClip clip{cells.Width(), cells.Height(), layers, room.Param(TilesetA), room.Param(TilesetB), {}, {}};
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!layers[static_cast<std::size_t>(layer)])
            continue;
        auto& values = clip.Values[static_cast<std::size_t>(layer)];
        auto& banks = clip.Banks[static_cast<std::size_t>(layer)];
        for (int row = cells.Top; row <= cells.Bottom; ++row)
            for (int column = cells.Left; column <= cells.Right; ++column) {
                // Cells are numbered row by row, so cell = row * RoomColumns + column.
                const int cell = row * RoomColumns + column;
                values.push_back(room.Data[static_cast<std::size_t>(ValueOffset(layer, cell))]);
                // Object layers also take the bank byte of each cell, stored in Banks in the same
                // order as the values.
                if (IsObjectLayer(layer))
                    banks.push_back(room.Data[static_cast<std::size_t>(BankOffset(layer, cell))]);
            }
    }
    return clip;
}

TCellPaste PasteCells(const TCellClip& clip, const TPWRoom& room, int column, int row)
{
    TCellPaste paste;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!clip.Layers[static_cast<std::size_t>(layer)])
            continue;
        const auto& values = clip.Values[static_cast<std::size_t>(layer)];
        const auto& banks = clip.Banks[static_cast<std::size_t>(layer)];
        for (int y = 0; y < clip.Height; ++y)
            for (int x = 0; x < clip.Width; ++x) {
                const int targetColumn = column + x;
                const int targetRow = row + y;
                // Cells that fall off the room are skipped one by one. This lets a clip pasted
                // partly off the room still write its visible part.
                if (targetColumn < 0 || targetColumn >= RoomColumns || targetRow < 0 || targetRow >= RoomRows)
                    continue;
                const int cell = targetRow * RoomColumns + targetColumn;
                // The index walks the clip row by row, in the same order CopyCells filled it.
                const std::size_t index = static_cast<std::size_t>(y * clip.Width + x);
                if (IsObjectLayer(layer)) {
                    paste.Writes.push_back({ObjectOffset(layer, cell), values[index]});
                    paste.Writes.push_back({BankOffset(layer, cell), banks[index]});
                } else {
                    bool foreign = false;
                    paste.Writes.push_back({TileOffset(layer, cell), RetargetTile(values[index], clip, room, foreign)});
                    // Tiles whose tileset the room lacks are written unchanged but counted, so the
                    // caller can report them.
                    paste.ForeignTiles += foreign;
                }
            }
    }
    return paste;
}

std::vector<TByteWrite> ClearCells(const TCellRect& cells, const std::array<bool, LayerCount>& layers)
{
    std::vector<TByteWrite> writes;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!layers[static_cast<std::size_t>(layer)])
            continue;
        for (int row = cells.Top; row <= cells.Bottom; ++row)
            for (int column = cells.Left; column <= cells.Right; ++column) {
                const int cell = row * RoomColumns + column;
                // Zero is written to the value and, on object layers, also to the bank.
                writes.push_back({ValueOffset(layer, cell), 0});
                if (IsObjectLayer(layer))
                    writes.push_back({BankOffset(layer, cell), 0});
            }
    }
    return writes;
}

std::string SerializeClip(const TCellClip& clip)
{
    std::string bytes(ClipMagic);
    std::uint8_t layerBits = 0;
    for (int layer = 0; layer < LayerCount; ++layer)
        layerBits |= static_cast<std::uint8_t>(clip.Layers[static_cast<std::size_t>(layer)] << layer);
    // These six header bytes follow the magic in this order: version, width, height, layer bits,
    // tileset A, tileset B. ParseClip reads them back at the same offsets.
    for (const std::uint8_t value : {ClipVersion, static_cast<std::uint8_t>(clip.Width), static_cast<std::uint8_t>(clip.Height),
                                     layerBits, clip.TilesetA, clip.TilesetB})
        bytes.push_back(static_cast<char>(value));
    for (int layer = 0; layer < LayerCount; ++layer) {
        const auto i = static_cast<std::size_t>(layer);
        if (!clip.Layers[i])
            continue;
        // Banks is empty for tile layers, so object layers come out as their object numbers
        // followed by their banks.
        bytes.append(clip.Values[i].begin(), clip.Values[i].end());
        bytes.append(clip.Banks[i].begin(), clip.Banks[i].end());
    }
    return bytes;
}

std::optional<TCellClip> ParseClip(std::string_view bytes)
{
    // The header is the magic plus six bytes, and anything shorter cannot be a clip.
    constexpr std::size_t HeaderSize = ClipMagic.size() + 6;
    if (bytes.size() < HeaderSize || bytes.substr(0, ClipMagic.size()) != ClipMagic)
        return std::nullopt;
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); };
    const std::size_t at = ClipMagic.size();
    // Offsets from at: version at 0, width at 1, height at 2, layer bits at 3, tilesets at 4 and
    // 5.
    TCellClip clip{byte(at + 1), byte(at + 2), {}, byte(at + 4), byte(at + 5), {}, {}};
    if (byte(at) != ClipVersion || clip.Width < 1 || clip.Width > RoomColumns || clip.Height < 1 || clip.Height > RoomRows)
        return std::nullopt;
    // Example: a 3 by 2 clip has 6 cells, so a tile layer takes 6 bytes and an object layer takes
    // 12.
    const auto cells = static_cast<std::size_t>(clip.Width * clip.Height);
    std::size_t next = HeaderSize;
    for (int layer = 0; layer < LayerCount; ++layer) {
        const auto i = static_cast<std::size_t>(layer);
        clip.Layers[i] = (byte(at + 3) >> layer) & 1;
        if (!clip.Layers[i])
            continue;
        const std::size_t size = IsObjectLayer(layer) ? 2 * cells : cells;
        // Each layer's length is checked before it is read, so a truncated copy gives none instead
        // of reading past the end.
        if (bytes.size() < next + size)
            return std::nullopt;
        clip.Values[i].assign(bytes.begin() + static_cast<std::ptrdiff_t>(next),
                              bytes.begin() + static_cast<std::ptrdiff_t>(next + cells));
        if (IsObjectLayer(layer))
            clip.Banks[i].assign(bytes.begin() + static_cast<std::ptrdiff_t>(next + cells),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(next + size));
        next += size;
    }
    // Trailing bytes are refused, and so is a clip that takes no layer at all.
    if (next != bytes.size() || std::ranges::none_of(clip.Layers, [](bool taken) { return taken; }))
        return std::nullopt;
    return clip;
}

}  // namespace rw
