#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace rw::bench {

// The options both benchmark programs share: --rooms=N,N,... (the sizes of the generated levels,
// default 5000, 20000 and 80000) and --game-folder=DIR; the other arguments are left for Google
// Benchmark. Throws std::invalid_argument for a wrong size.
struct TBenchArguments {
    std::vector<std::int32_t> Sizes{5000, 20000, 80000};
    std::vector<char*> Rest;
};
TBenchArguments ReadBenchArguments(int argc, char** argv);

// Runs the benchmark once for each size, timed in milliseconds.
benchmark::internal::Benchmark* Register(const char* name, void (*function)(benchmark::State&),
                                         const std::vector<std::int32_t>& sizes);

}  // namespace rw::bench
