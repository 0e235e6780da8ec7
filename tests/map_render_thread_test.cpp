#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "level/level.h"
#include "level/object_collection.h"
#include "render/map_picture.h"
#include "render/room_picture.h"
#include "tests/support/generated_level.h"

namespace rw {
namespace {

constexpr int RoomCount = 40;
constexpr int Scale = 24;

// A generated level with the demo game's tilesets, gradients and objects, none of them read
// yet: the map's drawing reads them itself before its threads start.
class MapRenderThreadTest : public testing::Test {
protected:
    std::unique_ptr<TPWLevel> Load() const { return saved.Load(DEMO_GAME_FOLDER); }

    // The map drawn with `jobs` threads, its bands one after another.
    std::vector<std::uint8_t> Drawn(int jobs)
    {
        const auto level = Load();
        TPWObjectCollection objects;
        TRoomPicture picture(objects);
        picture.SetShowNeighbors(false);
        picture.SetLayerVisible(PassabilityLayer, true);
        const TLevelMapPicture map(*level, Scale);
        std::vector<std::uint8_t> pixels;
        map.Render(picture, jobs, [&](const std::uint8_t* rgba, int rows) {
            pixels.insert(pixels.end(), rgba, rgba + static_cast<std::size_t>(map.Width()) * 4 * rows);
        });
        return pixels;
    }

    const test::TGeneratedLevelFolder saved{RoomCount};
};

// Each room drawn alone on this thread, reduced into its block: what every number of threads
// must give.
TEST_F(MapRenderThreadTest, AnyNumberOfThreadsDrawsTheMapOfTheRoomsDrawnOneByOne)
{
    const auto level = Load();
    const TLevelMapPicture map(*level, Scale);
    const std::size_t stride = static_cast<std::size_t>(map.Width()) * 4;
    std::vector<std::uint8_t> expected(stride * map.Height(), 0);
    TPWObjectCollection objects;
    TRoomPicture single(objects);
    single.SetShowNeighbors(false);
    single.SetLayerVisible(PassabilityLayer, true);
    for (const auto& room : level->Rooms()) {
        if (level->RoomAt(room->X(), room->Y()) != room.get())
            continue;
        const std::size_t left = static_cast<std::size_t>(room->X() - map.Bounds().MinX) * (RoomWidth / Scale);
        const std::size_t top = static_cast<std::size_t>(room->Y() - map.Bounds().MinY) * (RoomHeight / Scale);
        ReducePicture(PaintRoomPassing(single, *room), Scale, expected.data() + top * stride + left * 4, stride);
    }
    ASSERT_GT(map.Bounds().Rows(), 3) << "several bands";
    for (const int jobs : {1, 2, 3, 8})
        EXPECT_EQ(Drawn(jobs), expected) << jobs << " threads";
}

TEST_F(MapRenderThreadTest, AFailingBandStopsTheThreadsAndReachesTheCaller)
{
    const auto level = Load();
    TPWObjectCollection objects;
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(false);
    const TLevelMapPicture map(*level, Scale);
    int bands = 0;
    EXPECT_THROW(map.Render(picture, 2,
                            [&](const std::uint8_t*, int) {
                                if (++bands == 2)
                                    throw std::runtime_error("disk full");
                            }),
                 std::runtime_error);
    EXPECT_EQ(bands, 2);
}

}  // namespace
}  // namespace rw
