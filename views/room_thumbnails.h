#pragma once

#include <QImage>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "level/object_collection.h"
#include "level/room.h"
#include "render/room_picture.h"

namespace rw {

// Reduced pictures of rooms for the rendered map, made on demand and kept per room. A picture
// stays as long as the room's record and tilesets are those it was made from and the scale is
// the same, so only changed rooms are drawn again. Making them is left to the owner's idle time,
// a few rooms at a time, so that the window never waits for a whole screen of rooms.
class TRoomThumbnails {
public:
    TRoomThumbnails();
    ~TRoomThumbnails();

    // Starts a paint: pictures that the paint does not ask for may be dropped later.
    void BeginPaint() { ++use_; }
    // The room's picture at the scale when one is current, else none; a room without one is
    // queued to be made.
    const QImage* Find(TPWRoom& room, int scale);
    // Makes queued pictures for about `budgetMs` milliseconds; false when the queue is empty.
    bool MakeSome(int budgetMs);
    bool Pending() const { return !queue_.empty(); }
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
    void Make(TPWRoom& room, int scale);
    void TrimIfLarge();

    TPWObjectCollection objects_;
    std::unique_ptr<TRoomPicture> picture_;
    std::unordered_map<const TPWRoom*, TEntry> entries_;
    std::deque<TRequest> queue_;
    std::unordered_map<const TPWRoom*, int> queued_;
    std::uint64_t use_ = 0;
    std::uint64_t madeCount_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace rw
