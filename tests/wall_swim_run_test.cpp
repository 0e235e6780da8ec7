#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analysis/wall_swim_run.h"
#include "level/level.h"
#include "tests/support/generated_level.h"

namespace rw {
namespace {

constexpr int RoomCount = 3000;

// A generated level as the editor has it: loaded, with the demo game's tilesets.
class WallSwimRunTest : public testing::Test {
protected:
    WallSwimRunTest() { level.LoadFromFile(saved.MapFile()); }

    const test::TGeneratedLevelFolder saved{RoomCount};
    TPWLevel level{nullptr, DEMO_GAME_FOLDER};
};

// The caller watches the progress while the run's thread checks.
TEST_F(WallSwimRunTest, ARunFindsWhatTheCheckFindsWhileItsProgressIsWatched)
{
    TWallSwimChecker direct(nullptr);
    direct.Check(level);
    ASSERT_GT(direct.Count(), 0);

    TWallSwimRun run(level, nullptr);
    EXPECT_EQ(run.Total(), RoomCount);
    int seen = 0;
    while (!run.Ended()) {
        const int position = run.Position();
        EXPECT_GE(position, seen);
        EXPECT_LE(position, RoomCount);
        seen = position;
    }
    ASSERT_TRUE(run.Wait());
    EXPECT_EQ(run.Position(), RoomCount);
    EXPECT_TRUE(std::ranges::equal(run.Checker().Findings(), direct.Findings()));
}

TEST_F(WallSwimRunTest, ACancelledOrDroppedRunEndsWithoutResults)
{
    {
        TWallSwimRun run(level, nullptr);
        run.Cancel();
        EXPECT_FALSE(run.Wait());
        EXPECT_TRUE(run.Ended());
    }
    // Dropped unwaited: the thread stops and is joined before the level may go.
    auto dropped = std::make_unique<TWallSwimRun>(level, nullptr);
    dropped.reset();
    TWallSwimRun again(level, nullptr);
    EXPECT_TRUE(again.Wait()) << "the level is free for the next run";
}

}  // namespace
}  // namespace rw
