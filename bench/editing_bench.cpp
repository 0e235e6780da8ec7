#include <algorithm>
#include <vector>

#include "analysis/level_find.h"
#include "analysis/room_duplicator.h"
#include "analysis/room_selection.h"
#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "editing/delete_rooms_edit.h"
#include "editing/level_document.h"
#include "editing/move_rooms_edit.h"
#include "editing/replace_edit.h"
#include "level/level.h"

namespace rw::bench {

namespace {

constexpr std::size_t EditedRooms = 1000;

// The first rooms in list order but the start's: a block of whole rows of the generated grid,
// with the shifts and warps that lead in and out of it.
std::vector<TPWRoom*> EditedBlock(const TPWLevel& level)
{
    const TPWRoom* start = level.RoomAt(level.StartXMap, level.StartYMap);
    std::vector<TPWRoom*> rooms;
    for (const auto& room : level.Rooms())
        if (room.get() != start && rooms.size() < EditedRooms)
            rooms.push_back(room.get());
    return rooms;
}

}  // namespace

// Moving 1,000 rooms below the level with their links, then undoing it.
void MoveRoomsAndUndo(benchmark::State& state)
{
    TLevelDocument document(LoadBenchLevel(static_cast<std::int32_t>(state.range(0))));
    const std::vector<TPWRoom*> rooms = EditedBlock(document.Level());
    const TRoomSelection none;
    const auto [dx, dy] = TRoomDuplicator(document.Level(), false, none).DefaultOffset();
    for (auto _ : state) {
        const auto edit = TMoveRoomsEdit::Make(document, rooms, dx, dy);
        edit->Redo(document);
        edit->Undo(document);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rooms.size()));
}

// Deleting 1,000 rooms, then undoing it.
void DeleteRoomsAndUndo(benchmark::State& state)
{
    TLevelDocument document(LoadBenchLevel(static_cast<std::int32_t>(state.range(0))));
    const std::vector<TPWRoom*> rooms = EditedBlock(document.Level());
    for (auto _ : state) {
        const auto edit = TDeleteRoomsEdit::Make(document, rooms);
        edit->Redo(document);
        edit->Undo(document);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rooms.size()));
}

// Finding and replacing on every layer of every room, as FindOnEveryLayer finds: tile 1 by tile
// 2 on the tile layers, shift object A by shift object B on the object layers, so that the shift
// list follows too. The undo that restores the level is not timed.
void ReplaceOnEveryLayer(benchmark::State& state)
{
    TLevelDocument document(LoadBenchLevel(static_cast<std::int32_t>(state.range(0))));
    std::vector<TPWRoom*> rooms;
    for (const auto& room : document.Level().Rooms())
        rooms.push_back(room.get());
    std::vector<TSearch> searches;
    for (int layer = 0; layer < TileLayerCount; ++layer)
        searches.emplace_back(TTileSearch{{layer, 1}, 2});
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        searches.emplace_back(TObjectSearch{{layer, 0, ShiftObjectA}, 0, ShiftObjectA + 1});
    std::size_t replaced = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TReplaceEdit>> edits;
        replaced = 0;
        for (const TSearch& search : searches) {
            const TFindings findings = FindAll(rooms, search);
            replaced += findings.Count();
            // None when nothing is found.
            if (auto edit = TReplaceEdit::Make(document, findings, search)) {
                edit->Redo(document);
                edits.push_back(std::move(edit));
            }
        }
        state.PauseTiming();
        for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
            (*edit)->Undo(document);
        state.ResumeTiming();
    }
    state.counters["replaced"] = static_cast<double>(replaced);
}

}  // namespace rw::bench
