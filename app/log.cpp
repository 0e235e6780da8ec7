#include "app/log.h"

#include <chrono>

#include "app/log_file.h"

namespace rw {

// One hand-over of Flush to the main thread. Shared with the posted task, which may run after
// the log is gone; it then finds the hand-over cancelled and does nothing.
struct TPWLog::THandOver {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool cancelled = false;
};

TPWLog::TPWLog(int threshold, TPostToMainThread postToMainThread)
    : threshold_(threshold),
      postToMainThread_(std::move(postToMainThread)),
      mainThread_(std::this_thread::get_id()),
      thread_([this] { Execute(); })
{
}

TPWLog::~TPWLog()
{
    {
        std::lock_guard guard(threadLock_);
        stopping_ = true;
        for (const auto& handOver : handOvers_) {
            std::lock_guard handOverGuard(handOver->lock);
            handOver->cancelled = true;
            handOver->finished.notify_all();
        }
    }
    wake_.notify_all();
    thread_.join();
    // The main thread may be the one destroying the log, so the last delivery happens here
    // rather than through a hand-over it could never serve.
    Flush();
    ClearPending();
}

void TPWLog::Add(int level, std::string_view text)
{
    if (level > threshold_)
        return;
    std::lock_guard guard(lock_);
    std::string line = std::to_string(level);
    line.append(static_cast<std::size_t>(indentLevel_) + 1, '\t');
    line.append(text);
    if (file_)
        file_->WriteLine(line);
    pending_.push_back(std::move(line));
    dirty_ = true;
}

void TPWLog::AddNow(int level, std::string_view text)
{
    Add(level, text);
    if (!postToMainThread_ || std::this_thread::get_id() == mainThread_)
        Flush();
    else if (!mainThreadBehind_)
        HandFlushToMainThread();
    // Otherwise the log thread's next hand-over brings the line out once the main thread is back.
}

void TPWLog::Indent()
{
    std::lock_guard guard(lock_);
    ++indentLevel_;
}

void TPWLog::Unindent()
{
    std::lock_guard guard(lock_);
    if (indentLevel_ > 0)
        --indentLevel_;
}

int TPWLog::IndentLevel() const
{
    std::lock_guard guard(lock_);
    return indentLevel_;
}

void TPWLog::Flush()
{
    std::lock_guard guard(lock_);
    if (delivering_) {
        // A listener's AddNow: its line goes out right after the batch the listeners are reading.
        deliverAgain_ = true;
        return;
    }
    dirty_ = false;
    do {
        deliverAgain_ = false;
        if (OnLog.event_.Count() == 0)
            return;
        Deliver();
    } while (deliverAgain_);
}

// The batch is taken out of the pending list first, so that lines added while listeners run
// start a fresh list instead of changing the one being read.
void TPWLog::Deliver()
{
    batch_.swap(pending_);
    delivering_ = true;
    struct TDone {
        TPWLog& log;
        ~TDone()
        {
            log.delivering_ = false;
            log.batch_.clear();
        }
    } done{*this};
    OnLog.event_.Fire(*this);
}

void TPWLog::WriteTo(const TLogFile* file)
{
    std::lock_guard guard(lock_);
    file_ = file;
}

void TPWLog::ClearPending()
{
    std::lock_guard guard(lock_);
    pending_.clear();
}

void TPWLog::Execute()
{
    for (;;) {
        {
            std::unique_lock guard(threadLock_);
            wake_.wait_for(guard, std::chrono::milliseconds(500), [this] { return stopping_; });
            if (stopping_)
                return;
        }
        bool dirty = false;
        {
            std::lock_guard guard(lock_);
            dirty = dirty_;
        }
        if (dirty)
            HandFlushToMainThread();
    }
}

void TPWLog::HandFlushToMainThread()
{
    if (!postToMainThread_) {
        Flush();
        return;
    }
    auto handOver = std::make_shared<THandOver>();
    {
        std::lock_guard guard(threadLock_);
        if (stopping_)
            return;
        handOvers_.push_back(handOver);
    }
    postToMainThread_([this, handOver] {
        std::lock_guard guard(handOver->lock);
        if (handOver->cancelled)
            return;
        mainThreadBehind_ = false;
        Flush();
        handOver->done = true;
        handOver->finished.notify_all();
    });
    {
        // A main thread that has not got to the flush in time may be waiting for this very
        // thread; the lines then go out with a later flush instead.
        std::unique_lock guard(handOver->lock);
        if (!handOver->finished.wait_for(guard, HandOverPatience, [&] { return handOver->done || handOver->cancelled; })) {
            handOver->cancelled = true;
            mainThreadBehind_ = true;
        }
    }
    std::lock_guard guard(threadLock_);
    std::erase(handOvers_, handOver);
}

}  // namespace rw
