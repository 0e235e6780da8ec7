/*
 * Feeds one fuzzed string to two parsers. The room-position parser's result is looked up in a
 * level. The number-list parser is asked for a fuzzed count of numbers for --select, and the
 * harness traps when the list has a different length.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "analysis/room_selection.h"
#include "app/error.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/room_position.h"
#include "level/level.h"

// The positions and selections a user types: --room X,Y, --select X1,Y1,X2,Y2 and --offset.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw;
    // Built once and never freed: a 3 × 3 block around the origin plus a room at the extreme
    // corner of the 32-bit range, so lookups and range selections reach both neighbours and
    // overflowing edges.
    static TPWLevel* level = [] {
        auto* made = new TPWLevel;
        for (std::int32_t y = -1; y <= 1; ++y)
            for (std::int32_t x = -1; x <= 1; ++x)
                made->AddRoom(x, y, TRoomData{});
        made->AddRoom(2147483647, -2147483647 - 1, TRoomData{});
        return made;
    }();
    FuzzedDataProvider input(data, size);
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, 4);
    const std::string text = input.ConsumeRemainingBytesAsString();
    // Usage and level errors are the expected outcome of bad text; any other exception ends the
    // run.
    try {
        (void)cli::RoomAtPosition(*level, cli::ParseRoomPosition(text));
    } catch (const TError&) {
    } catch (const cli::TUsageError&) {
    }
    try {
        const auto numbers = cli::ParseNumberList(text, count, "--select");
        if (numbers.size() != count)
            __builtin_trap();
        // Only four numbers form a rectangle, so only then is a range selected.
        if (count == 4) {
            TRoomSelection selection;
            selection.SelectRange(*level, numbers[0], numbers[1], numbers[2], numbers[3]);
        }
    } catch (const cli::TUsageError&) {
    }
    return 0;
}
