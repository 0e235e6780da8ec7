#pragma once

#include "analysis/wall_swim_checker.h"
#include "app/background_work.h"

namespace rw {

// A wall-swim check on a thread of its own, so that the thread that started it stays free to
// show its progress. The level's tilesets are readied before the thread starts; the level must
// not change until the run has ended (Wait, or destruction, which cancels and waits).
class TWallSwimRun {
public:
    TWallSwimRun(TPWLevel& level, TPWLog* log);

    // The room the check is at and the number of rooms; any thread may ask.
    int Position() const { return work_.Position(); }
    int Total() const { return work_.Total(); }
    // Whether the check has ended, done, cancelled or failed; Wait then returns at once.
    bool Ended() const { return work_.Ended(); }
    // Ends the check at the next room.
    void Cancel() { work_.Cancel(); }
    // Waits for the end; true when the check went through every room, and Checker() holds its
    // findings. A failure of the check is raised here.
    bool Wait() { return work_.Wait(); }
    const TWallSwimChecker& Checker() const { return checker_; }

private:
    TWallSwimChecker checker_;
    TBackgroundWork work_;  // last: its thread starts once the checker is made
};

}  // namespace rw
