#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>

#include "fuzz/fuzz_folder.h"
#include "fuzz/level_loading.h"
#include "level/level.h"

namespace {

using namespace rw;

constexpr int RoomCount = 12;
constexpr int MaxWrites = 96;

// Mostly close together so that rooms meet as neighbours, sometimes at the ends of the range
// where a neighbour's position would overflow.
std::int32_t Coordinate(FuzzedDataProvider& input)
{
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeBool() ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return input.ConsumeIntegralInRange<std::int32_t>(-2, 2);
}

}  // namespace

// Hostile room records and script lines straight into a level, past the map reader: every
// byte of a record and every line may hold anything.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A paint of a room with its neighbours costs as much as a hundred analyses: one input in
    // 128 is painted as well.
    const bool paint = (std::accumulate(data, data + size, 0u) + size) % 128 == 3;
    FuzzedDataProvider input(data, size);
    TPWLevel level(nullptr, fuzz::DemoGameFolder());
    const int roomCount = input.ConsumeIntegralInRange(1, RoomCount);
    for (int index = 0; index < roomCount && input.remaining_bytes() > 0; ++index) {
        TRoomData record{};
        record.fill(input.ConsumeIntegral<std::uint8_t>());
        const int writes = input.ConsumeIntegralInRange(0, MaxWrites);
        for (int write = 0; write < writes; ++write)
            record[input.ConsumeIntegralInRange(0, RoomDataSize - 1)] = input.ConsumeIntegral<std::uint8_t>();
        const std::int32_t x = Coordinate(input);
        TPWRoom& room = level.AddRoom(x, Coordinate(input), record);
        TStringList lines;
        const int lineCount = input.ConsumeIntegralInRange(0, 6);
        for (int line = 0; line < lineCount; ++line)
            lines.push_back(input.ConsumeRandomLengthString(64));
        room.SetScriptLines(lines);
    }
    for (const auto& room : level.Rooms())
        room->UpdateFromData();
    level.Shifts.Rebuild(level);
    fuzz::Analyse(level, paint);
    return 0;
}
