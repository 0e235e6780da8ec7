#pragma once

class QWidget;

namespace rw {

class TWallSwimRun;

// Waits for the run while a modal progress window over `parent` shows how far it is and offers
// Cancel; the event loop turns all along, so every window keeps painting. The window shows only
// while the run has not ended. True when the check went through, false when it was cancelled
// (also when the program is asked to end meanwhile); a failure of the check is raised.
bool WaitShowingProgress(QWidget& parent, TWallSwimRun& run);

}  // namespace rw
