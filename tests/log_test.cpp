/*
 * Covers a TPWLog with no hand-over to another thread: how Add formats and filters lines, how
 * Flush hands pending lines to registered listeners, and when lines that a listener writes during
 * delivery go out. Each formatted line is the level, a tab, then one more tab per indent step.
 */
#include <gtest/gtest.h>

#include "support/log_fixtures.h"

namespace rw {
namespace {

TEST(LogTest, FormatsLevelIndentAndDropsLinesAboveTheThreshold)
{
    TPWLog log(1000);
    log.Add(1001, "dropped");
    log.Add(1000, "Initializing");
    log.Indent();
    log.Indent();
    // Two indents add two tabs after the level's own, three in all.
    log.Add(100, "deep");
    log.Unindent();
    log.Unindent();
    log.Unindent();  // never below 0
    EXPECT_EQ(log.IndentLevel(), 0);
    log.Add(500, "back");
    EXPECT_EQ(log.Pending(), (TStringList{"1000\tInitializing", "100\t\t\tdeep", "500\tback"}));
}

TEST(LogTest, LinesWrittenBeforeAnyListenerReachTheFirstOneInOrder)
{
    TCollector collector;
    TPWLog log(1000);
    log.Add(1000, "one");
    log.Flush();  // nobody listens yet: the lines stay
    log.Add(1000, "two");
    log.OnLog.Add<&TCollector::Deliver>(&collector);
    log.Flush();
    EXPECT_EQ(collector.lines, (TStringList{"1000\tone", "1000\ttwo"}));
    EXPECT_TRUE(log.Pending().empty());
}

// A listener that writes to the log while it is being delivered to.
struct TEchoingCollector : TCollector {
    // A member pointer, so a test can swap in AddNow and see which way the echo is written.
    void (TPWLog::*write)(int, std::string_view) = &TPWLog::Add;
    void Deliver(TPWLog& log)
    {
        TCollector::Deliver(log);
        // Echoes only while the collector holds exactly two lines, so the echo does not set off
        // another echo.
        if (lines.size() == 2)
            (log.*write)(1000, "echo");
    }
};

TEST(LogTest, LinesAddedByAListenerAreDeliveredNextTime)
{
    TEchoingCollector echoing;
    TCollector other;
    TPWLog log(1000);
    log.OnLog.Add<&TEchoingCollector::Deliver>(&echoing);
    log.OnLog.Add<&TCollector::Deliver>(&other);
    log.Add(1000, "first");
    log.Add(1000, "second");
    log.Flush();
    EXPECT_EQ(other.lines, (TStringList{"1000\tfirst", "1000\tsecond"}));
    // The echo written with Add during the first flush waits for this second one.
    log.Flush();
    EXPECT_EQ(echoing.lines, (TStringList{"1000\tfirst", "1000\tsecond", "1000\techo"}));
    EXPECT_EQ(other.lines, echoing.lines);
}

TEST(LogTest, LinesAListenerAddsNowFollowTheBatchInOneFlush)
{
    TEchoingCollector echoing;
    echoing.write = &TPWLog::AddNow;
    TCollector other;
    TPWLog log(1000);
    log.OnLog.Add<&TEchoingCollector::Deliver>(&echoing);
    log.OnLog.Add<&TCollector::Deliver>(&other);
    log.Add(1000, "first");
    log.Add(1000, "second");
    log.Flush();
    const TStringList expected{"1000\tfirst", "1000\tsecond", "1000\techo"};
    EXPECT_EQ(echoing.lines, expected);
    EXPECT_EQ(other.lines, expected);
    EXPECT_TRUE(log.Pending().empty());
}

}  // namespace
}  // namespace rw
