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

// An exception must never leave a handler that Qt called: it would end the program. Every paint,
// mouse and wheel handler runs its body through this, which shows the message instead.
template <typename Body>
void GuardEvent(Body&& body) noexcept
{
    try {
        body();
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
}

}  // namespace rw
