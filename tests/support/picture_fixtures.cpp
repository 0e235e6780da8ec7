/*
 * Writes a game folder of tileset, gradient and object pictures whose pixel colours come from the
 * colour functions defined here, so a test can predict which source pixel any drawn pixel came
 * from. PictureGameFolder writes the folder on its first call and returns the same path
 * afterwards. TPictureLevel builds a five-room level against that folder. SetTile and SetObject
 * only change room bytes, so Update has to run after them, or after AddRoom, before the rooms are
 * drawn. LogCount reads the level's pending log lines.
 */
#include "tests/support/picture_fixtures.h"

#include <vector>

#include "tests/support/asset_fixtures.h"

namespace rw::test {

namespace {

constexpr TRgba Magenta{255, 0, 255, 255};

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

// Pixels are gathered with y in the outer loop, which is the row-by-row order RgbPng expects.
TRawPng RgbPicture(int width, int height, TRgba (*color)(int, int))
{
    std::vector<TRgba> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(color(x, y));
    return RgbPng(width, height, pixels);
}

void WriteGraphics(const std::string& game)
{
    const auto tileset = [&game](int number, const TRawPng& png) {
        WriteFileAt(game, "Data/Tilesets/Tileset" + std::to_string(number) + ".png", EncodePng(png));
    };
    tileset(1, TilesetPng([](int x, int y) {
        // Tile 2 is the third cell of the top row of cells, covering x from 2 * CellSize up to 3 *
        // CellSize - 1.
        const bool tile2 = x / CellSize == 2 && y < CellSize;
        return tile2 && (x + y) % 2 == 0 ? Magenta : TilesetColor(1, x, y);
    }));
    tileset(2, TilesetPng([](int x, int y) { return TilesetColor(2, x, y); }));
    // Tileset 3 is stored as RGBA, four samples per pixel, so its alpha of 100 lives in the
    // picture itself.
    std::vector<std::uint16_t> rgba;
    for (int i = 0; i < TilesetColumns * CellSize * TilesetRows * CellSize; ++i)
        rgba.insert(rgba.end(), {200, 40, 60, 100});
    tileset(3, {TilesetColumns * CellSize, TilesetRows * CellSize, 8, PngRgba, rgba});
    // A grey picture without alpha takes one sample per pixel.
    tileset(5, {TilesetColumns * CellSize, TilesetRows * CellSize, 8, PngGrey,
                std::vector<std::uint16_t>(TilesetColumns * CellSize * TilesetRows * CellSize, 90)});
    // Tileset 6 uses a size of its own instead of the TilesetColumns by TilesetRows grid of cells.
    tileset(6, RgbPicture(100, 30, [](int x, int y) { return TilesetColor(6, x, y); }));

    const auto gradient = [&game](int number, const TRawPng& png) {
        WriteFileAt(game, "Data/Gradients/Gradient" + std::to_string(number) + ".png", EncodePng(png));
    };
    gradient(1, RgbPicture(7, 5, [](int x, int y) { return GradientColor(1, x, y); }));
    // At 700 pixels wide, x div 256 runs from 0 to 2, so blue ranges over 33 to 35 and still tells
    // the three spans apart.
    gradient(2, RgbPicture(700, 300, [](int x, int y) { return GradientColor(2, x, y); }));
    gradient(3, RgbPng(1, 1, {{255, 255, 255, 255}}));
    gradient(4, RgbPng(1, 1, {{0, 0, 0, 255}}));

    const auto object = [&game](int bank, int number, const TRawPng& png) {
        WriteFileAt(game, "Data/Objects/Bank" + std::to_string(bank) + "/Object" + std::to_string(number) + ".png",
                    EncodePng(png));
    };
    // Object numbers 1 to 4 match the four entries that ObjectColor indexes from zero.
    for (int number = 1; number <= 4; ++number)
        object(0, number, RgbPng(CellSize, CellSize, std::vector<TRgba>(CellSize * CellSize, ObjectColor(number))));
    object(1, 2, RgbPicture(2 * CellSize, 2 * CellSize, BigObjectColor));
    object(2, 3, RgbPicture(CellSize, CellSize, [](int l, int k) { return (l + k) % 2 == 0 ? Magenta : TRgba{5, 250, 5, 255}; }));
}

}  // namespace

const std::string& PictureGameFolder()
{
    // Function-local statics are initialised once, even when calls come from several threads. The
    // folder lives until the program exits and is then removed.
    static const TTempFolder folder;
    // The comma expression runs WriteGraphics exactly once, on the first call, after the folder
    // exists.
    static const bool written = (WriteGraphics(folder.Path()), true);
    (void)written;
    return folder.Path();
}

// Gives the colour that WriteGraphics stored, leaving out the magenta squares of tile 2 of tileset
// 1. For example, tileset 2 at x = 300, y = 5 gives (44, 5, 101, 255).
TRgba TilesetColor(int tileset, int x, int y)
{
    if (tileset == 3)
        return {200, 40, 60, 100};
    if (tileset == 6)
        return {Byte(x), Byte(y), 160, 255};
    return {Byte(x % 256), Byte(y), Byte((tileset == 1 ? 10 : 100) + x / 256), 255};
}

TRgba GradientColor(int gradient, int x, int y)
{
    // These bytes stay below 256 across the 7 × 5 picture: the largest values are 30 × 6 = 180 and
    // 40 × 4 = 160.
    if (gradient == 1)
        return {Byte(30 * x), Byte(40 * y), 77, 255};
    return {Byte(x % 256), Byte(y % 256), Byte(33 + x / 256), 255};
}

TRgba ObjectColor(int object)
{
    constexpr TRgba Colors[] = {{11, 22, 33, 255}, {44, 55, 66, 255}, {77, 88, 99, 255}, {111, 122, 133, 255}};
    // `object` must be 1 to 4.
    return Colors[object - 1];
}

TRgba BigObjectColor(int l, int k) { return {Byte(5 * l), Byte(5 * k), 150, 255}; }

TPictureLevel::TPictureLevel()
{
    Center = &AddRoom(0, 0, 1);
    Left = &AddRoom(-1, 0, 2);
    Up = &AddRoom(0, -1, 2);
    Right = &AddRoom(1, 0, 1);
    Down = &AddRoom(0, 1, 1);
    // Runs after all five rooms exist, so each room can find its neighbours.
    Update();
}

TPWRoom& TPictureLevel::AddRoom(std::int32_t x, std::int32_t y, std::uint8_t background)
{
    // Zero-filled, so every layer starts empty and only the two tilesets and the background are
    // set.
    TRoomData data{};
    data[TilesetA] = 1;
    data[TilesetB] = 2;
    data[Background] = background;
    return Level.AddRoom(x, y, data);
}

void TPictureLevel::Update()
{
    for (const auto& room : Level.Rooms())
        room->UpdateFromData();
}

void TPictureLevel::SetTile(TPWRoom& room, int layer, int column, int row, std::uint8_t tile)
{
    // Cells are counted row by row, so the cell index is row * RoomColumns + column.
    room.Data[TileOffset(layer, row * RoomColumns + column)] = tile;
}

void TPictureLevel::SetObject(TPWRoom& room, int layer, int column, int row, std::uint8_t bank, std::uint8_t object)
{
    const int cell = row * RoomColumns + column;
    room.Data[ObjectOffset(layer, cell)] = object;
    room.Data[BankOffset(layer, cell)] = bank;
}

int TPictureLevel::LogCount(int level, const std::string& start) const
{
    const std::string prefix = std::to_string(level) + "\t";
    int count = 0;
    for (const std::string& line : Log.Pending()) {
        // Any further tabs after the level prefix are skipped, so indented lines are matched on
        // their text.
        const std::size_t text = line.find_first_not_of('\t', prefix.size());
        // Adds 1 when the line starts with "<level>\t" and its text starts with `start`. For
        // example, level 2 and start "Load" count "2\t\tLoading".
        count += line.rfind(prefix, 0) == 0 && text != std::string::npos && line.compare(text, start.size(), start) == 0;
    }
    return count;
}

}  // namespace rw::test
