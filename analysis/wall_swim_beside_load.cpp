/*
 * Hooks a wall-swim check onto a level's load. The RoomsRead stage starts a thread that reads
 * tilesets and builds edges, then waits until any later stage sets resolved_ before comparing
 * every room. The level's OnDestroy and the destructor both stop and join that thread.
 */
#include "analysis/wall_swim_beside_load.h"

#include "analysis/room_edges.h"
#include "level/level.h"

namespace rw {

TWallSwimBesideLoad::TWallSwimBesideLoad(TPWLevel& level, TThen then) : level_(&level), then_(std::move(then))
{
    level.OnLoadStage = [this](TPWLevel& loading, TLoadStage stage) { Reached(loading, stage); };
    level.OnDestroy.Add<&TWallSwimBesideLoad::LevelDestroyed>(this);
}

TWallSwimBesideLoad::~TWallSwimBesideLoad()
{
    if (!level_)
        return;
    // Unhooked before the thread is stopped, so no stage can reach Reached and start another
    // thread during teardown.
    level_->OnDestroy.Remove<&TWallSwimBesideLoad::LevelDestroyed>(this);
    level_->OnLoadStage = nullptr;
    thread_ = {};  // stops the thread and waits for it
}

void TWallSwimBesideLoad::LevelDestroyed(TPWLevel&)
{
    thread_ = {};
    level_ = nullptr;
}

void TWallSwimBesideLoad::Reached(TPWLevel& level, TLoadStage stage)
{
    if (stage == TLoadStage::RoomsRead) {
        thread_ = std::jthread([this, &level](std::stop_token stop) { Run(stop, level); });
        return;
    }
    {
        std::lock_guard guard(lock_);
        resolved_ = true;
    }
    neighborsResolved_.notify_one();
}

void TWallSwimBesideLoad::Run(std::stop_token stop, TPWLevel& level)
{
    try {
        level.LoadTilesets();
        const TRoomEdges edges(level);
        {
            std::unique_lock guard(lock_);
            // Returns false when stop is requested first; the check then ends with no findings and
            // `then` is not called.
            if (!neighborsResolved_.wait(guard, stop, [this] { return resolved_; }))
                return;
        }
        checker_.CheckRooms(level, edges, 0, level.Rooms().size(), stop);
        if (then_ && !stop.stop_requested())
            then_(checker_);
    } catch (...) {
        failure_ = std::current_exception();
    }
}

const TWallSwimChecker& TWallSwimBesideLoad::Wait()
{
    if (thread_.joinable())
        thread_.join();
    if (failure_)
        std::rethrow_exception(failure_);
    return checker_;
}

}  // namespace rw
