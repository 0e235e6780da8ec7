#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <stop_token>
#include <thread>

namespace rw {

// Work on a thread of its own, so that the thread that started it stays free to show how far it
// is. Whatever the work reads must not change until it has ended (Wait, or destruction, which
// cancels and waits).
class TBackgroundWork {
public:
    // Runs at once on the new thread, moving `position` on towards the total as it goes; it ends
    // early once `stop` is requested and returns whether it went through.
    using TBody = std::function<bool(std::stop_token stop, std::atomic<int>& position)>;

    TBackgroundWork(int total, TBody body);
    ~TBackgroundWork() = default;
    TBackgroundWork(const TBackgroundWork&) = delete;
    TBackgroundWork& operator=(const TBackgroundWork&) = delete;

    // Any thread may ask.
    int Position() const { return position_.load(std::memory_order_relaxed); }
    int Total() const { return total_; }
    // Done, cancelled or failed; Wait then returns at once.
    bool Ended() const { return ended_.load(std::memory_order_acquire); }
    void Cancel() { thread_.request_stop(); }
    // Waits for the end; true when the work went through. Its failure is raised here.
    bool Wait();

private:
    void Run(std::stop_token stop);

    const int total_;
    TBody body_;
    std::atomic<int> position_{0};
    std::atomic<bool> ended_{false};
    std::exception_ptr failure_;
    bool complete_ = false;
    std::jthread thread_;  // last: it starts once everything above is made
};

}  // namespace rw
