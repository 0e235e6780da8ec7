#pragma once

#include <cstdint>
#include <string>

#include "app/log.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "tests/support/fixtures.h"

namespace rw::test {

// Graphics whose every pixel tells where it came from, for checking pictures of rooms.
// Tilesets:  1 and 2: colour (x mod 256, y, base + x div 256), base 10 for 1 and 100 for 2;
//               tile 2 of tileset 1 is magenta where x + y is even;
//            3: colour 200, 40, 60 with its own alpha 100 everywhere;
//            5: grey 90 without alpha;  6: 100 × 30, colour (x, y, 160);  7: missing.
// Gradients: 1: 7 × 5, colour (30x, 40y, 77);  2: 700 × 300, colour (x mod 256, y mod 256, 33 + x div 256);
//            3: one white pixel;  4: one black pixel;  9: missing.
// Objects:   bank 0, objects 1 to 4: 24 × 24 of one colour each (ObjectColor);
//            bank 1, object 2: 48 × 48, colour (5l, 5k, 150);
//            bank 2, object 3: 24 × 24, magenta where l + k is even, else 5, 250, 5.
// Written once per test program.
const std::string& PictureGameFolder();
TRgba TilesetColor(int tileset, int x, int y);
TRgba GradientColor(int gradient, int x, int y);
TRgba ObjectColor(int object);
TRgba BigObjectColor(int l, int k);

// Pixels of a drawing surface: blue in the low byte.
constexpr std::uint32_t Surface(TRgba color) { return color.R << 16 | color.G << 8 | color.B; }

// A level in memory, with the graphics above as its game folder, of a room at (0, 0) and its
// four neighbours. Every room uses tilesets 1 and 2; the room and its right and lower
// neighbours show gradient 1, the left and upper ones gradient 2. All layers are empty.
class TPictureLevel {
public:
    TPictureLevel();

    TPWRoom& AddRoom(std::int32_t x, std::int32_t y, std::uint8_t background);
    // Resolves every room's tileset references and neighbours after rooms or tilesets changed.
    void Update();

    static void SetTile(TPWRoom& room, int layer, int column, int row, std::uint8_t tile);
    static void SetObject(TPWRoom& room, int layer, int column, int row, std::uint8_t bank, std::uint8_t object);

    // How many log lines of that level have a text that begins with `start`.
    int LogCount(int level, const std::string& start) const;

    TPWLog Log{LogInfo};
    TPWLevel Level{&Log, PictureGameFolder()};
    TPWObjectCollection Objects;
    TPWRoom* Center = nullptr;
    TPWRoom* Left = nullptr;
    TPWRoom* Up = nullptr;
    TPWRoom* Right = nullptr;
    TPWRoom* Down = nullptr;
};

}  // namespace rw::test
