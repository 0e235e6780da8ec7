/*
 * Installs a handler for five fatal signals that writes a report to the saved log descriptor and
 * to standard error, then lets the signal end the process. The report gives the fault address, the
 * signal name and number, and the raw backtrace. InstallFatalSignalReport must run first: it
 * stores the descriptor, warms up backtrace, sets the alternate stack and registers the handler.
 * The helpers format numbers into stack buffers and go through ::write, so the handler never
 * allocates.
 */
#include "app/fatal_signals.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace rw {

namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MaxFrames = 64;

// Stays -1 until InstallFatalSignalReport sets it; Write skips negative descriptors, so reports
// then go to standard error only.
int logDescriptor = -1;
// The handler may run on a stack that overflowed; it gets one of its own.
alignas(16) char handlerStack[64 * 1024];

void Write(const char* text)
{
    const std::size_t length = std::strlen(text);
    for (const int fd : {logDescriptor, STDERR_FILENO})
        if (fd >= 0)
            [[maybe_unused]] auto written = ::write(fd, text, length);
}

// Prints 2 * sizeof value digits with leading zeros kept: with an 8-byte value, 0x1F prints as
// fourteen zeros followed by 1F.
void WriteHex(std::uintptr_t value)
{
    char text[2 * sizeof value + 1];
    for (int i = static_cast<int>(sizeof text) - 2; i >= 0; --i, value >>= 4)
        text[i] = "0123456789ABCDEF"[value & 15];
    text[sizeof text - 1] = '\0';
    Write(text);
}

// Fills digits from the end backwards: for 11, text[10] and then text[9] get '1', and writing
// starts at text + 9.
void WriteNumber(int value)
{
    char text[12];
    int i = sizeof text - 1;
    text[i] = '\0';
    do {
        text[--i] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && i > 0);
    Write(text + i);
}

// The handler is installed for only the five listed signals, so the default branch can only be
// reached by SIGABRT.
const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "SIGABRT";
    }
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    Write("1\tRoomwrightExceptionNotify: signal received!\n1\t\tAddr: [");
    WriteHex(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr));
    Write("]\n1\t\t");
    Write(SignalName(signal));
    Write(" (");
    WriteNumber(signal);
    Write(")\n1\t\tStack trace:\n1\t\t--- raw trace ---\n");
    // Frames go out one per backtrace_symbols_fd call so that each line gets the indent prefix
    // written before it.
    void* frames[MaxFrames];
    const int count = ::backtrace(frames, MaxFrames);
    for (int i = 0; i < count; ++i) {
        Write("1\t\t\t");
        for (const int fd : {logDescriptor, STDERR_FILENO})
            if (fd >= 0)
                ::backtrace_symbols_fd(&frames[i], 1, fd);
    }
    Write("1\tRoomwrightExceptionNotify end\n");
    // The handler was reset on entry: the signal now does what it does without us.
    ::raise(signal);
}

}  // namespace

void InstallFatalSignalReport(int descriptor)
{
    logDescriptor = descriptor;
    // The first backtrace loads what it needs; in the handler nothing may be loaded.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // SA_SIGINFO supplies si_addr for the report, and SA_ONSTACK uses handlerStack once
    // sigaltstack has registered it. SA_RESETHAND restores the default action on entry, so the
    // final raise ends the process instead of re-entering the handler.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : FatalSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace rw
