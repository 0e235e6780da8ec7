// roomwright-bench [--rooms=N,N,...] [--game-folder=DIR] [Google Benchmark flags]
// Runs every benchmark on generated levels of each number of rooms (default 5000, 20000 and
// 80000), floor cases first in each pair, so that ratios and growth can be read from one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/text.h"
#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "level/level.h"

namespace {

using namespace rw::bench;

std::vector<std::int32_t> ParseSizes(std::string_view list)
{
    std::vector<std::int32_t> sizes;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const auto size = rw::ParseInt32(list.substr(start, comma - start));
        if (!size || *size < 1 || static_cast<std::size_t>(*size) > rw::MaxRooms)
            throw std::invalid_argument("--rooms wants numbers of rooms from 1 to " + std::to_string(rw::MaxRooms));
        sizes.push_back(*size);
        start = comma + 1;
    }
    return sizes;
}

void Register(const char* name, void (*function)(benchmark::State&), const std::vector<std::int32_t>& sizes)
{
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int32_t rooms : sizes)
        benchmark->Arg(rooms);
    benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::int32_t> sizes{5000, 20000, 80000};
    std::vector<char*> rest;
    try {
        for (int i = 0; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument.starts_with("--rooms="))
                sizes = ParseSizes(argument.substr(8));
            else if (argument.starts_with("--game-folder="))
                SetGameFolder(std::string(argument.substr(14)));
            else
                rest.push_back(argv[i]);
        }
    } catch (const std::exception& error) {
        std::cerr << "roomwright-bench: " << error.what() << '\n';
        return 2;
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 2;

    Register("Floor/ZlibInflateMap", ZlibInflateMap, sizes);
    Register("Level/LoadFromFile", LoadFromFile, sizes);
    Register("Floor/ZlibDeflateMap", ZlibDeflateMap, sizes);
    Register("Level/SaveToFile", SaveToFile, sizes);
    Register("Level/RoomAt", RoomAt, sizes);
    Register("Analysis/BuildPassabilityMask", BuildPassabilityMask, sizes);
    Register("Analysis/WallSwimCheck", WallSwimCheck, sizes);
    Register("Analysis/ShiftListRebuild", ShiftListRebuild, sizes);
    Register("Analysis/DuplicatorIsFree", DuplicatorIsFree, sizes);
    Register("Analysis/SelectAllRooms", SelectAllRooms, sizes);
    // A room's picture does not depend on the size of its level.
    const std::vector<std::int32_t> smallest{*std::min_element(sizes.begin(), sizes.end())};
    Register("Floor/CopyViewBuffers", CopyViewBuffers, smallest);
    Register("Render/RoomViewRebuild", RoomViewRebuild, smallest);
    Register("Render/RoomViewCompose", RoomViewCompose, smallest);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
