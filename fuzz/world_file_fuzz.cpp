/*
 * Fuzzes World.ini: a fixed two-room map, savegame and tiny graphics are written once, then each
 * input replaces World.ini before loading and analysing.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "fuzz/level_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw::fuzz;
    static const TFuzzFolder folder;
    static const std::string map = (folder.Write("Map.bin", TwoRoomMap()), folder.Write("DefaultSavegame.ini", PlainSavegame), folder.AddTinyGraphics(), folder.Path() + "Map.bin");
    folder.Write("World.ini", data, size);
    LoadAndAnalyse(map, folder.Path());
    return 0;
}
