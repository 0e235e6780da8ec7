#include "windows/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "app/log.h"
#include "app/settings.h"
#include "windows/main_window.h"
#include "windows/start_up.h"

namespace rw {

namespace {

// The handler only writes a byte; the main thread's event loop reads it.
int signalSocket[2] = {-1, -1};
bool terminating = false;

void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
    errno = savedErrno;
}

// Ends with the status the program always ended with when asked to, unwinding nothing.
[[noreturn]] void EndNow() { std::_Exit(0); }

void KeepWorkAndEnd(TfrmMain& window, TSettings& settings, TPWLog& log)
{
    // A second request while the first is served (something ran an event loop) ends at once.
    if (std::exchange(terminating, true))
        EndNow();
    // A failing step must not keep the program from ending; the throw is in the log already.
    try {
        log.Add(LogWarning, "Asked to end: unsaved work is kept as a recovery copy");
        window.KeepRecoveryCopyNow();
    } catch (...) {
    }
    try {
        window.StopBackgroundWork();
    } catch (...) {
    }
    try {
        StoreWindowPlace(window, settings);
        settings.Save();
    } catch (...) {
    }
    EndNow();
}

}  // namespace

void EndOnTermination(TfrmMain& window, TSettings& settings, TPWLog& log)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&window, &settings, &log] {
        char byte = 0;
        if (::read(signalSocket[1], &byte, 1) == 1)
            KeepWorkAndEnd(window, settings, log);
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

bool Terminating() { return terminating; }

}  // namespace rw
