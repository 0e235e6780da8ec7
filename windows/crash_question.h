#pragma once

#include <string>

namespace rw {

class TfrmMain;

// The crash question, for an exception that nothing handled; it runs a modal box, so never
// inside the stack that threw. With a bug-report address it offers to open it and, on Yes, shows the Log
// page; without one it only tells where the report is.
void AskAboutCrash(TfrmMain& window, const std::string& bugReportAddress, const std::string& logFilePath);

}  // namespace rw
