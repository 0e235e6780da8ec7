#pragma once

#include <atomic>
#include <exception>
#include <thread>

#include "analysis/wall_swim_checker.h"

namespace rw {

// A wall-swim check on a thread of its own, so that the thread that started it stays free to
// show its progress. The level's tilesets are readied before the thread starts; the level must
// not change until the run has ended (Wait, or destruction, which cancels and waits).
class TWallSwimRun {
public:
    TWallSwimRun(TPWLevel& level, TPWLog* log);
    ~TWallSwimRun() = default;
    TWallSwimRun(const TWallSwimRun&) = delete;
    TWallSwimRun& operator=(const TWallSwimRun&) = delete;

    // The room the check is at and the number of rooms; any thread may ask.
    int Position() const { return position_.load(std::memory_order_relaxed); }
    int Total() const { return total_; }
    // Whether the check has ended, done, cancelled or failed; Wait then returns at once.
    bool Ended() const { return ended_.load(std::memory_order_acquire); }
    // Ends the check at the next room.
    void Cancel() { thread_.request_stop(); }
    // Waits for the end; true when the check went through every room, and Checker() holds its
    // findings. A failure of the check is raised here.
    bool Wait();
    const TWallSwimChecker& Checker() const { return checker_; }

private:
    void Run(std::stop_token stop, TPWLevel& level);

    TWallSwimChecker checker_;
    const int total_;
    std::atomic<int> position_{0};
    std::atomic<bool> ended_{false};
    std::exception_ptr failure_;
    bool complete_ = false;
    std::jthread thread_;  // last: it starts once everything above is made
};

}  // namespace rw
