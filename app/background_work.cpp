/*
 * Runs one body on a jthread, keeping its result or exception for Wait and raising ended_ once the
 * body is done.
 */
#include "app/background_work.h"

namespace rw {

TBackgroundWork::TBackgroundWork(int total, TBody body)
    : total_(total), body_(std::move(body)), thread_([this](std::stop_token stop) { Run(stop); })
{
}

void TBackgroundWork::Run(std::stop_token stop)
{
    try {
        complete_ = body_(stop, position_);
    } catch (...) {
        failure_ = std::current_exception();
    }
    // Release pairs with Ended's acquire, so a caller that sees true also sees complete_ and
    // failure_.
    ended_.store(true, std::memory_order_release);
}

bool TBackgroundWork::Wait()
{
    if (thread_.joinable())
        thread_.join();
    if (failure_)
        std::rethrow_exception(failure_);
    return complete_;
}

}  // namespace rw
