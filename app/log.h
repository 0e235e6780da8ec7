#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/multi_event.h"
#include "app/text.h"

namespace rw {

// Log levels: smaller is more important.
enum TLogLevel : int { LogCrash = 1, LogError = 100, LogWarning = 500, LogInfo = 1000 };

class TPWLog;
class TLogFile;

// The listeners of a log. Registering takes the log's lock, so it never races with a delivery in
// another thread, and once Remove has returned the listener is not called again.
class TLogListeners {
public:
    template <auto Method, typename Object>
    void Add(Object* object)
    {
        std::lock_guard guard(lock_);
        event_.template Add<Method>(object);
    }
    template <auto Method, typename Object>
    void Remove(Object* object)
    {
        std::lock_guard guard(lock_);
        event_.template Remove<Method>(object);
    }
    int Count() const
    {
        std::lock_guard guard(lock_);
        return event_.Count();
    }

private:
    friend class TPWLog;
    explicit TLogListeners(std::recursive_mutex& lock) : lock_(lock) {}

    std::recursive_mutex& lock_;
    TMultiEvent<TPWLog> event_;
};

// Collects diagnostic lines and hands them in batches to the listeners of OnLog. A thread of its
// own wakes every 500 ms and, when lines are pending, has Flush run on the main thread through
// the function its creator passes in, waiting until it ran. Any thread may add lines.
// The thread that creates the log is its main thread. With a hand-over, listeners are called on
// that thread only: AddNow elsewhere hands its flush over and waits for it, so the line is still
// shown before the caller goes on, unless the main thread has not begun it within the patience
// (it may be waiting for the caller); a later flush then delivers the line. Without a hand-over,
// listeners run in whichever thread flushes, one at a time under the log's lock.
class TPWLog {
public:
    // Runs a task on the main thread, later or at once. Without one, the log thread flushes itself.
    using TPostToMainThread = std::function<void(std::function<void()>)>;
    // How long a hand-over waits for the main thread to begin the flush.
    static constexpr std::chrono::milliseconds HandOverPatience{2000};

    explicit TPWLog(int threshold, TPostToMainThread postToMainThread = {});
    ~TPWLog();
    TPWLog(const TPWLog&) = delete;
    TPWLog& operator=(const TPWLog&) = delete;

    void Add(int level, std::string_view text);
    // Adds the line and returns once the listeners have had it.
    void AddNow(int level, std::string_view text);
    void Indent();
    void Unindent();
    // Delivers the pending lines to the listeners, if there are any; otherwise the lines wait for
    // the first one. Lines a listener adds with AddNow follow the batch in the same flush; those
    // it adds with Add wait for the next one.
    void Flush();
    void ClearPending();
    // Every line added from now on is also written to the file at once, before any delivery.
    void WriteTo(const TLogFile* file);

    int Threshold() const { return threshold_; }
    int IndentLevel() const;
    // While OnLog fires, the lines being delivered; otherwise the lines not yet delivered.
    const TStringList& Pending() const { return delivering_ ? batch_ : pending_; }

    TLogListeners OnLog{lock_};

private:
    struct THandOver;

    void Deliver();
    void Execute();
    void HandFlushToMainThread();

    const int threshold_;
    const TPostToMainThread postToMainThread_;
    const std::thread::id mainThread_;
    mutable std::recursive_mutex lock_;
    const TLogFile* file_ = nullptr;
    int indentLevel_ = 0;
    bool dirty_ = false;
    TStringList pending_;
    TStringList batch_;
    bool delivering_ = false;
    bool deliverAgain_ = false;

    std::mutex threadLock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // A hand-over found the main thread busy; it is cleared when the main thread serves one.
    std::atomic<bool> mainThreadBehind_{false};
    std::vector<std::shared_ptr<THandOver>> handOvers_;
    std::thread thread_;
};

// Calls Unindent on every way out of a group of lines.
class TLogIndent {
public:
    explicit TLogIndent(TPWLog* log) : log_(log)
    {
        if (log_)
            log_->Indent();
    }
    ~TLogIndent()
    {
        if (log_)
            log_->Unindent();
    }
    TLogIndent(const TLogIndent&) = delete;
    TLogIndent& operator=(const TLogIndent&) = delete;

private:
    TPWLog* log_;
};

}  // namespace rw
