#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/log.h"

namespace rw {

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
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::unique_lock guard(lock_);
            // `done` may turn true in another thread without a task, so it is looked at often.
            if (!posted_.wait_for(guard, std::chrono::milliseconds(10), [this] { return !tasks_.empty(); }))
                continue;
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            guard.unlock();
            task();
        }
        return true;
    }
    TPWLog::TPostToMainThread Poster()
    {
        return [this](std::function<void()> task) { Post(std::move(task)); };
    }

private:
    std::mutex lock_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace rw
