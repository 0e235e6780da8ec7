#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "analysis/wall_swim_checker.h"

namespace rw {

enum class TLoadStage;

// A wall-swim check that runs beside the load of its level, on a thread of its own: once the
// rooms are read it reads their tilesets and edges while the load reads the level's other
// files, and once the rooms know their neighbours it compares the edges while the load makes
// the shift list. So a level's check costs little more than its load where a second processor
// is free. Made before a load without graphics of a level without a log (the thread's lines
// would come between the load's); it hooks into that load and stops when the level goes.
class TWallSwimBesideLoad {
public:
    using TThen = std::function<void(const TWallSwimChecker& checker)>;

    // `then` gets the findings on the check's thread, say to be put in the form they are
    // wanted in while the load is still at work.
    explicit TWallSwimBesideLoad(TPWLevel& level, TThen then = {});
    ~TWallSwimBesideLoad();
    TWallSwimBesideLoad(const TWallSwimBesideLoad&) = delete;
    TWallSwimBesideLoad& operator=(const TWallSwimBesideLoad&) = delete;

    // Once the load has returned: waits for the check and `then`, and gives the findings, the
    // same as TWallSwimChecker::Check on the loaded level. A failure to read a tileset, or of
    // `then`, is raised here.
    const TWallSwimChecker& Wait();

private:
    void Reached(TPWLevel& level, TLoadStage stage);
    void Run(std::stop_token stop, TPWLevel& level);
    void LevelDestroyed(TPWLevel& level);

    TPWLevel* level_;  // until it goes
    TWallSwimChecker checker_{nullptr};
    const TThen then_;
    std::mutex lock_;
    std::condition_variable_any neighborsResolved_;
    bool resolved_ = false;  // under lock_
    std::exception_ptr failure_;
    std::jthread thread_;
};

}  // namespace rw
