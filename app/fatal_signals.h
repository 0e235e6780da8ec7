#pragma once

namespace rw {

// On SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT writes a report, with the raw stack, to the
// descriptor (the log file) and to standard error using only async-signal-safe calls; then the
// signal's default action ends the process. Install once, after the log file is open.
void InstallFatalSignalReport(int logDescriptor);

}  // namespace rw
