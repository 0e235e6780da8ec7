// The room view's picture: a full rebuild of its buffers and a compose, beside the floor case
// of copying those buffers once, which no way of drawing them can beat.

#include <algorithm>
#include <cstring>
#include <thread>

#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "level/png_image.h"
#include "render/map_picture.h"
#include "render/room_picture.h"

namespace rw::bench {

namespace {

// The buffers a picture with neighbour strips holds: background, layers 0-7, passability and
// the composite.
constexpr int BufferCount = PictureLayerCount + 2;

TPWLevel& LoadedLevel(const benchmark::State& state) { return Levels().Loaded(static_cast<std::int32_t>(state.range(0))); }

// The picture of the level's first room with its neighbours, drawn once.
struct TDrawnPicture {
    explicit TDrawnPicture(const benchmark::State& state)
    {
        picture.SetShowNeighbors(true);
        picture.SetRoom(*LoadedLevel(state).Rooms().front());
        picture.RebuildLayers();
    }

    TPWObjectCollection objects;
    TRoomPicture picture{objects};
};

}  // namespace

void CopyViewBuffers(benchmark::State& state)
{
    TDrawnPicture drawn(state);
    const TRoomPicture& picture = drawn.picture;
    std::vector<std::vector<std::uint32_t>> copies(BufferCount);
    for (auto _ : state) {
        for (int index = BackgroundLayer; index < PictureLayerCount; ++index) {
            const std::vector<std::uint32_t>& pixels = picture.Buffer(index).Pixels();
            auto& copy = copies[static_cast<std::size_t>(index + 1)];
            copy.resize(pixels.size());
            std::memcpy(copy.data(), pixels.data(), pixels.size() * sizeof pixels[0]);
        }
        const std::vector<std::uint32_t>& composite = picture.Composite().Pixels();
        copies.back().resize(composite.size());
        std::memcpy(copies.back().data(), composite.data(), composite.size() * sizeof composite[0]);
        benchmark::DoNotOptimize(copies.data());
    }
}

// Going to another room each time, as paging through the map does: every buffer is drawn
// again, and the masks of rooms not seen before are built.
void RoomViewRebuild(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    TPWObjectCollection objects;
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(true);
    std::size_t next = 0;
    for (auto _ : state) {
        picture.SetRoom(*level.Rooms()[next]);
        picture.RebuildLayers();
        next = (next + 1) % level.Rooms().size();
    }
    state.SetItemsProcessed(state.iterations());
}

// Switching a layer on or off: only the buffers are laid over each other again.
void RoomViewCompose(benchmark::State& state)
{
    TDrawnPicture drawn(state);
    TRoomPicture& picture = drawn.picture;
    bool visible = true;
    for (auto _ : state) {
        visible = !visible;
        picture.SetLayerVisible(2, visible);
        picture.Compose();
    }
}

// Every room the map shows, drawn alone as `render --single` draws it: the floor of the map
// picture, which draws the same rooms and reduces and writes them besides.
void RenderRoomsSingly(benchmark::State& state)
{
    TPWLevel& level = LoadedLevel(state);
    TPWObjectCollection objects;
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(false);
    for (auto _ : state)
        for (const auto& room : level.Rooms())
            if (level.RoomAt(room->X(), room->Y()) == room.get())
                benchmark::DoNotOptimize(PaintRoomPassing(picture, *room).Pixels().data());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(level.Rooms().size()));
}

namespace {

// `render-map` at its default scale without the load: every room drawn, reduced and written.
void RenderMapWithJobs(benchmark::State& state, int jobs)
{
    TPWLevel& level = LoadedLevel(state);
    const std::string file = Levels().OutputFolder("map") + "map.png";
    TPWObjectCollection objects;
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(false);
    for (auto _ : state) {
        const TLevelMapPicture map(level, 8);
        TPngRowWriter writer(file, map.Width(), map.Height());
        map.Render(picture, jobs, [&writer](const std::uint8_t* rgba, int rows) { writer.WriteRows(rgba, rows); });
        writer.Finish();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(level.Rooms().size()));
    state.counters["jobs"] = jobs;
}

}  // namespace

void RenderMap(benchmark::State& state) { RenderMapWithJobs(state, 1); }

void RenderMapOnEveryCore(benchmark::State& state)
{
    RenderMapWithJobs(state, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

}  // namespace rw::bench
