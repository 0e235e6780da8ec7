#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/level_find.h"
#include "analysis/link_checker.h"
#include "analysis/passability.h"
#include "analysis/powerup_list.h"
#include "analysis/room_duplicator.h"
#include "analysis/room_selection.h"
#include "analysis/wall_swim_beside_load.h"
#include "analysis/wall_swim_checker.h"
#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "level/level.h"

namespace rw::bench {

namespace {

TPWLevel& LoadedLevel(const benchmark::State& state) { return Levels().Loaded(static_cast<std::int32_t>(state.range(0))); }

std::int64_t RoomCount(const TPWLevel& level) { return static_cast<std::int64_t>(level.Rooms().size()); }

}  // namespace

// Looks up the position of every room, and beside each the empty place one row below the map.
void RoomAt(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    std::int32_t bottom = 0;
    for (const TMapPosition& position : level.RoomPositions())
        bottom = std::max(bottom, position.Y);
    for (auto _ : state)
        for (const TMapPosition& position : level.RoomPositions()) {
            benchmark::DoNotOptimize(level.RoomAt(position.X, position.Y));
            benchmark::DoNotOptimize(level.RoomAt(position.X, bottom + 1));
        }
    state.SetItemsProcessed(state.iterations() * RoomCount(level) * 2);
}

// One room's mask a time, going round the level's rooms.
void BuildPassabilityMask(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    std::size_t next = 0;
    for (auto _ : state) {
        TPassabilityMask mask(*level.Rooms()[next]);
        benchmark::DoNotOptimize(&mask);
        next = (next + 1) % level.Rooms().size();
    }
    state.SetItemsProcessed(state.iterations());
}

void WallSwimCheck(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    for (auto _ : state) {
        TWallSwimChecker checker(nullptr);
        checker.Check(level);
        benchmark::DoNotOptimize(checker.Count());
    }
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// The load of `info`, without graphics, as the floor of the next case.
void LoadWithoutGraphics(benchmark::State& state)
{
    const std::string& mapFile = Levels().Files(static_cast<std::int32_t>(state.range(0))).MapFile;
    for (auto _ : state) {
        auto level = std::make_unique<TPWLevel>(nullptr, GameFolder());
        level->LoadFromFile(mapFile, TGraphicsLoading::Skip);
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
}

// The same load with the wall-swim check beside it, as `wallswims` runs them.
void WallSwimBesideLoad(benchmark::State& state)
{
    const std::string& mapFile = Levels().Files(static_cast<std::int32_t>(state.range(0))).MapFile;
    for (auto _ : state) {
        auto level = std::make_unique<TPWLevel>(nullptr, GameFolder());
        auto check = std::make_unique<TWallSwimBesideLoad>(*level);
        level->LoadFromFile(mapFile, TGraphicsLoading::Skip);
        benchmark::DoNotOptimize(check->Wait().Count());
        state.PauseTiming();
        check.reset();
        level.reset();
        state.ResumeTiming();
    }
}

void ShiftListRebuild(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    for (auto _ : state) {
        level.Shifts.Rebuild(level);
        benchmark::DoNotOptimize(level.Shifts.Count());
    }
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// What the Powerups window does on opening and whenever rooms come or go.
void PowerupScan(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    TPowerupList powerups;
    for (auto _ : state) {
        powerups.Scan(level);
        benchmark::DoNotOptimize(powerups.Count());
    }
    state.counters["powerups"] = powerups.Count();
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// A tile on every tile layer and an object on every object layer, over every room.
void FindOnEveryLayer(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    std::vector<TPWRoom*> rooms;
    for (const auto& room : level.Rooms())
        rooms.push_back(room.get());
    for (auto _ : state) {
        std::size_t found = 0;
        for (int layer = 0; layer < TileLayerCount; ++layer)
            found += FindCells(rooms, TTileQuery{layer, 1}).size();
        for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
            found += FindCells(rooms, TObjectQuery{layer, 0, ShiftObjectA}).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// The duplicator's collision warning for all rooms at the default offset, where no copy
// collides, so every room is looked at.
void DuplicatorIsFree(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    const TRoomSelection none;
    const TRoomDuplicator duplicator(level, false, none);
    const auto [dx, dy] = duplicator.DefaultOffset();
    for (auto _ : state)
        if (!duplicator.IsFree(dx, dy))
            state.SkipWithError("the default offset collides");
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// A drag over the whole map selects every room.
void SelectAllRooms(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    const auto [minX, maxX] = std::minmax_element(level.Rooms().begin(), level.Rooms().end(),
                                                  [](const auto& a, const auto& b) { return a->X() < b->X(); });
    const auto [minY, maxY] = std::minmax_element(level.Rooms().begin(), level.Rooms().end(),
                                                  [](const auto& a, const auto& b) { return a->Y() < b->Y(); });
    for (auto _ : state) {
        TRoomSelection selection;
        selection.SelectRange(level, (*minX)->X(), (*minY)->Y(), (*maxX)->X(), (*maxY)->Y());
        if (selection.Rooms().size() != level.Rooms().size())
            state.SkipWithError("the selection misses rooms");
    }
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

// The check of `links` without the load, which Level/LoadFromFile measures.
void LinkCheck(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckLinks(level).size());
    state.SetItemsProcessed(state.iterations() * RoomCount(level));
}

}  // namespace rw::bench
