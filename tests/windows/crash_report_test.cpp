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
#include "windows/crash_question.h"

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

TEST_F(CrashReportTest, ACaughtExceptionIsReportedBeforeItsHandlerAndOnlyOnce)
{
    int questions = 0;
    std::size_t linesAtQuestion = 0;
    TCrashReporter::Arm(log, [&] {
        ++questions;
        linesAtQuestion = lines.size();
        // A throw while the question is up makes no second report.
        try {
            throw std::logic_error("inside the question");
        } catch (const std::logic_error&) {
        }
    });
    bool caught = false;
    try {
        ThrowLoadError();
    } catch (const std::runtime_error&) {
        caught = true;
        EXPECT_EQ(questions, 1);
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(questions, 1);
    // Every line was delivered before the question.
    EXPECT_EQ(linesAtQuestion, lines.size());
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "1\tRoomwrightExceptionNotify: exception received!");
    EXPECT_EQ(lines[1].substr(0, 10), "1\t\tAddr: [");
    EXPECT_EQ(lines[3], "1\t\tstd::runtime_error");
    EXPECT_EQ(lines[4], "1\t\tlevel failed to load");
    EXPECT_EQ(lines.back(), "1\tRoomwrightExceptionNotify end");
    EXPECT_TRUE(Logged("ThrowLoadError"));
    EXPECT_TRUE(Logged("\tException Frame trace end"));
    EXPECT_TRUE(Logged("\t--- raw trace ---"));
    EXPECT_FALSE(Logged("inside the question"));
    EXPECT_EQ(log.IndentLevel(), 0);

    lines.clear();
    try {
        throw 42;
    } catch (int) {
    }
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(Logged("\tint"));
}

TEST_F(CrashReportTest, AWorkerThreadsQuestionIsAskedOnTheMainThread)
{
    std::atomic<bool> onMainThread{false};
    std::atomic<int> questions{0};
    TCrashReporter::Arm(log, OnMainThread([&] {
        onMainThread = QThread::currentThread() == qApp->thread();
        ++questions;
    }));
    std::atomic<bool> workerDone{false};
    std::thread worker([&] {
        try {
            throw std::runtime_error("worker");
        } catch (const std::runtime_error&) {
        }
        // The question was answered before the worker went on.
        EXPECT_EQ(questions, 1);
        workerDone = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(workerDone, 20000);
    worker.join();
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(Logged("\tworker"));
}

// A main thread that waits for the worker cannot ask; the worker must not wait for it forever.
TEST_F(CrashReportTest, AMainThreadWaitingForTheWorkerDoesNotDeadlock)
{
    std::atomic<int> questions{0};
    TCrashReporter::Arm(log, OnMainThread([&] { ++questions; }, std::chrono::milliseconds(100)));
    std::thread worker([] {
        try {
            throw std::runtime_error("while joined");
        } catch (const std::runtime_error&) {
        }
    });
    worker.join();
    EXPECT_EQ(questions, 0);
    QTRY_COMPARE(questions.load(), 1);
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
