#include "analysis/wall_swim_run.h"

#include "level/level.h"

namespace rw {

TWallSwimRun::TWallSwimRun(TPWLevel& level, TPWLog* log)
    : checker_(log), total_(static_cast<int>(level.Rooms().size()))
{
    TWallSwimChecker::PrepareTilesets(level);
    checker_.OnProgress = [this](TWallSwimChecker&, int position, int, const std::string&) {
        position_.store(position, std::memory_order_relaxed);
    };
    thread_ = std::jthread([this, &level](std::stop_token stop) { Run(stop, level); });
}

void TWallSwimRun::Run(std::stop_token stop, TPWLevel& level)
{
    try {
        checker_.Check(level, stop);
        complete_ = !stop.stop_requested();
        if (complete_)
            position_.store(total_, std::memory_order_relaxed);
    } catch (...) {
        failure_ = std::current_exception();
    }
    ended_.store(true, std::memory_order_release);
}

bool TWallSwimRun::Wait()
{
    if (thread_.joinable())
        thread_.join();
    if (failure_)
        std::rethrow_exception(failure_);
    return complete_;
}

}  // namespace rw
