/*
 * Covers TPWLog when a poster hands delivery to the thread serving a TMainQueue. Lines added on
 * any thread reach listeners on the thread that runs the queue, and pending lines are delivered
 * once when the log is destroyed. AddNow returns after delivery when that thread serves the queue,
 * yet returns undelivered when it is blocked joining the caller. Without a poster, AddNow delivers
 * in the calling thread, and listeners may be added and removed while other threads deliver.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "support/log_fixtures.h"

namespace rw {
namespace {

using namespace std::chrono_literals;

TEST(LogThreadTest, ThreadHandsFlushToTheMainThread)
{
    TCollector collector;
    TMainQueue queue;
    TPWLog log(1000, queue.Poster());
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    log.Add(1000, "from the main thread");
    std::thread worker([&log] { log.Add(500, "from a worker"); });
    worker.join();
    // RunUntil serves posted work on this thread until the condition holds or 5 seconds pass.
    ASSERT_TRUE(queue.RunUntil([&] { return collector.lines.size() == 2; }, 5s));
    EXPECT_EQ(collector.lines, (TStringList{"1000\tfrom the main thread", "500\tfrom a worker"}));
    // Every delivery ran on the test's own thread, the one that served the queue.
    for (const auto id : collector.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(LogThreadTest, DestroyingDeliversWhatIsStillPendingOnce)
{
    TCollector collector;
    {
        TMainQueue neverRun;
        TPWLog log(1000, neverRun.Poster());
        log.OnLog.Add<&TCollector::Deliver>(&collector);
        log.Add(1000, "last words");
        // Give the thread time to post a hand-over that nobody serves.
        std::this_thread::sleep_for(700ms);
    }
    // The queue never ran, so this line came from the log's destructor, and only once.
    EXPECT_EQ(collector.lines, TStringList{"1000\tlast words"});
}

TEST(LogThreadTest, AddNowFromAnotherThreadIsDeliveredOnTheMainThreadBeforeItReturns)
{
    TCollector collector;
    TMainQueue queue;
    TPWLog log(1000, queue.Poster());
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    std::atomic<bool> returned = false;
    std::size_t deliveredOnReturn = 0;
    std::thread reporter([&] {
        log.AddNow(1, "crash report");
        // Written by the reporter and read only after join, which orders the access.
        deliveredOnReturn = collector.lines.size();
        returned = true;
    });
    // Served before join: the reporter's AddNow is waiting on this thread.
    const bool served = queue.RunUntil([&] { return returned.load(); }, 5s);
    reporter.join();
    ASSERT_TRUE(served);
    EXPECT_EQ(deliveredOnReturn, 1u);
    EXPECT_EQ(collector.lines, TStringList{"1\tcrash report"});
    for (const auto id : collector.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

// The main thread waits for a worker that reports: the worker must not wait for it in turn.
TEST(LogThreadTest, AddNowDoesNotDeadlockWithAMainThreadJoiningTheCaller)
{
    TCollector collector;
    TMainQueue queue;
    TPWLog log(1000, queue.Poster());
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    std::thread reporter([&] { log.AddNow(1, "crash report"); });
    reporter.join();
    // AddNow has returned while nobody served the queue, so nothing is delivered yet.
    EXPECT_TRUE(collector.lines.empty());
    ASSERT_TRUE(queue.RunUntil([&] { return collector.lines.size() == 1; }, 5s));
    EXPECT_EQ(collector.lines, TStringList{"1	crash report"});
}

TEST(LogThreadTest, AddNowWithoutAHandOverDeliversInTheCallingThread)
{
    TCollector collector;
    TPWLog log(1000);
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    std::thread::id caller;
    std::thread worker([&] {
        caller = std::this_thread::get_id();
        log.AddNow(1, "crash report");
    });
    worker.join();
    EXPECT_EQ(collector.lines, TStringList{"1\tcrash report"});
    ASSERT_EQ(collector.threads.size(), 1u);
    EXPECT_EQ(collector.threads[0], caller);
}

// Counts deliveries, and complains when called while it is not registered.
struct TChurningListener {
    std::atomic<bool> registered = false;
    std::atomic<int> calledUnregistered = 0;
    void Deliver(TPWLog&)
    {
        // Any call after Remove has returned is counted, since registered is cleared only then.
        if (!registered)
            ++calledUnregistered;
    }
};

TEST(LogThreadTest, ListenersComeAndGoWhileOtherThreadsDeliver)
{
    constexpr int linesPerWriter = 200;
    TCollector steady;
    TChurningListener churning;
    TPWLog log(1000);
    log.OnLog.Add<&TCollector::Deliver>(&steady);
    std::atomic<int> writing = 2;
    auto write = [&](std::string name) {
        for (int i = 0; i < linesPerWriter; ++i)
            log.AddNow(1000, name + std::to_string(i));
        --writing;
    };
    std::thread first(write, "a"), second(write, "b");
    while (writing > 0) {
        churning.registered = true;
        log.OnLog.Add<&TChurningListener::Deliver>(&churning);
        // The final check needs no delivery to reach this listener once Remove has returned.
        log.OnLog.Remove<&TChurningListener::Deliver>(&churning);
        churning.registered = false;
    }
    first.join();
    second.join();
    EXPECT_EQ(churning.calledUnregistered, 0);
    ASSERT_EQ(steady.lines.size(), 2u * linesPerWriter);
    int nextA = 0, nextB = 0;
    for (const std::string& line : steady.lines) {
        // Each line is "1000", a tab, the writer's letter at index 5 and its counter from index 6,
        // as in a17; each writer's counters must come in order.
        int& next = line[5] == 'a' ? nextA : nextB;
        EXPECT_EQ(line.substr(6), std::to_string(next++));
    }
}

}  // namespace
}  // namespace rw
