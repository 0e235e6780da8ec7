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

// Banks above this have no rules.
constexpr int LastRuleBank = 16;

// Every (bank, object) pair's rule, looked up in a small table once per cell rather than searched.
const TObjectRule* RuleFor(std::uint8_t bank, std::uint8_t object)
{
    static const auto table = [] {
        std::array<std::array<std::uint8_t, 256>, LastRuleBank + 1> numbers{};  // rule index + 1, 0 for none
        for (std::size_t rule = 0; rule < std::size(ObjectRules); ++rule)
            for (const std::uint8_t listed : ObjectRules[rule].objects)
                if (listed != 0)
                    numbers[ObjectRules[rule].bank][listed] = static_cast<std::uint8_t>(rule + 1);
        return numbers;
    }();
    if (bank > LastRuleBank)
        return nullptr;
    const std::uint8_t number = table[bank][object];
    return number == 0 ? nullptr : &ObjectRules[number - 1];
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

// The alpha planes of a room's two tilesets, indexed by bit 7 of a tile byte, read straight
// from the pixels. Read through the tileset numbers of the record rather than the room's holder
// references, so that a mask never lags behind a tileset change. Pixels an image lacks, and
// every pixel of an image without alpha, count as passable.
class TTileAlpha {
public:
    explicit TTileAlpha(const TPWRoom& room) : sheets_{Sheet(room, TilesetA), Sheet(room, TilesetB)} {}

    // The alpha of pixel (x, y) of the tile's cell.
    std::uint8_t At(std::uint8_t tile, int x, int y) const
    {
        const TSheet& sheet = sheets_[tile >> 7];
        const int column = Left(tile) + x;
        const int row = Top(tile) + y;
        if (!sheet.pixels || column >= sheet.width || row >= sheet.height)
            return MaskPassable;
        return sheet.pixels[(static_cast<std::size_t>(row) * sheet.width + column) * 4 + 3];
    }

    // Writes column x of the tile's cell, 24 pixels from the top, to `out`.
    void Column(std::uint8_t tile, int x, std::uint8_t* out) const { Line(tile, x, 0, 0, 1, out); }
    // Writes row y of the tile's cell, 24 pixels from the left, to `out`.
    void Row(std::uint8_t tile, int y, std::uint8_t* out) const { Line(tile, 0, y, 1, 0, out); }

private:
    struct TSheet {
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
    };

    static TSheet Sheet(const TPWRoom& room, TRoomParam tileset)
    {
        const TPngImage* image = room.Level.Tilesets[room.Param(tileset)]->Image.get();
        if (!image || !image->HasAlpha() || image->Empty())
            return {};
        return {image->Pixels().data(), image->Width(), image->Height()};
    }
    // 24 pixels from (x, y) of the tile's cell on, in steps of (dx, dy).
    void Line(std::uint8_t tile, int x, int y, int dx, int dy, std::uint8_t* out) const
    {
        const TSheet& sheet = sheets_[tile >> 7];
        if (!sheet.pixels || Left(tile) + CellSize > sheet.width || Top(tile) + CellSize > sheet.height) {
            for (int i = 0; i < CellSize; ++i)
                out[i] = At(tile, x + i * dx, y + i * dy);
            return;
        }
        const std::size_t stride = static_cast<std::size_t>(sheet.width) * 4;
        const std::size_t step = dy * stride + dx * 4;
        const std::uint8_t* alpha = sheet.pixels + (Top(tile) + y) * stride + (Left(tile) + x) * 4 + 3;
        for (int i = 0; i < CellSize; ++i)
            out[i] = alpha[i * step];
    }
    static int Left(std::uint8_t tile) { return (tile & 0x7F) % TilesetColumns * CellSize; }
    static int Top(std::uint8_t tile) { return (tile & 0x7F) / TilesetColumns * CellSize; }

    std::array<TSheet, 2> sheets_;
};

constexpr int CollisionLayer = 3;

}  // namespace

TPassabilityMask::TPassabilityMask(const TPWRoom& room) : bytes_(static_cast<std::size_t>(RoomWidth) * ColumnStride)
{
    const TTileAlpha alpha(room);
    for (int cell = 0; cell < RoomCells; ++cell) {
        const std::uint8_t tile = room.Data[TileOffset(CollisionLayer, cell)];
        const int left = cell % RoomColumns * CellSize;
        const int top = cell / RoomColumns * CellSize;
        for (int x = 0; x < CellSize; ++x)
            alpha.Column(tile, x, &Pixel(left + x, top));
    }
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (const TObjectRule* rule = RuleFor(room.Data[BankOffset(layer, cell)], room.Data[ObjectOffset(layer, cell)])) {
                const int left = cell % RoomColumns * CellSize;
                const int top = cell / RoomColumns * CellSize;
                for (int x = rule->area.x0; x <= rule->area.x1; ++x)
                    for (int y = rule->area.y0; y <= rule->area.y1; ++y)
                        Apply(rule->kind, x, y, Pixel(left + x, top + y));
            }
}

namespace {

struct TEdgePlace {
    bool vertical;
    int length;       // pixels along the edge
    int fixed;        // the edge's column or row in the room
    int fixedInCell;  // and in its cells

    explicit TEdgePlace(TEdge edge)
        : vertical(edge == EdgeLeft || edge == EdgeRight), length(vertical ? RoomHeight : RoomWidth),
          fixed(edge == EdgeRight ? RoomWidth - 1 : edge == EdgeDown ? RoomHeight - 1 : 0), fixedInCell(fixed % CellSize)
    {
    }
    // The cell whose pixels from `start` on lie along the edge.
    int CellAt(int start) const
    {
        return vertical ? start / CellSize * RoomColumns + fixed / CellSize : fixed / CellSize * RoomColumns + start / CellSize;
    }
};

// The 24 mask values of one cell along the edge: its tile, then its objects.
void EdgeCell(const TPWRoom& room, const TTileAlpha& alpha, const TEdgePlace& place, int cell, std::uint8_t* out)
{
    const std::uint8_t tile = room.Data[TileOffset(CollisionLayer, cell)];
    if (place.vertical)
        alpha.Column(tile, place.fixedInCell, out);
    else
        alpha.Row(tile, place.fixedInCell, out);
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
        const TObjectRule* rule = RuleFor(room.Data[BankOffset(layer, cell)], room.Data[ObjectOffset(layer, cell)]);
        if (!rule)
            continue;
        for (int p = 0; p < CellSize; ++p) {
            const int x = place.vertical ? place.fixedInCell : p;
            const int y = place.vertical ? p : place.fixedInCell;
            if (Covers(rule->area, x, y))
                Apply(rule->kind, x, y, out[p]);
        }
    }
}

bool AltersPassage(const TPWRoom& room, int cell)
{
    // No rule names object 0, which most cells hold: their banks are not worth a read.
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        if (const std::uint8_t object = room.Data[ObjectOffset(layer, cell)];
            object != 0 && RuleFor(room.Data[BankOffset(layer, cell)], object))
            return true;
    return false;
}

// Bit i for each of the 24 values that is not 0.
std::uint32_t NonZeroBits(const std::uint8_t* values)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < CellSize; ++i)
        bits |= std::uint32_t{values[i] != 0} << i;
    return bits;
}

}  // namespace

void TPassabilityMask::EdgeLine(const TPWRoom& room, TEdge edge, std::vector<std::uint8_t>& line)
{
    const TEdgePlace place(edge);
    const TTileAlpha alpha(room);
    line.resize(static_cast<std::size_t>(place.length));
    for (int start = 0; start < place.length; start += CellSize)
        EdgeCell(room, alpha, place, place.CellAt(start), line.data() + start);
}

// A tileset's 128 tiles, each with the bits of its four border lines in the order of TEdge.
struct TEdgeBits::TBorders {
    std::array<std::array<std::uint32_t, EdgeCount>, 128> Tiles{};
};

TEdgeBits::TEdgeBits() : borders_(TilesetCount), line_(CellSize) {}
TEdgeBits::~TEdgeBits() = default;

const TEdgeBits::TBorders& TEdgeBits::BordersOf(const TPWRoom& room, int sheet)
{
    std::unique_ptr<TBorders>& borders = borders_[room.Param(sheet == 0 ? TilesetA : TilesetB)];
    if (!borders) {
        borders = std::make_unique<TBorders>();
        const TTileAlpha alpha(room);
        for (int index = 0; index < 128; ++index) {
            const auto tile = static_cast<std::uint8_t>(sheet << 7 | index);
            for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
                const TEdgePlace place(edge);
                if (place.vertical)
                    alpha.Column(tile, place.fixedInCell, line_.data());
                else
                    alpha.Row(tile, place.fixedInCell, line_.data());
                borders->Tiles[static_cast<std::size_t>(index)][edge] = NonZeroBits(line_.data());
            }
        }
    }
    return *borders;
}

void TEdgeBits::Read(const TPWRoom& room, TEdge edge, std::uint64_t* words)
{
    const TEdgePlace place(edge);
    const TBorders* sheets[2] = {&BordersOf(room, 0), &BordersOf(room, 1)};
    for (int start = 0; start < place.length; start += CellSize) {
        const int cell = place.CellAt(start);
        std::uint32_t bits;
        if (AltersPassage(room, cell)) {
            EdgeCell(room, TTileAlpha(room), place, cell, line_.data());
            bits = NonZeroBits(line_.data());
        } else {
            const std::uint8_t tile = room.Data[TileOffset(CollisionLayer, cell)];
            bits = sheets[tile >> 7]->Tiles[tile & 0x7F][edge];
        }
        const int shift = start % 64;
        words[start / 64] |= std::uint64_t{bits} << shift;
        if (shift + CellSize > 64)
            words[start / 64 + 1] |= std::uint64_t{bits} >> (64 - shift);
    }
}

const TPassabilityMask& EnsurePassabilityMask(TPWRoom& room)
{
    if (!room.PassabilityMask())
        room.KeepPassabilityMask({new TPassabilityMask(room), [](TPassabilityMask* mask) { delete mask; }});
    return *room.PassabilityMask();
}

}  // namespace rw
