#include "views/room_thumbnails.h"

#include <QElapsedTimer>
#include <algorithm>

#include "level/tileset.h"
#include "render/map_picture.h"

namespace rw {

namespace {

// Pictures kept beyond what was last shown are dropped past this size.
constexpr std::size_t MaxCachedBytes = std::size_t{256} << 20;

std::uint64_t GenerationOf(const TPWTileset* tileset) { return tileset ? tileset->Generation() : 0; }

}  // namespace

TRoomThumbnails::TRoomThumbnails() : picture_(std::make_unique<TRoomPicture>(objects_))
{
    picture_->SetShowNeighbors(false);
}

TRoomThumbnails::~TRoomThumbnails() = default;

bool TRoomThumbnails::Current(const TEntry& entry, const TPWRoom& room, int scale) const
{
    return entry.Scale == scale && entry.TilesetA == GenerationOf(room.TilesetRefA) &&
           entry.TilesetB == GenerationOf(room.TilesetRefB) && entry.Data == room.Data;
}

const QImage* TRoomThumbnails::Find(TPWRoom& room, int scale)
{
    const auto found = entries_.find(&room);
    if (found != entries_.end() && Current(found->second, room, scale)) {
        found->second.LastUse = use_;
        return &found->second.Image;
    }
    if (queued_.emplace(&room, scale).second)
        queue_.push_back({&room, scale});
    return nullptr;
}

bool TRoomThumbnails::MakeSome(int budgetMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!queue_.empty() && timer.elapsed() < budgetMs) {
        const TRequest request = queue_.front();
        queue_.pop_front();
        queued_.erase(request.Room);
        Make(*request.Room, request.Scale);
    }
    TrimIfLarge();
    return !queue_.empty();
}

void TRoomThumbnails::ClearQueue()
{
    queue_.clear();
    queued_.clear();
}

void TRoomThumbnails::Clear()
{
    ClearQueue();
    entries_.clear();
    bytes_ = 0;
    picture_->ForgetRoom();
}

void TRoomThumbnails::Make(TPWRoom& room, int scale)
{
    QImage image(RoomWidth / scale, RoomHeight / scale, QImage::Format_RGBA8888);
    ReducePicture(PaintRoomPassing(*picture_, room), scale, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
    TEntry& entry = entries_[&room];
    bytes_ -= static_cast<std::size_t>(entry.Image.sizeInBytes());
    entry.Image = std::move(image);
    bytes_ += static_cast<std::size_t>(entry.Image.sizeInBytes());
    entry.Scale = scale;
    entry.Data = room.Data;
    entry.TilesetA = GenerationOf(room.TilesetRefA);
    entry.TilesetB = GenerationOf(room.TilesetRefB);
    entry.LastUse = use_;
    ++madeCount_;
}

// Keeps what the last paint showed, drops the rest once the pictures grow large.
void TRoomThumbnails::TrimIfLarge()
{
    if (bytes_ <= MaxCachedBytes)
        return;
    std::erase_if(entries_, [this](const auto& item) {
        const bool old = item.second.LastUse < use_;
        if (old)
            bytes_ -= static_cast<std::size_t>(item.second.Image.sizeInBytes());
        return old;
    });
}

}  // namespace rw
