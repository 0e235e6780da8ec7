/*
 * Tests TBackgroundWork, which runs a function on its own thread and passes it a stop token and a
 * position counter. The starter can read Total and Position while the work runs and can see
 * whether it has ended. Wait returns the function's answer or rethrows the exception it threw.
 * Cancel asks the function to stop. Destroying a work object that was never waited on stops the
 * work and joins its thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "app/background_work.h"
#include "app/error.h"

namespace rw {
namespace {

// Runs until it is told to stop, moving its position on first.
bool UntilStopped(std::stop_token stop, std::atomic<int>& position)
{
    // Set before the loop so the test can wait until the thread is really running before it
    // cancels.
    position = 1;
    while (!stop.stop_requested())
        std::this_thread::yield();
    // The answer a cancelled run gives, which Wait passes back as false.
    return false;
}

TEST(BackgroundWork, TheStarterSeesThePositionUntilTheWorkEndsWithItsAnswer)
{
    std::atomic<bool> finish{false};
    // The finish flag holds the worker still, so Ended can be checked while the work is definitely
    // running.
    TBackgroundWork work(2, [&](std::stop_token, std::atomic<int>& position) {
        position = 1;
        while (!finish)
            std::this_thread::yield();
        position = 2;
        return true;
    });
    EXPECT_EQ(work.Total(), 2);
    // Spins until the worker has started; otherwise Ended could be checked before the thread has
    // done anything.
    while (work.Position() < 1)
        std::this_thread::yield();
    EXPECT_FALSE(work.Ended());
    finish = true;
    EXPECT_TRUE(work.Wait());
    EXPECT_TRUE(work.Ended());
    // The position written just before returning is visible once Wait has returned.
    EXPECT_EQ(work.Position(), 2);
}

TEST(BackgroundWork, CancelEndsTheWorkAndAFailureIsRaisedByWait)
{
    TBackgroundWork cancelled(1, UntilStopped);
    while (cancelled.Position() < 1)
        std::this_thread::yield();
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Wait());

    // An exception thrown inside the work comes back out of Wait on the starter's thread.
    TBackgroundWork failing(1, [](std::stop_token, std::atomic<int>&) -> bool { throw TError("no room"); });
    EXPECT_THROW(failing.Wait(), TError);

    // Dropped unwaited, it stops and is joined.
    auto dropped = std::make_unique<TBackgroundWork>(1, UntilStopped);
    // If the destructor did not request a stop, UntilStopped would loop forever and the join would
    // hang the test.
    dropped.reset();
}

}  // namespace
}  // namespace rw
