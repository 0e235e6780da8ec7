/*
 * Fuzzes the map reader: each input becomes Map.bin beside a fixed World.ini, savegame and tiny
 * graphics, then is loaded and analysed unpainted.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "fuzz/level_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw::fuzz;
    static const TFuzzFolder folder;
    static const bool ready = (folder.Write("World.ini", TwoRoomWorld), folder.Write("DefaultSavegame.ini", PlainSavegame), folder.AddTinyGraphics(), true);
    (void)ready;
    LoadAndAnalyse(folder.Write("Map.bin", data, size), folder.Path());
    return 0;
}
