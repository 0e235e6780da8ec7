#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace rw {

// Work on another thread, as a progress window follows it; any thread may call these.
struct TFollowedWork {
    int Total = 0;
    std::function<int()> Position;
    std::function<bool()> Ended;
    std::function<void()> Cancel;
};

// What the progress window is called and says.
struct TProgressWindowText {
    QString ObjectName;
    QString Title;
    QString Label;
};

// Shows a modal progress window over `parent` until the work has ended; the event loop turns all
// along, so every window keeps painting. Cancel, Escape or closing the window tells the work to
// stop, and the window stays until it has. When the program is asked to end meanwhile, the work is
// told to stop and the window goes at once; the caller then waits for the work's end.
void FollowShowingProgress(QWidget& parent, const TProgressWindowText& text, const TFollowedWork& work);

}  // namespace rw
