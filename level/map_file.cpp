#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"
#include "level/map_stream.h"

namespace rw {

namespace {

constexpr unsigned GzBufferSize = 1u << 17;
constexpr std::uint8_t SizeField[4] = {0xBE, 0x0B, 0x00, 0x00};

std::string GzErrorText(gzFile file)
{
    int code = Z_OK;
    const char* message = gzerror(file, &code);
    if (code == Z_ERRNO)
        return std::strerror(errno);
    return message && *message ? message : "unknown compression error";
}

// No real header comes near this; a longer one is a broken or hostile map, not a room.
constexpr int MaxHeaderLength = 256;

std::int32_t Signed(std::uint32_t value, bool negative)
{
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// A room header "x<X>y<Y>" and its zero byte; none when the data ends first. A header without
// "y" keeps the X of the one before, which `lastX` carries from header to header.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadHeader(TMapStream& stream, std::int32_t& lastX)
{
    std::uint32_t value = 0;  // unsigned so that long numbers wrap instead of overflowing
    bool negative = false;
    for (int counter = 0;; ++counter) {
        const int c = stream.GetByte();
        if (c < 0)
            return std::nullopt;
        if (c == 0)
            return std::pair{lastX, Signed(value, negative)};
        if (counter == MaxHeaderLength)
            throw TMapReadError("a room header is longer than " + std::to_string(MaxHeaderLength) + " bytes");
        if (c == '-') {
            negative = true;
            value = 0;
        } else if (c >= '0' && c <= '9') {
            value = value * 10u + static_cast<std::uint32_t>(c - '0');
        } else if (c == 'x') {
            if (counter != 0)
                throw TMapReadError("Invalid header, x coord at an unexpected place (\"" + std::to_string(counter) + "\")");
        } else if (c == 'y') {
            lastX = Signed(value, negative);
            value = 0;
            negative = false;
        }
    }
}

// One room as the map file stores it: its header, the size field and its data.
void AppendRoomRecord(std::string& out, const TPWRoom& room)
{
    out += 'x';
    out += std::to_string(room.X());
    out += 'y';
    out += std::to_string(room.Y());
    out += '\0';
    out.append(reinterpret_cast<const char*>(SizeField), sizeof SizeField);
    out.append(reinterpret_cast<const char*>(room.Data.data()), RoomDataSize);
}

}  // namespace

std::size_t TPWLevel::MapRecordsCapacity() const { return rooms_.size() * (RoomDataSize + sizeof SizeField + 24); }

void TPWLevel::FillImage(TLevelImage& image) const
{
    image.MapName = fileName_.substr(folder_.size());
    image.MapRecords.clear();
    image.MapRecords.reserve(MapRecordsCapacity());
    for (const auto& room : rooms_)
        AppendRoomRecord(image.MapRecords, *room);
    image.World = EventParamLines();
    image.Savegame = DefaultSavegameLines();
}

void TPWLevel::LoadTiles()
{
    LogLine(LogInfo, "TPWLevel.LoadTiles()...");
    const std::string path = LevelFilePath(fileName_.substr(folder_.size()));
    std::optional<TMapStream> stream;
    try {
        stream.emplace(path);
    } catch (const TError& error) {
        const std::string message = "Cannot open level tile file \"" + fileName_ + "\"! " + error.what();
        LogLine(LogError, message);
        throw TError(message);
    }
    try {
        TRoomData data;
        std::uint8_t size[4];
        std::int32_t lastX = 0;
        while (const auto header = ReadHeader(*stream, lastX)) {
            if (!stream->ReadExactly(size, sizeof size) || !stream->ReadExactly(data.data(), RoomDataSize))
                break;
            if (rooms_.size() >= RoomLimit)
                throw TMapReadError("the map holds more than " + std::to_string(RoomLimit) + " rooms");
            AddRoom(header->first, header->second, data);
        }
    } catch (const TMapReadError& error) {
        const std::string message = "Cannot read level tile file \"" + fileName_ + "\": " + error.what();
        LogLine(LogError, message);
        throw TError(message);
    }
}

TPendingFile TPWLevel::SaveTiles()
{
    LogLine(LogInfo, "TPWLevel.SaveTiles()...");
    const std::string path = LevelFilePath(fileName_.substr(folder_.size()));
    const auto fail = [this](const std::string& message) {
        LogLine(LogError, message);
        throw TError(message);
    };
    std::optional<TPendingFile> file;
    try {
        file.emplace(path);
    } catch (const TError& error) {
        fail("Cannot open level tile file \"" + fileName_ + "\"! " + error.what());
    }
    const int descriptor = ::dup(file->Descriptor());
    gzFile gz = descriptor < 0 ? nullptr : gzdopen(descriptor, "wb");
    if (!gz) {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        fail("Cannot open level tile file \"" + fileName_ + "\"! " + std::strerror(error));
    }
    gzbuffer(gz, GzBufferSize);
    // Records go to the compressor a large batch at a time: gzwrite takes a batch at least as
    // large as its buffer without copying it again.
    std::string batch;
    batch.reserve(GzBufferSize + RoomDataSize + 64);
    std::string failure;
    const auto flush = [&] {
        if (failure.empty() && !batch.empty() &&
            gzwrite(gz, batch.data(), static_cast<unsigned>(batch.size())) != static_cast<int>(batch.size()))
            failure = GzErrorText(gz);
        batch.clear();
    };
    for (const auto& room : rooms_) {
        AppendRoomRecord(batch, *room);
        if (batch.size() >= GzBufferSize)
            flush();
        if (!failure.empty())
            break;
    }
    flush();
    const int closeResult = gzclose(gz);
    if (failure.empty() && closeResult != Z_OK)
        failure = closeResult == Z_ERRNO ? std::strerror(errno) : "compression error";
    try {
        if (failure.empty())
            file->Close();
    } catch (const TError& error) {
        failure = error.what();
    }
    if (!failure.empty())
        fail("Cannot write level tile file \"" + fileName_ + "\": " + failure);
    return std::move(*file);
}

}  // namespace rw
