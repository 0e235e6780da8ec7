#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "app/multi_event.h"
#include "app/text.h"

namespace rw {

// Log levels: smaller is more important.
enum TLogLevel : int { LogCrash = 1, LogError = 100, LogWarning = 500, LogInfo = 1000 };

// Collects diagnostic lines and hands them in batches to the listeners of OnLog. A thread of its
// own wakes every 500 ms and, when lines are pending, has Flush run on the main thread through
// the function its creator passes in, waiting until it ran. Any thread may add lines.
class TPWLog {
public:
    // Runs a task on the main thread, later or at once. Without one, the log thread flushes itself.
    using TPostToMainThread = std::function<void(std::function<void()>)>;

    explicit TPWLog(int threshold, TPostToMainThread postToMainThread = {});
    ~TPWLog();
    TPWLog(const TPWLog&) = delete;
    TPWLog& operator=(const TPWLog&) = delete;

    void Add(int level, std::string_view text);
    // Adds the line and flushes in the calling thread, so it is shown before the caller goes on.
    void AddNow(int level, std::string_view text);
    void Indent();
    void Unindent();
    void Flush();
    void ClearPending();

    int Threshold() const { return threshold_; }
    int IndentLevel() const;
    // Lines not yet delivered; listeners read them while OnLog fires.
    const TStringList& Pending() const { return pending_; }

    TMultiEvent<TPWLog> OnLog;

private:
    struct THandOver;

    void Execute();
    void HandFlushToMainThread();

    const int threshold_;
    const TPostToMainThread postToMainThread_;
    mutable std::recursive_mutex lock_;
    int indentLevel_ = 0;
    bool dirty_ = false;
    TStringList pending_;

    std::mutex threadLock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::shared_ptr<THandOver> handOver_;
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
