/*
 * Tests TWorldParamUpdater, which reads each scanned level's Name and Author and reports them
 * through a callback that can run off the test thread. SetUp makes 300 level folders, each with an
 * empty Map.bin and a World.ini naming "Level i" and "Author i", and then scans them into
 * entries_. One test waits for every report and checks their order and values. The other destroys
 * the updater early and checks that nothing reports afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "level/installed_levels.h"
#include "support/fixtures.h"

namespace rw {
namespace {

class WorldParamUpdater : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < LevelCount; ++i) {
            const std::string folder = game_ / "Worlds/Level" + std::to_string(i);
            std::filesystem::create_directories(folder);
            test::WriteFile(folder + "/Map.bin", "");
            test::WriteFile(folder + "/World.ini",
                            "[World]\r\nName=Level " + std::to_string(i) + "\r\nAuthor=Author " + std::to_string(i) + "\r\n");
        }
        ASSERT_EQ(ScanInstalledLevels(game_.Path(), entries_), isLevelsFound);
    }

    static constexpr int LevelCount = 300;
    test::TTempFolder game_;
    std::vector<TWorldDesc> entries_;
};

TEST_F(WorldParamUpdater, ReportsEveryLevelInListOrder)
{
    std::mutex lock;
    std::vector<std::size_t> order;
    bool allMatch = true;
    {
        TWorldParamUpdater updater(entries_, [&](std::size_t index, const std::string& name, const std::string& author) {
            // A DirName such as "Level7" minus its first five characters leaves "7".
            const std::string number = entries_[index].DirName.substr(5);
            // Reports may come from another thread, so shared state is changed under the lock.
            std::lock_guard guard(lock);
            order.push_back(index);
            allMatch = allMatch && name == "Level " + number && author == "Author " + number;
        });
        // The lock is released before each sleep so reports can keep arriving; the updater is
        // destroyed only after all have come.
        for (;;) {
            {
                std::lock_guard guard(lock);
                if (order.size() == entries_.size())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_TRUE(allMatch);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i);
}

// A dialog closed at once frees the updater while it reads; nothing may reach the dialog after.
TEST_F(WorldParamUpdater, NoReportAfterDestruction)
{
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> closed{false};
        std::atomic<bool> lateReport{false};
            {
            TWorldParamUpdater updater(entries_, [&](std::size_t, const std::string&, const std::string&) {
                // A report counts as late only if it comes after closed is set, which happens only
                // once the destructor has returned.
                lateReport = lateReport || closed;
            });
            // Waits from 0 to 3.8 ms make the destruction happen at different points in the
            // reading.
            std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        }
        closed = true;
        EXPECT_FALSE(lateReport);
    }
}

}  // namespace
}  // namespace rw
