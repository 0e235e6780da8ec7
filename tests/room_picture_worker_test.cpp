#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "level/level.h"
#include "level/object_collection.h"
#include "render/map_picture.h"
#include "render/room_picture.h"
#include "render/room_picture_worker.h"
#include "tests/support/generated_level.h"

namespace rw {
namespace {

constexpr int RoomCount = 24;
constexpr int Scale = 8;

// A generated level with the demo game's tilesets, gradients and objects, none of them read yet.
class RoomPictureWorkerTest : public testing::Test {
protected:
    std::unique_ptr<TPWLevel> Load() const { return saved.Load(DEMO_GAME_FOLDER); }

    // Each room of a level of its own drawn on this thread and reduced.
    std::vector<std::vector<std::uint8_t>> DrawnHere()
    {
        const auto level = Load();
        TPWObjectCollection objects;
        TRoomPicture single(objects);
        single.SetShowNeighbors(false);
        const auto stride = static_cast<std::size_t>(RoomWidth / Scale) * 4;
        std::vector<std::vector<std::uint8_t>> pictures;
        for (const auto& room : level->Rooms()) {
            pictures.emplace_back(stride * (RoomHeight / Scale));
            ReducePicture(PaintRoomPassing(single, *room), Scale, pictures.back().data(), stride);
        }
        return pictures;
    }

    const test::TGeneratedLevelFolder saved{RoomCount};
    std::atomic<int> finished{0};
    TRoomPictureWorker worker{[this] { ++finished; }};
};

TEST_F(RoomPictureWorkerTest, PicturesShowTheRoomsAsAddedWhateverTheLevelDoesMeanwhile)
{
    const auto expected = DrawnHere();
    auto level = Load();
    std::vector<TRoomData> added;
    for (const auto& room : level->Rooms()) {
        worker.Add(*room, Scale);
        added.push_back(room->Data);
    }
    worker.Start();
    EXPECT_TRUE(worker.Busy());
    // What the editor may do while the thread draws: edit rooms, read tilesets again, close.
    for (const auto& room : level->Rooms()) {
        std::fill_n(room->Data.begin(), ObjectLayerOffset, std::uint8_t{0x21});
        level->LoadTileset(room->Param(TilesetA));
    }
    level.reset();
    worker.Wait();
    const auto pictures = worker.Take();
    ASSERT_TRUE(pictures.has_value());
    ASSERT_EQ(pictures->size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ((*pictures)[index].Rgba, expected[index]) << "room " << index;
        EXPECT_EQ((*pictures)[index].Data, added[index]) << "room " << index;
    }
    // The owner hears of the batch after it is done, from the drawing thread.
    for (int wait = 0; wait < 500 && finished == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(worker.Busy());
    EXPECT_FALSE(worker.Take().has_value()) << "a batch is taken once";
}

TEST_F(RoomPictureWorkerTest, ForgetStopsTheBatchAndTheWorkerGoesOnAfterwards)
{
    auto level = Load();
    for (const auto& room : level->Rooms())
        worker.Add(*room, Scale);
    worker.Start();
    worker.Forget();
    level.reset();
    EXPECT_FALSE(worker.Busy());
    EXPECT_FALSE(worker.Take().has_value());

    level = Load();
    worker.Add(*level->Rooms().front(), Scale);
    worker.Start();
    worker.Wait();
    const auto pictures = worker.Take();
    ASSERT_TRUE(pictures.has_value());
    ASSERT_EQ(pictures->size(), 1u);
    EXPECT_EQ(pictures->front().Rgba, DrawnHere().front());
}

}  // namespace
}  // namespace rw
