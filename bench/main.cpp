// roomwright-bench [--rooms=N,N,...] [--game-folder=DIR] [Google Benchmark flags]
// Runs every benchmark on generated levels of each number of rooms (default 5000, 20000 and
// 80000), floor cases first in each pair, so that ratios and growth can be read from one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "bench/bench_arguments.h"
#include "bench/benchmarks.h"

using namespace rw::bench;

int main(int argc, char** argv)
{
    TBenchArguments arguments;
    try {
        arguments = ReadBenchArguments(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "roomwright-bench: " << error.what() << '\n';
        return 2;
    }
    const std::vector<std::int32_t>& sizes = arguments.Sizes;
    int restCount = static_cast<int>(arguments.Rest.size());
    benchmark::Initialize(&restCount, arguments.Rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, arguments.Rest.data()))
        return 2;

    Register("Floor/ZlibInflateMap", ZlibInflateMap, sizes);
    Register("Level/LoadFromFile", LoadFromFile, sizes);
    Register("Floor/ZlibDeflateMap", ZlibDeflateMap, sizes);
    Register("Level/SaveToFile", SaveToFile, sizes);
    Register("Level/RecoveryFirstImage", RecoveryFirstImage, sizes);
    Register("Level/RecoveryImage", RecoveryImage, sizes);
    Register("Level/RecoveryWrite", RecoveryWrite, sizes);
    Register("Level/RoomAt", RoomAt, sizes);
    Register("Analysis/BuildPassabilityMask", BuildPassabilityMask, sizes);
    Register("Analysis/WallSwimCheck", WallSwimCheck, sizes);
    // Wall time, and the processor time of both threads.
    Register("Floor/LoadWithoutGraphics", LoadWithoutGraphics, sizes)->UseRealTime()->MeasureProcessCPUTime();
    Register("Analysis/WallSwimBesideLoad", WallSwimBesideLoad, sizes)->UseRealTime()->MeasureProcessCPUTime();
    Register("Analysis/ShiftListRebuild", ShiftListRebuild, sizes);
    Register("Analysis/PowerupScan", PowerupScan, sizes);
    Register("Analysis/FindOnEveryLayer", FindOnEveryLayer, sizes);
    Register("Analysis/DuplicatorIsFree", DuplicatorIsFree, sizes);
    Register("Editing/MoveRoomsAndUndo", MoveRoomsAndUndo, sizes);
    Register("Editing/DeleteRoomsAndUndo", DeleteRoomsAndUndo, sizes);
    Register("Editing/ReplaceOnEveryLayer", ReplaceOnEveryLayer, sizes);
    Register("Analysis/SelectAllRooms", SelectAllRooms, sizes);
    Register("Analysis/LinkCheck", LinkCheck, sizes);
    // A room's picture does not depend on the size of its level.
    const std::vector<std::int32_t> smallest{*std::min_element(sizes.begin(), sizes.end())};
    Register("Floor/CopyViewBuffers", CopyViewBuffers, smallest);
    Register("Render/RoomViewRebuild", RoomViewRebuild, smallest);
    Register("Render/RoomViewCompose", RoomViewCompose, smallest);
    // Wall time, and the processor time of every thread of the process: the map's drawing
    // threads share the wall time, their processor times add up.
    Register("Floor/RenderRoomsSingly", RenderRoomsSingly, sizes)->UseRealTime()->MeasureProcessCPUTime();
    Register("Render/RenderMap", RenderMap, sizes)->UseRealTime()->MeasureProcessCPUTime();
    Register("Render/RenderMapOnEveryCore", RenderMapOnEveryCore, sizes)->UseRealTime()->MeasureProcessCPUTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
