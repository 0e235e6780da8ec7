/*
 * Keeps reduced room pictures keyed by room pointer and remakes them on a drawing thread. Find
 * serves a picture only while its scale, record and both tileset generations still match the room.
 * Otherwise Find queues the room once. StartSome hands queued rooms to the worker a batch at a
 * time, and Collect takes the finished batch on the owner's thread. BeginPaint advances a paint
 * counter that Find stamps on each picture it serves. TrimIfLarge uses that counter to drop
 * pictures the last paint did not use once the stored bytes pass the limit.
 */
#include "views/room_thumbnails.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <optional>

#include "level/tileset.h"

namespace rw {

namespace {

// Pictures kept beyond what was last shown are dropped past this size.
constexpr std::size_t MaxCachedBytes = std::size_t{256} << 20;
// Rooms a batch: enough to keep the drawing thread busy between two visits of the owner's
// thread, few enough that the first pictures show soon.
constexpr std::size_t BatchRooms = 48;

// A missing tileset counts as generation 0, so a room without one matches an entry made without
// one.
std::uint64_t GenerationOf(const TPWTileset* tileset) { return tileset ? tileset->Generation() : 0; }

}  // namespace

TRoomThumbnails::TRoomThumbnails(std::function<void()> finished) : finished_(std::move(finished)) {}

TRoomPictureWorker& TRoomThumbnails::Worker()
{
    if (!worker_)
        worker_ = std::make_unique<TRoomPictureWorker>(finished_);
    return *worker_;
}

bool TRoomThumbnails::Current(const TEntry& entry, const TPWRoom& room, int scale) const
{
    // Any edit to the room's record or a new tileset generation makes the entry stale, so Find
    // queues the room again.
    return entry.Scale == scale && entry.TilesetA == GenerationOf(room.TilesetRefA) &&
           entry.TilesetB == GenerationOf(room.TilesetRefB) && entry.Data == room.Data;
}

const QImage* TRoomThumbnails::Find(TPWRoom& room, int scale)
{
    const auto found = entries_.find(&room);
    if (found != entries_.end() && Current(found->second, room, scale)) {
        // Stamping the current paint count keeps this picture out of TrimIfLarge's reach until the
        // next BeginPaint.
        found->second.LastUse = use_;
        return &found->second.Image;
    }
    // emplace fails for a room already queued, so repeated asks add no second request and the
    // first scale stands. A room in the batch in flight is not queued; the next paint after
    // Collect asks again.
    if (!drawing_.contains(&room) && queued_.emplace(&room, scale).second)
        queue_.push_back({&room, scale});
    return nullptr;
}

void TRoomThumbnails::StartSome(int budgetMs)
{
    TRoomPictureWorker& worker = Worker();
    // A running batch is never added to; the queue waits for the next call.
    if (worker.Busy())
        return;
    QElapsedTimer timer;
    timer.start();
    // Stops at BatchRooms rooms in the worker, at the time budget, or when the queue is empty.
    while (!queue_.empty() && worker.Added() < BatchRooms && timer.elapsed() < budgetMs) {
        const TRequest request = queue_.front();
        queue_.pop_front();
        queued_.erase(request.Room);
        drawing_.insert(request.Room);
        worker.Add(*request.Room, request.Scale);
    }
    worker.Start();
}

bool TRoomThumbnails::Collect()
{
    std::optional<std::vector<TRoomPictureWorker::TPicture>> pictures;
    if (worker_)
        pictures = worker_->Take();
    if (!pictures)
        return false;
    // The whole batch has come back, so its rooms may be queued again.
    drawing_.clear();
    for (TRoomPictureWorker::TPicture& picture : *pictures)
        Keep(picture);
    TrimIfLarge();
    return true;
}

void TRoomThumbnails::MakeAll()
{
    while (Pending()) {
        // Each pass blocks on one batch. The loop ends when the queue is empty and the worker is
        // idle.
        StartSome(1000);
        Worker().Wait();
        Collect();
    }
}

void TRoomThumbnails::ClearQueue()
{
    queue_.clear();
    queued_.clear();
}

void TRoomThumbnails::Clear()
{
    ClearQueue();
    if (worker_)
        worker_->Forget();
    drawing_.clear();
    entries_.clear();
    bytes_ = 0;
}

void TRoomThumbnails::Keep(TRoomPictureWorker::TPicture& picture)
{
    // Scale divides both sides; scale 2 gives a quarter of the room's pixels. The worker's rows
    // are packed at width × 4 bytes and are copied line by line into the image's own lines.
    QImage image(RoomWidth / picture.Scale, RoomHeight / picture.Scale, QImage::Format_RGBA8888);
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), picture.Rgba.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    TEntry& entry = entries_[picture.Room];
    // A new entry holds a null image of 0 bytes, so only a replaced picture is subtracted.
    bytes_ -= static_cast<std::size_t>(entry.Image.sizeInBytes());
    entry.Image = std::move(image);
    bytes_ += static_cast<std::size_t>(entry.Image.sizeInBytes());
    entry.Scale = picture.Scale;
    entry.Data = picture.Data;
    entry.TilesetA = picture.TilesetA;
    entry.TilesetB = picture.TilesetB;
    entry.LastUse = use_;
    ++madeCount_;
}

// Keeps what the last paint showed, drops the rest once the pictures grow large.
void TRoomThumbnails::TrimIfLarge()
{
    if (bytes_ <= MaxCachedBytes)
        return;
    std::erase_if(entries_, [this](const auto& item) {
        // Pictures found in the current paint carry LastUse == use_ and stay. A paint that alone
        // shows more than the limit keeps all of it.
        const bool old = item.second.LastUse < use_;
        if (old)
            bytes_ -= static_cast<std::size_t>(item.second.Image.sizeInBytes());
        return old;
    });
}

}  // namespace rw
