#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "level/level.h"
#include "render/map_picture.h"
#include "render/room_picture.h"

namespace rw {

// Rooms go to the drawing threads in map order, each into the buffer of its band. A room is
// taken only while its band has a buffer of its own, at most `slots` bands ahead of the band
// the calling thread hands on next; that band is handed on once all of its rooms are drawn.
class TLevelMapPicture::TBandPipeline {
public:
    TBandPipeline(const TLevelMapPicture& map, std::size_t slots)
        : map_(map), stride_(static_cast<std::size_t>(map.width_) * 4), bandRows_(RoomHeight / map.scale_),
          buffers_(slots, std::vector<std::uint8_t>(stride_ * static_cast<std::size_t>(bandRows_))), drawn_(slots)
    {
    }

    void Run(std::vector<TRoomPicture>& pictures, const std::function<void(const std::uint8_t*, int)>& band)
    {
        {
            std::vector<std::jthread> threads;
            for (TRoomPicture& picture : pictures)
                threads.emplace_back([this, &picture] { Draw(picture); });
            HandOn(band);
        }
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::uint64_t BandOf(std::size_t room) const
    {
        return static_cast<std::uint64_t>(std::int64_t{map_.rooms_[room]->Y()} - map_.bounds_.MinY);
    }
    std::vector<std::uint8_t>& BufferOf(std::uint64_t band) { return buffers_[band % buffers_.size()]; }

    void Fail(std::unique_lock<std::mutex>& lock)
    {
        if (!lock)
            lock.lock();
        if (!error_)
            error_ = std::current_exception();
        roomsFree_.notify_all();
        bandDrawn_.notify_all();
    }

    void Draw(TRoomPicture& picture)
    {
        const std::size_t count = map_.rooms_.size();
        const int blockWidth = RoomWidth / map_.scale_;
        std::unique_lock lock(mutex_);
        for (;;) {
            roomsFree_.wait(lock, [&] {
                return error_ || next_ == count || BandOf(next_) < handedOn_ + buffers_.size();
            });
            if (error_ || next_ == count)
                return;
            const std::size_t index = next_++;
            const std::uint64_t band = BandOf(index);
            lock.unlock();
            try {
                TPWRoom& room = *map_.rooms_[index];
                const auto left = static_cast<std::size_t>(std::int64_t{room.X()} - map_.bounds_.MinX) * blockWidth;
                ReducePicture(PaintRoomPassing(picture, room), map_.scale_, BufferOf(band).data() + left * 4, stride_);
            } catch (...) {
                Fail(lock);
                return;
            }
            lock.lock();
            ++drawn_[band % drawn_.size()];
            bandDrawn_.notify_one();
        }
    }

    void HandOn(const std::function<void(const std::uint8_t*, int)>& band)
    {
        const std::size_t count = map_.rooms_.size();
        const auto bands = static_cast<std::uint64_t>(map_.bounds_.Rows());
        std::size_t first = 0;
        for (std::uint64_t current = 0; current < bands; ++current) {
            std::size_t end = first;
            while (end < count && BandOf(end) == current)
                ++end;
            const std::size_t slot = current % buffers_.size();
            std::unique_lock lock(mutex_);
            bandDrawn_.wait(lock, [&] { return error_ || drawn_[slot] == end - first; });
            if (error_)
                return;
            lock.unlock();
            try {
                band(buffers_[slot].data(), bandRows_);
            } catch (...) {
                Fail(lock);
                return;
            }
            std::ranges::fill(buffers_[slot], 0);
            lock.lock();
            drawn_[slot] = 0;
            ++handedOn_;
            roomsFree_.notify_all();
            first = end;
        }
    }

    const TLevelMapPicture& map_;
    const std::size_t stride_;
    const int bandRows_;
    std::vector<std::vector<std::uint8_t>> buffers_;
    std::mutex mutex_;
    std::condition_variable roomsFree_;
    std::condition_variable bandDrawn_;
    std::size_t next_ = 0;           // the next room to draw
    std::uint64_t handedOn_ = 0;     // bands handed on so far
    std::vector<std::size_t> drawn_; // rooms drawn of the band in each buffer
    std::exception_ptr error_;
};

void TLevelMapPicture::Render(TRoomPicture& picture, int jobs,
                              const std::function<void(const std::uint8_t*, int)>& band) const
{
    // Reading pictures is the one change drawing makes to what the threads share.
    for (TPWRoom* room : rooms_)
        picture.LoadAssets(*room);
    const auto threads = static_cast<std::size_t>(std::max(jobs, 1));
    std::vector<TRoomPicture> pictures(threads, picture);
    // The map's layers stay as they are: what is hidden need not be drawn.
    for (TRoomPicture& own : pictures) {
        own.SetDrawsHiddenLayers(false);
        own.SetReadsAssets(false);
    }
    TBandPipeline(*this, threads + 1).Run(pictures, band);
}

}  // namespace rw
