#pragma once

#include <QImage>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "level/room.h"
#include "render/room_picture_worker.h"

namespace rw {

// Reduced pictures of rooms for the rendered map, made on demand and kept per room. A picture
// stays as long as the room's record and tilesets are those it was made from and the scale is
// the same, so only changed rooms are drawn again. The rooms asked for are drawn on a thread
// of their own, a batch at a time: the owner's thread only reads what they need and takes the
// finished pictures, so the window never waits for a screen of rooms.
class TRoomThumbnails {
public:
    // `finished` is called on the drawing thread when a batch is done: the owner then calls
    // Collect on its own thread.
    explicit TRoomThumbnails(std::function<void()> finished);

    // Starts a paint: pictures that the paint does not ask for may be dropped later.
    void BeginPaint() { ++use_; }
    // The room's picture at the scale when one is current, else none; a room without one is
    // queued to be made.
    const QImage* Find(TPWRoom& room, int scale);
    // Hands queued rooms to the drawing thread unless it is busy, reading their assets for about
    // `budgetMs` milliseconds at most.
    void StartSome(int budgetMs);
    // Takes the pictures of a finished batch; false when none is finished.
    bool Collect();
    // Makes every queued picture before returning.
    void MakeAll();
    // Rooms wait to be drawn or are being drawn.
    bool Pending() const { return !queue_.empty() || (worker_ && worker_->Busy()); }
    // Forgets the queue, as when rooms may have gone: the owner's next paint queues again.
    void ClearQueue();
    // Forgets every picture, as when another level is shown.
    void Clear();
    // How many pictures were made so far.
    std::uint64_t MadeCount() const { return madeCount_; }

private:
    struct TEntry {
        QImage Image;
        int Scale = 0;
        TRoomData Data{};
        std::uint64_t TilesetA = 0;
        std::uint64_t TilesetB = 0;
        std::uint64_t LastUse = 0;
    };
    struct TRequest {
        TPWRoom* Room;
        int Scale;
    };

    bool Current(const TEntry& entry, const TPWRoom& room, int scale) const;
    // Made when first needed: a map that never shows pictures keeps no thread and no buffers.
    TRoomPictureWorker& Worker();
    void Keep(TRoomPictureWorker::TPicture& picture);
    void TrimIfLarge();

    std::unordered_map<const TPWRoom*, TEntry> entries_;
    std::deque<TRequest> queue_;
    std::unordered_map<const TPWRoom*, int> queued_;
    std::unordered_set<const TPWRoom*> drawing_;  // in the batch out; a paint meanwhile asks again
    std::uint64_t use_ = 0;
    std::uint64_t madeCount_ = 0;
    std::size_t bytes_ = 0;
    std::function<void()> finished_;
    std::unique_ptr<TRoomPictureWorker> worker_;  // last: its thread stops before the rest goes
};

}  // namespace rw
