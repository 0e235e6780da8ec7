#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace rw {

class TfrmMain;

// Runs `ask` on the main thread and waits for it, whichever thread calls. A main thread that
// is busy elsewhere (waiting for the very thread that asks, for example) would never get to
// it, so a question that has not begun within `patience` no longer holds up the caller; it is
// still asked once the main thread gets to it.
std::function<void()> OnMainThread(std::function<void()> ask,
                                   std::chrono::milliseconds patience = std::chrono::seconds(2));

// The crash question. With a bug-report address it offers to open it and, on Yes, shows the Log
// page; without one it only tells where the report is.
void AskAboutCrash(TfrmMain& window, const std::string& bugReportAddress, const std::string& logFilePath);

}  // namespace rw
