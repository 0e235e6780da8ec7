/*
 * Reads the benchmark programs' own options out of the command line and registers each benchmark
 * once per level size.
 */
#include "bench/bench_arguments.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/text.h"
#include "bench/bench_levels.h"
#include "level/level.h"

namespace rw::bench {

namespace {

std::vector<std::int32_t> ParseSizes(std::string_view list)
{
    std::vector<std::int32_t> sizes;
    // Running while start <= size lets a trailing comma or an empty list yield an empty piece,
    // which is refused. "5000,20000" gives the pieces 5000 and 20000, the last one ended by the
    // clamped npos.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const auto size = ParseInt32(list.substr(start, comma - start));
        if (!size || *size < 1 || static_cast<std::size_t>(*size) > MaxRooms)
            throw std::invalid_argument("--rooms wants numbers of rooms from 1 to " + std::to_string(MaxRooms));
        sizes.push_back(*size);
        start = comma + 1;
    }
    return sizes;
}

}  // namespace

TBenchArguments ReadBenchArguments(int argc, char** argv)
{
    TBenchArguments arguments;
    // Starting at 0 keeps the program name as Rest's first entry, where Google Benchmark's
    // initialization expects it.
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The offsets 8 and 14 are the lengths of the two option prefixes.
        if (argument.starts_with("--rooms="))
            arguments.Sizes = ParseSizes(argument.substr(8));
        else if (argument.starts_with("--game-folder="))
            SetGameFolder(std::string(argument.substr(14)));
        else
            arguments.Rest.push_back(argv[i]);
    }
    return arguments;
}

benchmark::internal::Benchmark* Register(const char* name, void (*function)(benchmark::State&),
                                         const std::vector<std::int32_t>& sizes)
{
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int32_t rooms : sizes)
        benchmark->Arg(rooms);
    benchmark->Unit(benchmark::kMillisecond);
    return benchmark;
}

}  // namespace rw::bench
