/*
 * Runs TWallSwimChecker::Check over a whole level as TBackgroundWork, publishing the room index it
 * has reached as the work's position.
 */
#include "analysis/wall_swim_run.h"

#include "level/level.h"

namespace rw {

namespace {

// The rooms to check, once the tilesets the thread reads are there.
int RoomsReadied(TPWLevel& level)
{
    TWallSwimChecker::PrepareTilesets(level);
    return static_cast<int>(level.Rooms().size());
}

}  // namespace

TWallSwimRun::TWallSwimRun(TPWLevel& level, TPWLog* log)
    : checker_(log), work_(RoomsReadied(level), [this, &level](std::stop_token stop, std::atomic<int>& position) {
          checker_.OnProgress = [&position](TWallSwimChecker&, int room, int, const std::string&) {
              position.store(room, std::memory_order_relaxed);
          };
          checker_.Check(level, stop);
          if (stop.stop_requested())
              return false;
          // OnProgress only reports room indexes below the total, so the position reaches it only
          // here, once every room is done.
          position.store(work_.Total(), std::memory_order_relaxed);
          return true;
      })
{
}

}  // namespace rw
