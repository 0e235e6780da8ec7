#pragma once

#include <benchmark/benchmark.h>

namespace rw::bench {

// Every benchmark takes the number of rooms of its generated level as its argument.

// Floor cases: zlib alone on the map's bytes.
void ZlibInflateMap(benchmark::State& state);
void ZlibDeflateMap(benchmark::State& state);

// The level's files.
void LoadFromFile(benchmark::State& state);
void SaveToFile(benchmark::State& state);
// A recovery copy: the editor thread's part, then the writer thread's.
void RecoveryImage(benchmark::State& state);
void RecoveryFirstImage(benchmark::State& state);
void RecoveryWrite(benchmark::State& state);

// Whole-level lookups and checks on a loaded level.
void RoomAt(benchmark::State& state);
void BuildPassabilityMask(benchmark::State& state);
void WallSwimCheck(benchmark::State& state);
// The load of `info`, and the same load with the check beside it on a second thread.
void LoadWithoutGraphics(benchmark::State& state);
void WallSwimBesideLoad(benchmark::State& state);
void ShiftListRebuild(benchmark::State& state);
void PowerupScan(benchmark::State& state);
void FindOnEveryLayer(benchmark::State& state);
void DuplicatorIsFree(benchmark::State& state);
void SelectAllRooms(benchmark::State& state);
void LinkCheck(benchmark::State& state);

// The editing layer: 1,000 rooms moved or deleted and the change undone.
void MoveRoomsAndUndo(benchmark::State& state);
void DeleteRoomsAndUndo(benchmark::State& state);
// Every layer's find and replace, as the editor and the command-line tool do it.
void ReplaceOnEveryLayer(benchmark::State& state);

// The room view's picture.
void CopyViewBuffers(benchmark::State& state);
void RoomViewRebuild(benchmark::State& state);
void RoomViewCompose(benchmark::State& state);

// The whole level's picture, beside drawing the same rooms one by one.
void RenderRoomsSingly(benchmark::State& state);
void RenderMap(benchmark::State& state);
// As many drawing threads as the machine has cores, as `render-map` draws by default.
void RenderMapOnEveryCore(benchmark::State& state);

}  // namespace rw::bench
