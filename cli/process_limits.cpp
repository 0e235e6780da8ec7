/*
 * Puts an address-space limit and a wall-clock deadline on the process while a TProcessLimits
 * lives. The constructor lowers RLIMIT_AS and arms a one-shot ITIMER_REAL timer. Its SIGALRM
 * handler writes one line and ends the process, and the destructor disarms the timer. Sanitized
 * builds skip the memory limit and multiply the time by SlowDown.
 */
#include "cli/process_limits.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

#include "app/error.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ROOMWRIGHT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ROOMWRIGHT_SANITIZED 1
#endif
#endif

namespace rw::cli {

namespace {

#ifdef ROOMWRIGHT_SANITIZED
constexpr bool LimitMemory = false;
constexpr int SlowDown = 4;
#else
constexpr bool LimitMemory = true;
constexpr int SlowDown = 1;
#endif

// Calls only write and _exit, which may be used inside a signal handler. _exit ends the process
// without running destructors or atexit handlers.
void EndAtDeadline(int)
{
    static const char message[] = "roomwright-cli: the time limit of this command has passed\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

void SetTimer(int milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = milliseconds / 1000;
    // 1500 ms becomes 1 s and 500000 µs. it_interval stays zero, so the timer fires once, and 0 ms
    // disarms it.
    timer.it_value.tv_usec = milliseconds % 1000 * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

TProcessLimits::TProcessLimits(std::size_t bytes, int milliseconds)
{
    rlimit limit{};
    // The soft limit is only ever lowered: an existing limit at or below bytes is left alone, and
    // the hard limit is not touched.
    if (LimitMemory && ::getrlimit(RLIMIT_AS, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > bytes)) {
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            throw TError("Cannot limit the memory of this command");
    }
    struct sigaction action {};
    action.sa_handler = EndAtDeadline;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGALRM, &action, nullptr) != 0)
        throw TError("Cannot limit the time of this command");
    // With SlowDown 4, a 2000 ms limit becomes 8000 ms in a sanitized build.
    SetTimer(milliseconds * SlowDown);
}

TProcessLimits::~TProcessLimits() { SetTimer(0); }

}  // namespace rw::cli
