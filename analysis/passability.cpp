#include "analysis/passability.h"

#include <array>

#include "level/level.h"

namespace rw {

namespace {

enum class TRuleKind : std::uint8_t { Fill, LowerLeft, LowerRight, EmptyToFilled, SolidToMarked };
using enum TRuleKind;

// Pixels inside a cell, bounds included.
struct TCellArea {
    int x0, y0, x1, y1;
};
constexpr TCellArea Whole{0, 0, CellSize - 1, CellSize - 1};
constexpr TCellArea Rows(int first, int last) { return {0, first, CellSize - 1, last}; }
constexpr TCellArea Columns(int first, int last) { return {first, 0, last, CellSize - 1}; }

struct TObjectRule {
    std::uint8_t bank;
    std::array<std::uint8_t, 7> objects;  // unused places hold 0, which no rule names
    TRuleKind kind;
    TCellArea area;
};

// The objects whose shape blocks or alters passage; all others change nothing.
constexpr TObjectRule ObjectRules[] = {
    {1, {1, 2}, Fill, Rows(11, 23)},
    {1, {5}, Fill, Rows(9, 23)},
    {1, {7, 8, 9, 11, 17, 21, 24}, Fill, Whole},
    {1, {10, 12}, Fill, Rows(6, 23)},
    {1, {14}, Fill, Rows(10, 23)},
    {1, {19, 22}, Fill, Rows(17, 23)},
    {6, {10}, Fill, Rows(22, 23)},
    {6, {11}, Fill, Rows(0, 1)},
    {6, {12}, Fill, Columns(22, 23)},
    {6, {13}, Fill, Columns(0, 1)},
    {12, {5}, EmptyToFilled, Whole},
    {12, {17}, SolidToMarked, Whole},
    {15, {1, 2, 3, 4, 6}, Fill, Whole},
    {16, {2}, Fill, Rows(0, 5)},
    {16, {3}, Fill, Rows(18, 23)},
    {16, {4}, Fill, Columns(18, 23)},
    {16, {5}, Fill, Columns(0, 5)},
    {16, {6, 13, 14}, Fill, Whole},
    {16, {7}, Fill, Rows(9, 14)},
    {16, {8}, Fill, Columns(9, 14)},
    {16, {9}, Fill, {9, 9, 23, 14}},
    {16, {10}, Fill, {9, 0, 14, 14}},
    {16, {11}, Fill, {0, 9, 14, 14}},
    {16, {12}, Fill, {9, 9, 14, 23}},
    {16, {15}, LowerLeft, Whole},
    {16, {16}, LowerRight, Whole},
};

// Every (bank, object) pair's rule, looked up once per cell rather than searched.
const TObjectRule* RuleFor(std::uint8_t bank, std::uint8_t object)
{
    static const auto table = [] {
        std::array<const TObjectRule*, 256 * 256> rules{};
        for (const TObjectRule& rule : ObjectRules)
            for (const std::uint8_t listed : rule.objects)
                if (listed != 0)
                    rules[rule.bank * 256 + listed] = &rule;
        return rules;
    }();
    return table[bank * 256 + object];
}

bool Covers(const TCellArea& area, int x, int y) { return x >= area.x0 && x <= area.x1 && y >= area.y0 && y <= area.y1; }

// What a rule does to one pixel of its area, at (x, y) inside the cell.
void Apply(TRuleKind kind, int x, int y, std::uint8_t& pixel)
{
    switch (kind) {
    case Fill:
        pixel = MaskSolid;
        break;
    case LowerLeft:
        if (x <= y)
            pixel = MaskSolid;
        break;
    case LowerRight:
        if (x >= CellSize - 1 - y)
            pixel = MaskSolid;
        break;
    case EmptyToFilled:
        if (pixel == MaskPassable)
            pixel = MaskFilledEmpty;
        break;
    case SolidToMarked:
        if (pixel == MaskSolid)
            pixel = MaskMarkedSolid;
        break;
    }
}

// Read through the tileset numbers of the record rather than the room's holder references, so
// that a mask never lags behind a tileset change.
const TPngImage* TilesetImage(const TPWRoom& room, TRoomParam tileset)
{
    return room.Level.Tilesets[room.Param(tileset)]->Image.get();
}

// The two tilesets of a room, indexed by bit 7 of a tile byte.
using TTilesetPair = std::array<const TPngImage*, 2>;

TTilesetPair TilesetsOf(const TPWRoom& room) { return {TilesetImage(room, TilesetA), TilesetImage(room, TilesetB)}; }

// The alpha of one pixel of a collision tile; pixels the image lacks, or an image without
// alpha, count as passable.
std::uint8_t TileAlpha(const TTilesetPair& tilesets, std::uint8_t tile, int x, int y)
{
    const TPngImage* image = tilesets[tile >> 7];
    if (!image)
        return MaskPassable;
    const int index = tile & 0x7F;
    const TConstAlphaRow alpha = image->AlphaRow(index / TilesetColumns * CellSize + y);
    const int column = index % TilesetColumns * CellSize + x;
    return column < alpha.Size() ? alpha[column] : std::uint8_t{MaskPassable};
}

constexpr int CollisionLayer = 3;

}  // namespace

TPassabilityMask::TPassabilityMask(const TPWRoom& room) : bytes_(static_cast<std::size_t>(RoomWidth) * ColumnStride)
{
    const TTilesetPair tilesets = TilesetsOf(room);
    for (int cell = 0; cell < RoomCells; ++cell) {
        const std::uint8_t tile = room.Data[TileOffset(CollisionLayer, cell)];
        const int left = cell % RoomColumns * CellSize;
        const int top = cell / RoomColumns * CellSize;
        for (int y = 0; y < CellSize; ++y)
            for (int x = 0; x < CellSize; ++x)
                Pixel(left + x, top + y) = TileAlpha(tilesets, tile, x, y);
    }
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (const TObjectRule* rule = RuleFor(room.Data[BankOffset(layer, cell)], room.Data[ObjectOffset(layer, cell)])) {
                const int left = cell % RoomColumns * CellSize;
                const int top = cell / RoomColumns * CellSize;
                for (int y = rule->area.y0; y <= rule->area.y1; ++y)
                    for (int x = rule->area.x0; x <= rule->area.x1; ++x)
                        Apply(rule->kind, x, y, Pixel(left + x, top + y));
            }
}

std::vector<std::uint8_t> TPassabilityMask::EdgeLine(const TPWRoom& room, TEdge edge)
{
    const bool vertical = edge == EdgeLeft || edge == EdgeRight;
    const int length = vertical ? RoomHeight : RoomWidth;
    const int fixed = edge == EdgeRight ? RoomWidth - 1 : edge == EdgeDown ? RoomHeight - 1 : 0;
    const TTilesetPair tilesets = TilesetsOf(room);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
    for (int p = 0; p < length; ++p) {
        const int x = vertical ? fixed : p;
        const int y = vertical ? p : fixed;
        const int cell = y / CellSize * RoomColumns + x / CellSize;
        const int xInCell = x % CellSize;
        const int yInCell = y % CellSize;
        std::uint8_t value = TileAlpha(tilesets, room.Data[TileOffset(CollisionLayer, cell)], xInCell, yInCell);
        for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
            const TObjectRule* rule = RuleFor(room.Data[BankOffset(layer, cell)], room.Data[ObjectOffset(layer, cell)]);
            if (rule && Covers(rule->area, xInCell, yInCell))
                Apply(rule->kind, xInCell, yInCell, value);
        }
        line[static_cast<std::size_t>(p)] = value;
    }
    return line;
}

}  // namespace rw
