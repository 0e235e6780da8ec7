/*
 * Draws reduced room pictures on a thread of its own, one batch at a time. Add copies each room
 * into a private level with its gradient and a share of its tilesets; Start hands the added jobs
 * over by setting drawing_ under the mutex. The thread paints each job unlocked, then clears
 * drawing_ and sets done_ so Take can hand the pictures over.
 */
#include "render/room_picture_worker.h"

#include "level/level.h"
#include "render/map_picture.h"
#include "render/room_picture.h"

namespace rw {

namespace {

std::uint64_t GenerationOf(const TPWTileset* tileset) { return tileset ? tileset->Generation() : 0; }

}  // namespace

// thread_ is declared last, so the thread starts only after every other member, the mutex and
// objects_ included, is constructed.
TRoomPictureWorker::TRoomPictureWorker(std::function<void()> finished)
    : finished_(std::move(finished)), thread_([this](std::stop_token stop) { Draw(stop); })
{
}

TRoomPictureWorker::~TRoomPictureWorker()
{
    thread_.request_stop();
    thread_.join();
}

bool TRoomPictureWorker::Busy() const
{
    const std::lock_guard lock(mutex_);
    // done_ stays set until Take, so a finished batch that has not been taken still counts as
    // busy.
    return drawing_ || done_;
}

void TRoomPictureWorker::Add(TPWRoom& room, int scale)
{
    if (Busy())
        return;
    TPWLevel& level = room.Level;
    // A fresh copy level on first use, for another level or another game folder; the records of
    // what was copied start over with it.
    if (&level != source_ || !copies_ || copies_->GameFolder() != level.GameFolder()) {
        copies_ = std::make_unique<TPWLevel>(nullptr, level.GameFolder());
        source_ = &level;
        copiedTileset_.fill(0);
        copiedGradient_.reset();
    }
    assets_.ReadTilesets(room);
    assets_.Gradient(level, room.Param(Background));
    CopyAssetsOf(room);
    auto copy = std::make_unique<TPWRoom>(*copies_, room.X(), room.Y(), room.Data);
    copy->TilesetRefA = room.TilesetRefA ? copies_->Tilesets[room.TilesetRefA->Number].get() : nullptr;
    copy->TilesetRefB = room.TilesetRefB ? copies_->Tilesets[room.TilesetRefB->Number].get() : nullptr;
    added_.push_back({std::move(copy), {&room, scale, room.Data, GenerationOf(room.TilesetRefA),
                                        GenerationOf(room.TilesetRefB), {}}});
}

// A tileset is shared again whenever its holder read it again; a gradient is copied once it is there.
void TRoomPictureWorker::CopyAssetsOf(const TPWRoom& room)
{
    for (const TPWTileset* tileset : {room.TilesetRefA, room.TilesetRefB}) {
        // Shared only when its generation differs from the one last shared for that number.
        if (tileset && copiedTileset_[tileset->Number] != tileset->Generation()) {
            copies_->Tilesets[tileset->Number]->SharePictureOf(*tileset);
            copiedTileset_[tileset->Number] = tileset->Generation();
        }
    }
    const std::uint8_t gradient = room.Param(Background);
    const TPngImage& source = room.Level.Gradients[gradient];
    // Copied the first time, and again while the copy is empty but the source has been loaded
    // since.
    if (!copiedGradient_[gradient] || (copies_->Gradients[gradient].Empty() && !source.Empty())) {
        copies_->Gradients[gradient] = source;
        copiedGradient_.set(gradient);
    }
}

void TRoomPictureWorker::Start()
{
    if (added_.empty() || Busy())
        return;
    const std::lock_guard lock(mutex_);
    batch_ = std::move(added_);
    added_.clear();
    drawing_ = true;
    changed_.notify_all();
}

void TRoomPictureWorker::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !drawing_; });
}

std::optional<std::vector<TRoomPictureWorker::TPicture>> TRoomPictureWorker::Take()
{
    std::vector<TJob> jobs;
    {
        const std::lock_guard lock(mutex_);
        if (!done_)
            return std::nullopt;
        done_ = false;
        jobs = std::move(batch_);
        batch_.clear();
    }
    std::vector<TPicture> pictures;
    for (TJob& job : jobs)
        if (!job.Picture.Rgba.empty())
            pictures.push_back(std::move(job.Picture));
    return pictures;
}

void TRoomPictureWorker::Forget()
{
    {
        std::unique_lock lock(mutex_);
        // cancel_ makes Draw leave its job loop before the next room; it is cleared only once
        // drawing_ is false, so that batch ends without done_ and is dropped.
        cancel_ = true;
        changed_.wait(lock, [this] { return !drawing_; });
        cancel_ = false;
        done_ = false;
        batch_.clear();
    }
    added_.clear();
    assets_.Forget();
    copies_.reset();
    source_ = nullptr;
}

// A room that fails to draw is left without a picture; its owner asks again on a later paint.
void TRoomPictureWorker::Draw(std::stop_token stop)
{
    // Made here, so that its memory is not faulted in on the caller's thread.
    TRoomPicture painter(objects_);
    painter.SetShowNeighbors(false);
    painter.SetDrawsHiddenLayers(false);
    painter.SetReadsAssets(false);
    std::unique_lock lock(mutex_);
    // The wait returns false only on a stop request, which ends the thread; otherwise Start has
    // set drawing_.
    while (changed_.wait(lock, stop, [this] { return drawing_; })) {
        for (TJob& job : batch_) {
            if (cancel_ || stop.stop_requested())
                break;
            // Painting runs unlocked so Busy, Wait and Forget are not held up; the job is not
            // touched elsewhere while drawing_ is set.
            lock.unlock();
            try {
                const TRaster painted = PaintRoomPassing(painter, *job.Copy);
                const int scale = job.Picture.Scale;
                // Four bytes per pixel: with RoomWidth 600 and scale 4, a row is 150 × 4 = 600
                // bytes.
                const auto stride = static_cast<std::size_t>(RoomWidth / scale) * 4;
                job.Picture.Rgba.resize(stride * static_cast<std::size_t>(RoomHeight / scale));
                ReducePicture(painted, scale, job.Picture.Rgba.data(), stride);
            } catch (const std::exception&) {
                job.Picture.Rgba.clear();
            }
            lock.lock();
        }
        const bool cancelled = cancel_;
        drawing_ = false;
        done_ = !cancelled;
        changed_.notify_all();
        if (!cancelled) {
            // The callback runs unlocked and only for a batch that was not cancelled, so it may
            // call Take or Busy.
            lock.unlock();
            finished_();
            lock.lock();
        }
    }
}

}  // namespace rw
