#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <atomic>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "app/crash_reporter.h"
#include "app/fatal_signals.h"
#include "app/log.h"
#include "app/log_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/views/error_recorder.h"
#include "views/room_view.h"

namespace rw::test {
namespace {

class CrashReportTest : public testing::Test {
protected:
    ~CrashReportTest() override
    {
        TCrashReporter::Disarm();
        log.OnLog.Remove<&CrashReportTest::Collect>(this);
    }
    CrashReportTest() { log.OnLog.Add<&CrashReportTest::Collect>(this); }

    void Collect(TPWLog& sender) { lines.insert(lines.end(), sender.Pending().begin(), sender.Pending().end()); }
    bool Logged(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    TPWLog log{LogInfo, [](std::function<void()> task) { QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection); }};
    TStringList lines;
};

[[gnu::noinline]] void ThrowLoadError() { throw std::runtime_error("level failed to load"); }

// Counts the crash questions for as long as it lives, and whether one came while a throw or a
// paint was still under way.
class TQuestionCounter {
public:
    TQuestionCounter()
    {
        SetCrashQuestion([this] {
            ++Asked;
            AskedTooEarly = AskedTooEarly || Busy;
        });
    }
    ~TQuestionCounter() { SetCrashQuestion({}); }
    TQuestionCounter(const TQuestionCounter&) = delete;
    TQuestionCounter& operator=(const TQuestionCounter&) = delete;

    int Asked = 0;
    bool AskedTooEarly = false;
    // Set by the test while the question would be out of place.
    bool Busy = false;
};

// A widget whose paint fails, every time, inside the event guard.
class TFailingPaint : public QWidget {
public:
    explicit TFailingPaint(TQuestionCounter& questions) : questions_(questions) { resize(20, 20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        questions_.Busy = true;
        GuardEvent([] { throw std::runtime_error("paint failed"); });
        questions_.Busy = false;
    }

private:
    TQuestionCounter& questions_;
};

TEST_F(CrashReportTest, ACaughtExceptionIsReportedInTheLogAndAsksNothing)
{
    TCrashReporter::Arm(log);
    TQuestionCounter questions;
    TErrorRecorder errors;
    bool caught = false;
    try {
        ThrowLoadError();
    } catch (const std::runtime_error&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "1\tRoomwrightExceptionNotify: exception received!");
    EXPECT_EQ(lines[1].substr(0, 10), "1\t\tAddr: [");
    EXPECT_EQ(lines[3], "1\t\tstd::runtime_error");
    EXPECT_EQ(lines[4], "1\t\tlevel failed to load");
    EXPECT_EQ(lines.back(), "1\tRoomwrightExceptionNotify end");
    EXPECT_TRUE(Logged("ThrowLoadError"));
    EXPECT_TRUE(Logged("\tException Frame trace end"));
    EXPECT_TRUE(Logged("\t--- raw trace ---"));
    EXPECT_EQ(log.IndentLevel(), 0);

    // A worker thread's throw is reported all the same and asks nothing either.
    lines.clear();
    std::atomic<bool> workerDone{false};
    std::thread worker([&] {
        try {
            throw 42;
        } catch (int) {
        }
        workerDone = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(workerDone, 20000);
    worker.join();
    QTRY_VERIFY(Logged("\tint"));
    QTest::qWait(50);
    EXPECT_EQ(questions.Asked, 0);
    EXPECT_TRUE(errors.Messages.empty());
}

TEST_F(CrashReportTest, AnExceptionReachingTheEventGuardIsAskedAboutOnceFromTheEventLoop)
{
    TCrashReporter::Arm(log);
    TQuestionCounter questions;
    TErrorRecorder errors;
    TFailingPaint widget(questions);
    // A failing paint fails again on the next one, before the question had its turn.
    widget.grab();
    widget.grab();
    EXPECT_EQ(questions.Asked, 0);
    EXPECT_EQ(errors.Messages, std::vector<std::string>(2, "paint failed"));
    EXPECT_TRUE(Logged("\tpaint failed"));
    QTRY_COMPARE(questions.Asked, 1);
    QTest::qWait(50);
    EXPECT_EQ(questions.Asked, 1);
    EXPECT_FALSE(questions.AskedTooEarly);

    // Once answered, the next failure is asked about again.
    widget.grab();
    QTRY_COMPARE(questions.Asked, 2);
}

// The room picture handles a gradient the game lacks on its own: the throw leaves its report in
// the log and the paint goes on without a question or an error box.
TEST_F(CrashReportTest, ARoomWithAMissingGradientPaintsWithoutAQuestion)
{
    TCrashReporter::Arm(log);
    TQuestionCounter questions;
    TErrorRecorder errors;
    TPictureLevel level;
    TPWRoom& room = level.AddRoom(4, 4, 9);
    level.Update();
    TPWRoomView view(level.Objects);
    view.SetRoom(room);
    questions.Busy = true;
    const QImage picture = view.grab().toImage();
    questions.Busy = false;
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(level.LogCount(LogError, "Cannot load background #9"), 1);
    EXPECT_TRUE(Logged("RoomwrightExceptionNotify: exception received!"));
    QTest::qWait(50);
    EXPECT_EQ(questions.Asked, 0);
    EXPECT_TRUE(errors.Messages.empty());
}

// The report of a fatal signal reaches the log file before the signal ends the process.
TEST(FatalSignalTest, TheReportIsInTheLogFileAndTheSignalStillEndsTheProcess)
{
    // The child must write into this test's folder: forked, not started afresh.
    GTEST_FLAG_SET(death_test_style, "fast");
    TTempFolder state;
    const auto crash = [&] {
        const TLogFile file(state.Path());
        InstallFatalSignalReport(file.Descriptor());
        ::raise(SIGSEGV);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "RoomwrightExceptionNotify: signal received!");
    const std::string report = ReadFile(state / "roomwright.log");
    EXPECT_EQ(report.rfind("1\tRoomwrightExceptionNotify: signal received!\n1\t\tAddr: [", 0), 0u) << report;
    EXPECT_NE(report.find("\n1\t\tSIGSEGV (11)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\n1\t\t--- raw trace ---\n1\t\t\t"), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("1\tRoomwrightExceptionNotify end\n")) << report;
}

}  // namespace
}  // namespace rw::test
