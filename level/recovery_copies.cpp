/*
 * Keeps crash-recovery copies on one worker thread fed by a queue. Write, Remove and PrepareSpare
 * push jobs under lock_ and notify changed_; Execute pops them one at a time and sets busy_ while
 * it works outside the lock, and Finish waits for an empty queue with busy_ clear. Each written
 * image then becomes spare_, which SpareImage hands back so the editor refills it rather than
 * allocating afresh.
 */
#include "level/recovery_copies.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "app/files.h"
#include "app/log.h"

namespace rw {

namespace {

// FNV-1a: stable across runs and builds, unlike std::hash.
std::uint64_t PathHash(const std::string& path)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : path) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The modification time in nanoseconds, or none for a missing file.
std::optional<std::int64_t> ModifiedTime(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

}  // namespace

TRecoveryCopies::TRecoveryCopies(std::string root, TPWLog* log)
    : root_(WithTrailingSlash(std::move(root))), log_(log), thread_([this] { Execute(); })
{
}

TRecoveryCopies::~TRecoveryCopies()
{
    {
        std::lock_guard guard(lock_);
        // Set under the lock so that Execute, checking its wait predicate, cannot miss it; join
        // then lasts until the queue drains, since Execute returns only on an empty queue.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::string TRecoveryCopies::CopyFolder(const std::string& levelFolder) const
{
    const std::string folder = WithTrailingSlash(levelFolder);
    // Dropping the trailing slash makes filename() give the last folder name, so ".../Cave/"
    // yields "Cave"; the 16 hex digits of the hash keep two folders of one name apart.
    std::string name = std::filesystem::path(folder.substr(0, folder.size() - 1)).filename().string();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return c < 32 || c == '/'; }, '_');
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(folder)));
    return root_ + name + "-" + hash + "/";
}

void TRecoveryCopies::Write(TLevelImage image, const std::string& levelFolder)
{
    {
        std::lock_guard guard(lock_);
        // A copy that has not begun is replaced where it waits, keeping its place in the order.
        const auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const TJob& job) {
            return job.LevelFolder == levelFolder && job.Image;
        });
        // Merging only when no later job for the folder follows keeps the order: with a write of A
        // and then a Remove of A queued, a new write goes after the Remove rather than into the
        // earlier write, which would leave the copy deleted. The job being run is already popped,
        // so it is never replaced.
        if (waiting != jobs_.end() && std::none_of(waiting + 1, jobs_.end(), [&](const TJob& job) { return job.LevelFolder == levelFolder; }))
            waiting->Image = std::move(image);
        else
            jobs_.push_back({levelFolder, std::move(image)});
    }
    changed_.notify_all();
}

TLevelImage TRecoveryCopies::SpareImage()
{
    std::lock_guard guard(lock_);
    return std::exchange(spare_, {});
}

void TRecoveryCopies::PrepareSpare(std::size_t mapBytes)
{
    {
        std::lock_guard guard(lock_);
        jobs_.push_back({{}, std::nullopt, mapBytes});
    }
    changed_.notify_all();
}

void TRecoveryCopies::FillSpare(std::size_t mapBytes)
{
    TLevelImage spare;
    {
        std::lock_guard guard(lock_);
        if (spare_.MapRecords.capacity() >= mapBytes)
            return;
        // Taken out and filled outside the lock, so that SpareImage callers do not wait for the
        // page faults.
        spare = std::exchange(spare_, {});
    }
    // Writing every byte once faults the pages in here rather than on the editor's thread; the
    // bytes stay, so that filling the image writes them only once more.
    spare.MapRecords.resize(mapBytes);
    std::lock_guard guard(lock_);
    // Put back only when larger than whatever spare_ holds now; otherwise the filled image is
    // dropped.
    if (spare_.MapRecords.capacity() < spare.MapRecords.capacity())
        spare_ = std::move(spare);
}

void TRecoveryCopies::Remove(const std::string& levelFolder)
{
    {
        std::lock_guard guard(lock_);
        jobs_.push_back({levelFolder, std::nullopt});
    }
    changed_.notify_all();
}

void TRecoveryCopies::Finish()
{
    std::unique_lock guard(lock_);
    // busy_ covers the job Execute has popped, which is no longer in jobs_.
    changed_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

std::optional<std::string> TRecoveryCopies::NewerCopy(const std::string& levelFolder, const std::string& mapName)
{
    // A write still queued must be on disk before its time is compared.
    Finish();
    const std::string copy = CopyFolder(levelFolder);
    const auto copied = ModifiedTime(ResolveInFolder(copy, mapName));
    if (!copied)
        return std::nullopt;
    for (const char* name : {mapName.c_str(), "World.ini", "DefaultSavegame.ini"}) {
        const auto saved = ModifiedTime(ResolveInFolder(WithTrailingSlash(levelFolder), name));
        // A missing level file is ignored; an equal time favours the level's own files.
        if (saved && *saved >= *copied)
            return std::nullopt;
    }
    return copy;
}

void TRecoveryCopies::Execute()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock guard(lock_);
            changed_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
            // The queue is empty here only once stopping_ is set.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        if (job.SpareBytes > 0)
            FillSpare(job.SpareBytes);
        else
            Run(job);
        {
            std::lock_guard guard(lock_);
            busy_ = false;
            if (job.Image)
                spare_ = std::move(*job.Image);
        }
        changed_.notify_all();
    }
}

void TRecoveryCopies::Run(const TJob& job) const
{
    const std::string copy = CopyFolder(job.LevelFolder);
    std::error_code error;
    if (!job.Image) {
        std::filesystem::remove_all(copy, error);
        return;
    }
    try {
        std::filesystem::create_directories(copy, error);
        WriteLevelImage(*job.Image, copy);
        WriteTextLines(copy + "Level.txt", {job.LevelFolder}).Commit();
    } catch (const std::exception& failure) {
        // The editor goes on; only the copy is missing, which the log says.
        if (log_)
            log_->Add(LogError, std::string("Cannot write the recovery copy: ") + failure.what());
    }
}

}  // namespace rw
