#include <array>
#include <chrono>

#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "level/level.h"

namespace rw::bench {

namespace {

using TClock = std::chrono::steady_clock;

constexpr const char* StepNames[] = {"1_tiles_ms", "2_eventparams_ms", "3_tilesets_ms",
                                     "4_backgrounds_ms", "5_savegame_ms", "6_organize_ms"};

std::int32_t Rooms(const benchmark::State& state) { return static_cast<std::int32_t>(state.range(0)); }

}  // namespace

// The whole load, with the time of each of its six steps, taken from the progress calls that
// start them, as counters.
void LoadFromFile(benchmark::State& state)
{
    const std::string& mapFile = Levels().Files(Rooms(state)).MapFile;
    std::array<double, std::size(StepNames)> stepSeconds{};
    for (auto _ : state) {
        auto level = std::make_unique<TPWLevel>(nullptr, GameFolder());
        int step = -1;
        TClock::time_point stepStart;
        level->OnProgress = [&](TPWLevel&, int next, int, const std::string&) {
            const TClock::time_point now = TClock::now();
            if (step >= 0)
                stepSeconds[static_cast<std::size_t>(step)] += std::chrono::duration<double>(now - stepStart).count();
            step = next;
            stepStart = now;
        };
        level->LoadFromFile(mapFile);
        stepSeconds[static_cast<std::size_t>(step)] += std::chrono::duration<double>(TClock::now() - stepStart).count();
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    for (std::size_t i = 0; i < stepSeconds.size(); ++i)
        state.counters[StepNames[i]] = benchmark::Counter(stepSeconds[i] * 1000, benchmark::Counter::kAvgIterations);
}

// Writes the three files into a folder of their own, through temporary files and renames.
void SaveToFile(benchmark::State& state)
{
    const std::unique_ptr<TPWLevel> level = LoadBenchLevel(Rooms(state));
    const std::string mapFile = Levels().OutputFolder("saved-" + std::to_string(Rooms(state))) + "Map.bin";
    for (auto _ : state)
        level->SaveToFile(mapFile);
}

// The part of a recovery copy the editor's own thread does: the level taken as bytes and lines,
// into the image of the copy before, as the editor does from its second copy on.
void RecoveryImage(benchmark::State& state)
{
    const TPWLevel& level = Levels().Loaded(Rooms(state));
    TLevelImage image;
    for (auto _ : state) {
        level.FillImage(image);
        benchmark::DoNotOptimize(image);
    }
}

// The first copy of a run, into fresh memory.
void RecoveryFirstImage(benchmark::State& state)
{
    const TPWLevel& level = Levels().Loaded(Rooms(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(level.Image());
}

// The part the copy's own thread does: compressing and writing the three files.
void RecoveryWrite(benchmark::State& state)
{
    const TLevelImage image = Levels().Loaded(Rooms(state)).Image();
    const std::string folder = Levels().OutputFolder("recovery-" + std::to_string(Rooms(state)));
    for (auto _ : state)
        WriteLevelImage(image, folder);
}

}  // namespace rw::bench
