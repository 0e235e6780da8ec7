#pragma once

#include <exception>
#include <functional>
#include <string>

namespace rw {

// How a failure inside a Qt event handler reaches the user. By default an error box, opened once
// the event loop is free again; tests put a recorder in its place.
using TErrorSink = std::function<void(const std::string& message)>;

// Installs `sink` (none restores the error box) and returns the one it replaces.
TErrorSink SetErrorSink(TErrorSink sink);
void ShowError(const std::string& message) noexcept;

// An exception that reaches GuardEvent was handled by nothing else: besides its error box the
// program asks the question installed here (its crash question; none by default). The question
// is asked from the event loop once the failed handler has returned, never inside it, and not
// again while one is waiting or open.
void SetCrashQuestion(std::function<void()> ask);
// What GuardEvent does with an exception it caught.
void ReportUnhandled(const std::string& message) noexcept;

// An exception must never leave a handler that Qt called: it would end the program. Every paint,
// mouse and wheel handler runs its body through this, which shows the message instead.
template <typename Body>
void GuardEvent(Body&& body) noexcept
{
    try {
        body();
    } catch (const std::exception& error) {
        ReportUnhandled(error.what());
    } catch (...) {
        ReportUnhandled("Unknown error");
    }
}

}  // namespace rw
