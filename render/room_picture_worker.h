#pragma once

#include <array>
#include <bitset>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "level/object_collection.h"
#include "level/room.h"
#include "render/room_assets.h"

namespace rw {

// Reduced pictures of single rooms (their gradient and eight layers), drawn on a thread of its
// own. Each room is copied, with the gradient it shows and a share of its tilesets' pictures, on
// the caller's thread when it is added, so the caller's level may change, load tilesets or go away while the
// thread draws; object pictures and the drawing's buffers belong to the thread alone. One batch
// at a time: rooms are added while the worker is idle, then started; `finished` is called on
// the drawing thread when the batch is done, and Take hands its pictures over.
class TRoomPictureWorker {
public:
    struct TPicture {
        const TPWRoom* Room = nullptr;  // the room it was added for, as a key: it may be gone
        int Scale = 0;
        TRoomData Data{};               // the record it shows
        std::uint64_t TilesetA = 0;     // the generations of the room's tilesets it shows
        std::uint64_t TilesetB = 0;
        std::vector<std::uint8_t> Rgba;  // RoomWidth / Scale × RoomHeight / Scale opaque pixels
    };

    explicit TRoomPictureWorker(std::function<void()> finished);
    ~TRoomPictureWorker();
    TRoomPictureWorker(const TRoomPictureWorker&) = delete;
    TRoomPictureWorker& operator=(const TRoomPictureWorker&) = delete;

    // A batch is being drawn or waits to be taken.
    bool Busy() const;
    // Reads the tilesets and gradient `room` needs into its level when they are not there, and
    // takes them and a copy of the room for the next batch. Only while not Busy; `scale` is a map scale.
    void Add(TPWRoom& room, int scale);
    std::size_t Added() const { return added_.size(); }
    // Starts drawing the added rooms; nothing when none are added.
    void Start();
    // Waits until the batch is done.
    void Wait();
    // The batch's pictures once it is done (a room that failed to draw has none), else none at
    // all; the worker is idle afterwards.
    std::optional<std::vector<TPicture>> Take();
    // Stops the batch after the room being drawn and drops everything copied, as when the
    // level goes away.
    void Forget();

private:
    struct TJob {
        std::unique_ptr<TPWRoom> Copy;
        TPicture Picture;
    };

    void CopyAssetsOf(const TPWRoom& room);
    void Draw(std::stop_token stop);

    std::function<void()> finished_;
    TRoomAssetReader assets_;  // reads into the caller's level, on the caller's thread
    TPWObjectCollection objects_;  // the drawing thread's
    // The copies' level: the tilesets and gradients the added rooms show, taken from theirs.
    std::unique_ptr<TPWLevel> copies_;
    const TPWLevel* source_ = nullptr;
    std::array<std::uint64_t, 256> copiedTileset_{};  // source generations
    std::bitset<256> copiedGradient_;
    std::vector<TJob> added_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<TJob> batch_;
    bool drawing_ = false;
    bool done_ = false;
    bool cancel_ = false;
    std::jthread thread_;
};

}  // namespace rw
