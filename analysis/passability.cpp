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

const TObjectRule* FindRule(std::uint8_t bank, std::uint8_t object)
{
    if (object == 0)
        return nullptr;
    for (const TObjectRule& rule : ObjectRules)
        if (rule.bank == bank)
            for (const std::uint8_t listed : rule.objects)
                if (listed == object)
                    return &rule;
    return nullptr;
}

// Read through the tileset numbers of the record rather than the room's holder references, so
// that a mask never lags behind a tileset change.
const TPngImage* TilesetImage(const TPWRoom& room, TRoomParam tileset)
{
    return room.Level.Tilesets[room.Param(tileset)]->Image.get();
}

}  // namespace

TPassabilityMask::TPassabilityMask(const TPWRoom& room) : bytes_(static_cast<std::size_t>(RoomWidth) * ColumnStride)
{
    AddCollisionTiles(room);
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            ApplyObject(cell, room.Data[BankOffset(layer, cell)], room.Data[ObjectOffset(layer, cell)]);
}

void TPassabilityMask::AddCollisionTiles(const TPWRoom& room)
{
    constexpr int CollisionLayer = 3;
    const TPngImage* const images[2] = {TilesetImage(room, TilesetA), TilesetImage(room, TilesetB)};
    for (int cell = 0; cell < RoomCells; ++cell) {
        const std::uint8_t tile = room.Data[TileOffset(CollisionLayer, cell)];
        const TPngImage* image = images[tile >> 7];
        const int index = tile & 0x7F;
        const int sourceLeft = index % TilesetColumns * CellSize;
        const int sourceTop = index / TilesetColumns * CellSize;
        const int left = cell % RoomColumns * CellSize;
        const int top = cell / RoomColumns * CellSize;
        for (int y = 0; y < CellSize; ++y) {
            // Pixels the image lacks, or an image without alpha, count as passable.
            const TConstAlphaRow alpha = image ? image->AlphaRow(sourceTop + y) : TConstAlphaRow{};
            for (int x = 0; x < CellSize; ++x)
                Pixel(left + x, top + y) = sourceLeft + x < alpha.Size() ? alpha[sourceLeft + x] : std::uint8_t{MaskPassable};
        }
    }
}

void TPassabilityMask::ApplyObject(int cell, std::uint8_t bank, std::uint8_t object)
{
    const TObjectRule* rule = FindRule(bank, object);
    if (!rule)
        return;
    const int left = cell % RoomColumns * CellSize;
    const int top = cell / RoomColumns * CellSize;
    const TCellArea& area = rule->area;
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0; x <= area.x1; ++x) {
            std::uint8_t& pixel = Pixel(left + x, top + y);
            switch (rule->kind) {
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
    }
}

}  // namespace rw
