#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "app/log.h"

namespace rw {
namespace {

// Collects every delivered line and the thread that delivered it.
struct TCollector {
    TStringList lines;
    std::vector<std::thread::id> threads;
    void Deliver(TPWLog& log)
    {
        lines.insert(lines.end(), log.Pending().begin(), log.Pending().end());
        threads.push_back(std::this_thread::get_id());
    }
};

// Stands in for the GUI's event loop: other threads post tasks, the test's thread runs them.
class TMainQueue {
public:
    void Post(std::function<void()> task)
    {
        std::lock_guard guard(lock_);
        tasks_.push_back(std::move(task));
        posted_.notify_all();
    }
    // Runs posted tasks until `done` holds or the time runs out.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::unique_lock guard(lock_);
            if (!posted_.wait_until(guard, end, [this] { return !tasks_.empty(); }))
                return false;
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            guard.unlock();
            task();
        }
        return true;
    }

private:
    std::mutex lock_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

TEST(LogTest, FormatsLevelIndentAndDropsLinesAboveTheThreshold)
{
    TPWLog log(1000);
    log.Add(1001, "dropped");
    log.Add(1000, "Initializing");
    log.Indent();
    log.Indent();
    log.Add(100, "deep");
    log.Unindent();
    log.Unindent();
    log.Unindent();  // never below 0
    EXPECT_EQ(log.IndentLevel(), 0);
    log.Add(500, "back");
    EXPECT_EQ(log.Pending(), (TStringList{"1000\tInitializing", "100\t\t\tdeep", "500\tback"}));
}

TEST(LogTest, LinesWrittenBeforeAnyListenerReachTheFirstOneInOrder)
{
    TCollector collector;
    TPWLog log(1000);
    log.Add(1000, "one");
    log.Flush();  // nobody listens yet: the lines stay
    log.Add(1000, "two");
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    log.Flush();
    EXPECT_EQ(collector.lines, (TStringList{"1000\tone", "1000\ttwo"}));
    EXPECT_TRUE(log.Pending().empty());
}

TEST(LogTest, ThreadHandsFlushToTheMainThread)
{
    TCollector collector;
    TMainQueue queue;
    TPWLog log(1000, [&queue](std::function<void()> task) { queue.Post(std::move(task)); });
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    log.Add(1000, "from the main thread");
    std::thread worker([&log] { log.Add(500, "from a worker"); });
    worker.join();
    ASSERT_TRUE(queue.RunUntil([&] { return collector.lines.size() == 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(collector.lines, (TStringList{"1000\tfrom the main thread", "500\tfrom a worker"}));
    for (const auto id : collector.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(LogTest, DestroyingDeliversWhatIsStillPendingOnce)
{
    TCollector collector;
    {
        TMainQueue neverRun;
        TPWLog log(1000, [&neverRun](std::function<void()> task) { neverRun.Post(std::move(task)); });
        log.OnLog.Add<&TCollector::Deliver>(&collector);
        log.Add(1000, "last words");
        // Give the thread time to post a hand-over that nobody serves.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    EXPECT_EQ(collector.lines, TStringList{"1000\tlast words"});
}

TEST(LogTest, AddNowDeliversInTheCallingThread)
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

// A listener that writes to the log while it is being delivered to.
struct TEchoingCollector : TCollector {
    void Deliver(TPWLog& log)
    {
        TCollector::Deliver(log);
        if (lines.size() == 1)
            log.Add(1000, "echo");
    }
};

TEST(LogTest, LinesAddedByAListenerAreDeliveredNextTime)
{
    TEchoingCollector collector;
    TPWLog log(1000);
    log.OnLog.Add<&TEchoingCollector::Deliver>(&collector);
    log.Add(1000, "first");
    log.Flush();
    log.Flush();
    EXPECT_EQ(collector.lines, (TStringList{"1000\tfirst", "1000\techo"}));
}

}  // namespace
}  // namespace rw
