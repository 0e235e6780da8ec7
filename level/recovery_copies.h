#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "level/level_image.h"

namespace rw {

class TPWLog;

// Copies of unsaved work, so that it survives a crash: one folder per level under `root`,
// named after the level's folder and a hash of its path. A thread of its own writes and removes
// them in the order asked, so that the editor never waits for a disk; a copy not yet begun is
// replaced by a newer one of the same level. Nothing is ever written into a level's folder.
class TRecoveryCopies {
public:
    TRecoveryCopies(std::string root, TPWLog* log);
    // Finishes what was asked, then stops.
    ~TRecoveryCopies();
    TRecoveryCopies(const TRecoveryCopies&) = delete;
    TRecoveryCopies& operator=(const TRecoveryCopies&) = delete;

    void Write(TLevelImage image, const std::string& levelFolder);
    // The image of the last copy written, to be filled again for the next one; empty at first.
    TLevelImage SpareImage();
    // Makes the spare image's map hold `mapBytes` in memory already touched, on the copies' own
    // thread, unless it does: the first copy of a run then does not wait for fresh pages.
    void PrepareSpare(std::size_t mapBytes);
    void Remove(const std::string& levelFolder);
    // Returns once everything asked before is done.
    void Finish();

    // The folder of the level's copy, when there is one newer than the level's own files.
    std::optional<std::string> NewerCopy(const std::string& levelFolder, const std::string& mapName);
    std::string CopyFolder(const std::string& levelFolder) const;

private:
    struct TJob {
        std::string LevelFolder;
        std::optional<TLevelImage> Image;  // none: remove the copy
        std::size_t SpareBytes = 0;        // not 0: only prepare the spare image
    };

    void Execute();
    void Run(const TJob& job) const;
    void FillSpare(std::size_t mapBytes);

    const std::string root_;
    TPWLog* const log_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<TJob> jobs_;
    TLevelImage spare_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything it uses is in place
};

}  // namespace rw
