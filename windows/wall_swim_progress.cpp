#include "windows/wall_swim_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>

#include "analysis/wall_swim_run.h"

namespace rw {

namespace {

// Often enough for a smooth bar, rarely enough to cost the check nothing.
constexpr int PollIntervalMs = 15;

}  // namespace

bool WaitShowingProgress(QWidget& parent, TWallSwimRun& run)
{
    if (!run.Ended()) {
        QProgressDialog progress(QStringLiteral("Checking..."), QStringLiteral("Cancel"), 0, std::max(run.Total(), 1), &parent);
        progress.setObjectName(QStringLiteral("dlgCheckProgress"));
        progress.setWindowTitle(QStringLiteral("Possible Wall-swimming"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(PollIntervalMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            progress.setValue(run.Position());
            if (run.Ended())
                loop.quit();
        });
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { run.Cancel(); });
        progress.show();
        poll.start();
        loop.exec();
        // The loop also ends when the program is asked to end.
        if (!run.Ended())
            run.Cancel();
    }
    return run.Wait();
}

}  // namespace rw
