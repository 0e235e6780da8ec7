#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace rw::bench {

// The application of the editor's benchmarks: it times the handling of every event that the
// event loop, or a benchmark, delivers, and keeps the longest since Reset. Events sent while
// one is handled count as part of it. An event the user's session waits on longer than a
// frame is a stall the user feels.
class TTimedApplication : public QApplication {
public:
    TTimedApplication(int& argc, char** argv)
        : QApplication(argc, argv), reportStalls_(qEnvironmentVariableIsSet("ROOMWRIGHT_BENCH_STALLS"))
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_ > 0)
            return QApplication::notify(receiver, event);
        ++depth_;
        QElapsedTimer handling;
        handling.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 nanoseconds = handling.nsecsElapsed();
        --depth_;
        if (reportStalls_ && nanoseconds > StallNanoseconds)
            std::fprintf(stderr, "stall %.1f ms: event %d to %s %s\n", static_cast<double>(nanoseconds) / 1e6,
                         static_cast<int>(event->type()), receiver->metaObject()->className(),
                         qPrintable(receiver->objectName()));
        if (nanoseconds > longest_) {
            longest_ = nanoseconds;
            longestType_ = event->type();
        }
        return handled;
    }

    void Reset()
    {
        longest_ = 0;
        longestType_ = QEvent::None;
    }
    double LongestMilliseconds() const { return static_cast<double>(longest_) / 1e6; }
    QEvent::Type LongestType() const { return longestType_; }

private:
    static constexpr qint64 StallNanoseconds = 16'000'000;

    // ROOMWRIGHT_BENCH_STALLS set: every event handled longer than a frame is named on stderr.
    const bool reportStalls_;
    int depth_ = 0;
    qint64 longest_ = 0;
    QEvent::Type longestType_ = QEvent::None;
};

}  // namespace rw::bench
