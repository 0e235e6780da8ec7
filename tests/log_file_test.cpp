/*
 * Checks the per-run log file and where it lives. A TLogFile gets each line as soon as the log
 * adds it, and opening a new one keeps earlier runs under numbered names, newest as .1. The state
 * folder is chosen from environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/files.h"
#include "app/log.h"
#include "app/log_file.h"
#include "support/fixtures.h"

namespace rw {
namespace {

TEST(LogFile, LinesReachTheFileAtOnceAndEarlierRunsAreKept)
{
    test::TTempFolder state;
    const std::string folder = state / "Roomwright/";
    // More runs than are kept, so the oldest is pushed out, which the missing .5 file checks.
    for (int run = 0; run < TLogFile::KeptRuns + 2; ++run) {
        TLogFile file(folder);
        TPWLog log(LogInfo);
        log.WriteTo(&file);
        log.Add(LogInfo, "run " + std::to_string(run));
        log.Indent();
        log.Add(LogCrash, "indented");
        // Above the LogInfo threshold, so it never reaches the file.
        log.Add(LogInfo + 1, "dropped");
        // Nothing delivered yet: the file has the lines all the same.
        EXPECT_EQ(test::ReadFile(file.Path()), "1000\trun " + std::to_string(run) + "\n1\t\tindented\n");
        log.WriteTo(nullptr);
    }
    EXPECT_EQ(test::ReadFile(folder + "roomwright.1.log").substr(0, 10), "1000\trun 4");
    EXPECT_EQ(test::ReadFile(folder + "roomwright.4.log").substr(0, 10), "1000\trun 1");
    EXPECT_FALSE(FileExists(folder + "roomwright.5.log"));
}

TEST(LogFile, StateFolderFollowsXdgThenHome)
{
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedState = oldState ? oldState : "";
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_STATE_HOME", "/state", 1);
    ::setenv("HOME", "/home/author", 1);
    EXPECT_EQ(StateFolder(), "/state/Roomwright/");
    ::setenv("XDG_STATE_HOME", "relative", 1);
    // A relative XDG_STATE_HOME is ignored just like an unset one.
    EXPECT_EQ(StateFolder(), "/home/author/.local/state/Roomwright/");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(StateFolder(), "/home/author/.local/state/Roomwright/");
    // Restores both variables, unsetting those that were absent, so later tests see the old
    // environment.
    oldState ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace rw
