#include <cstddef>
#include <cstdint>
#include <numeric>

#include "app/error.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/level_loading.h"
#include "level/png_image.h"
#include "level/room.h"

// One picture as every kind of graphic a level brings: its rooms' tilesets (with their
// transparency and passability), their gradient and an object picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw;
    using namespace rw::fuzz;
    static const TFuzzFolder folder;
    static const std::string map = [] {
        folder.Write("World.ini", TwoRoomWorld);
        folder.Write("DefaultSavegame.ini", PlainSavegame);
        return folder.Write("Map.bin", TwoRoomMap(7));
    }();
    const std::string picture = folder.Write("Tilesets/Tileset7.png", data, size);
    folder.Write("Gradients/Gradient7.png", data, size);
    folder.Write("Data/Objects/Bank0/Object1.png", data, size);
    TPngImage image;
    try {
        image.LoadFromFile(picture);
    } catch (const TError&) {
        return 0;
    }
    // Painting takes most of the time of a run: pictures larger than a room, whose edges and
    // repeats are where painting goes wrong, are always painted, one in eight of the others.
    const bool paint = image.Width() > RoomWidth || image.Height() > RoomHeight ||
                       (std::accumulate(data, data + size, 0u) + size) % 8 == 3;
    LoadAndAnalyse(map, folder.Path(), paint);
    return 0;
}
