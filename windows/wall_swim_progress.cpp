/*
 * Shows a modal progress window for a wall-swim run. Its total, position, end test and Cancel are
 * wired to the run.
 */
#include "windows/wall_swim_progress.h"

#include "analysis/wall_swim_run.h"
#include "windows/progress_window.h"

namespace rw {

bool WaitShowingProgress(QWidget& parent, TWallSwimRun& run)
{
    FollowShowingProgress(parent, {QStringLiteral("dlgCheckProgress"), QStringLiteral("Possible Wall-swimming"), QStringLiteral("Checking...")},
                          {run.Total(), [&run] { return run.Position(); }, [&run] { return run.Ended(); },
                           [&run] { run.Cancel(); }});
    // Once the window is done, the run's own outcome decides the result.
    return run.Wait();
}

}  // namespace rw
