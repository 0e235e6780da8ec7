#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "app/error.h"
#include "app/log.h"
#include "app/two_halves.h"
#include "level/gzip_member.h"
#include "level/level.h"
#include "level/map_stream.h"

namespace rw {

namespace {

constexpr std::uint8_t SizeField[4] = {0xBE, 0x0B, 0x00, 0x00};

// No real header comes near this; a longer one is a broken or hostile map, not a room.
constexpr int MaxHeaderLength = 256;
// The longest record the reader takes: a header up to its limit, its zero byte, size and body.
constexpr std::size_t LongestRecord = MaxHeaderLength + 1 + sizeof SizeField + RoomDataSize;
// "x", a 32-bit number, "y", another and the zero byte.
constexpr std::size_t LongestWrittenHeader = 1 + 11 + 1 + 11 + 1;

// Bytes enough for the reader to find every error a map of `roomLimit` rooms can hold: it
// refuses the map before it reads past that many records.
std::size_t MapByteLimit(std::size_t roomLimit)
{
    constexpr std::size_t Most = std::numeric_limits<std::size_t>::max();
    return roomLimit >= Most / LongestRecord - 1 ? Most : (roomLimit + 1) * LongestRecord;
}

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

// Records go straight into a buffer of the whole map's size.
struct TBufferAppender {
    THugeBuffer& Buffer;
    void append(const char* bytes, std::size_t size)
    {
        std::memcpy(Buffer.Data() + Buffer.Size(), bytes, size);
        Buffer.SetSize(Buffer.Size() + size);
    }
};

// Records counted, to find their places before they are written.
struct TByteCounter {
    std::size_t Bytes = 0;
    void append(const char*, std::size_t size) { Bytes += size; }
};

// Records written from a place on.
struct TPointerAppender {
    char* At;
    void append(const char* bytes, std::size_t size)
    {
        std::memcpy(At, bytes, size);
        At += size;
    }
};

constexpr std::size_t RoomsWorthASecondThread = 1000;

// One room as the map file stores it: its header, the size field and its data.
template <typename TOut>
void AppendRoomRecord(TOut& out, const TPWRoom& room)
{
    char header[LongestWrittenHeader];
    char* end = header;
    *end++ = 'x';
    end = std::to_chars(end, end + 11, room.X()).ptr;
    *end++ = 'y';
    end = std::to_chars(end, end + 11, room.Y()).ptr;
    *end++ = '\0';
    out.append(header, static_cast<std::size_t>(end - header));
    out.append(reinterpret_cast<const char*>(SizeField), sizeof SizeField);
    out.append(reinterpret_cast<const char*>(room.Data.data()), RoomDataSize);
}

}  // namespace

std::size_t TPWLevel::MapRecordsCapacity() const { return rooms_.size() * (RoomDataSize + sizeof SizeField + 24); }

void TPWLevel::FillImage(TLevelImage& image) const
{
    image.MapName = fileName_.substr(folder_.size());
    // Each record's place first; then two threads copy half of the records each.
    std::vector<std::size_t> starts(rooms_.size() + 1, 0);
    for (std::size_t index = 0; index < rooms_.size(); ++index) {
        TByteCounter counter;
        AppendRoomRecord(counter, *rooms_[index]);
        starts[index + 1] = starts[index] + counter.Bytes;
    }
    // An image filled before is about as large already: little or nothing is written twice.
    image.MapRecords.resize(starts.back());
    const auto copy = [&](std::size_t first, std::size_t last) {
        TPointerAppender out{image.MapRecords.data() + starts[first]};
        for (std::size_t index = first; index < last; ++index)
            AppendRoomRecord(out, *rooms_[index]);
    };
    InTwoHalves(rooms_.size(), RoomsWorthASecondThread, copy);
    FillEventParamText(image.World);
    image.Savegame = JoinLinesCrLf(DefaultSavegameLines());
}

void TPWLevel::LoadTiles()
{
    LogLine(LogInfo, "TPWLevel.LoadTiles()...");
    const std::string path = LevelFilePath(fileName_.substr(folder_.size()));
    std::optional<TMapStream> stream;
    try {
        stream.emplace(path, MapByteLimit(RoomLimit));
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
    std::string failure;
    try {
        // The map is compressed in one piece: records, then one gzip member of them.
        THugeBuffer records(rooms_.size() * (LongestWrittenHeader + sizeof SizeField + RoomDataSize));
        TBufferAppender appender{records};
        for (const auto& room : rooms_)
            AppendRoomRecord(appender, *room);
        const THugeBuffer compressed =
            GzipMember({reinterpret_cast<const char*>(records.Data()), records.Size()});
        file->Write({reinterpret_cast<const char*>(compressed.Data()), compressed.Size()});
    } catch (const TError& error) {
        failure = error.what();
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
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
