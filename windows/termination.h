#pragma once

#include <functional>

namespace rw {

// Runs `onTermination` on the main thread when the process is asked to end (SIGTERM, SIGHUP,
// SIGINT), as at a logout, instead of ending at once and skipping what the program does on
// its way out. Install once, after the application object exists.
void HandleTermination(std::function<void()> onTermination);

}  // namespace rw
