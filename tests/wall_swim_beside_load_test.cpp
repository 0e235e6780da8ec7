#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "analysis/wall_swim_beside_load.h"
#include "app/error.h"
#include "level/level.h"
#include "tests/support/fixtures.h"
#include "tests/support/generated_level.h"

namespace rw {
namespace {

constexpr int RoomCount = 3000;

// A generated level on disk, to be loaded with the check beside the load.
class WallSwimBesideLoadTest : public testing::Test {
protected:
    const test::TGeneratedLevelFolder folder{RoomCount};
};

TEST_F(WallSwimBesideLoadTest, FindsWhatACheckOfTheLoadedLevelFinds)
{
    TPWLevel level(nullptr, DEMO_GAME_FOLDER);
    int countThen = -1;
    TWallSwimBesideLoad beside(level, [&countThen](const TWallSwimChecker& checker) { countThen = checker.Count(); });
    level.LoadFromFile(folder.MapFile(), TGraphicsLoading::Skip);
    const TWallSwimChecker& found = beside.Wait();

    TWallSwimChecker after(nullptr);
    after.Check(level);
    ASSERT_GT(after.Count(), 0);
    EXPECT_TRUE(std::ranges::equal(found.Findings(), after.Findings()));
    EXPECT_EQ(countThen, after.Count()) << "`then` had every finding before Wait returned";
}

// The level may go while the thread still works on it, whichever of the two goes first.
TEST_F(WallSwimBesideLoadTest, StopsWhenTheLoadFailsOrEitherGoesFirst)
{
    {
        auto level = std::make_unique<TPWLevel>(nullptr, DEMO_GAME_FOLDER);
        TWallSwimBesideLoad beside(*level);
        std::filesystem::rename(folder / "World.ini", folder / "Away.ini");
        EXPECT_THROW(level->LoadFromFile(folder.MapFile(), TGraphicsLoading::Skip), TError)
            << "World.ini is read after the rooms, when the thread has started";
        level.reset();  // goes first, the thread perhaps still at work
        std::filesystem::rename(folder / "Away.ini", folder / "World.ini");
    }
    TPWLevel level(nullptr, DEMO_GAME_FOLDER);
    TWallSwimBesideLoad dropped(level);
    level.LoadFromFile(folder.MapFile(), TGraphicsLoading::Skip);
    // Goes unwaited, before the level.
}

TEST_F(WallSwimBesideLoadTest, AMissingTilesetIsRaisedByWaitAfterTheLoad)
{
    test::TTempFolder emptyGame;
    TPWLevel level(nullptr, emptyGame.Path());
    TWallSwimBesideLoad beside(level);
    level.LoadFromFile(folder.MapFile(), TGraphicsLoading::Skip);
    EXPECT_EQ(level.Rooms().size(), static_cast<std::size_t>(RoomCount));
    EXPECT_THROW(beside.Wait(), TError);
}

}  // namespace
}  // namespace rw
