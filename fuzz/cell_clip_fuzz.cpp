#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editing/cell_clip.h"
#include "level/level.h"

// Bytes from the clipboard are parsed; a clip that parses is written back the same and pastes
// into a room at every corner without a write outside it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto clip = ParseClip(bytes);
    if (!clip)
        return 0;
    if (SerializeClip(*clip) != bytes)
        __builtin_trap();
    static TPWLevel level;
    static TPWRoom& room = level.AddRoom(0, 0, TRoomData{});
    for (const auto& [column, row] : {std::pair{-clip->Width + 1, -clip->Height + 1}, std::pair{0, 0},
                                      std::pair{RoomColumns - 1, RoomRows - 1}})
        for (const TByteWrite& write : PasteCells(*clip, room, column, row).Writes)
            if (write.Offset < 0 || write.Offset >= TilesetA)
                __builtin_trap();
    return 0;
}
