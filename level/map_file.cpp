#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"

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

// A damaged stream or an oversized map; the reader adds which file it was.
class TMapReadError : public TError {
public:
    using TError::TError;
};

// Reading side of Map.bin: tells the clean end of the data apart from a damaged stream.
class TMapReader {
public:
    explicit TMapReader(gzFile file) : file_(file) { gzbuffer(file_, GzBufferSize); }
    ~TMapReader()
    {
        if (file_)
            gzclose(file_);
    }
    TMapReader(const TMapReader&) = delete;
    TMapReader& operator=(const TMapReader&) = delete;

    // A room header "x<X>y<Y>" and its zero byte; none when the data ends first. A header
    // without "y" keeps the X of the one before.
    std::optional<std::pair<std::int32_t, std::int32_t>> ReadHeader()
    {
        std::uint32_t value = 0;  // unsigned so that long numbers wrap instead of overflowing
        bool negative = false;
        int counter = 0;
        for (;;) {
            const int c = gzgetc(file_);
            if (c < 0) {
                ThrowIfDamaged();
                return std::nullopt;
            }
            if (c == 0)
                return std::pair{lastX_, Signed(value, negative)};
            if (c == '-') {
                negative = true;
                value = 0;
            } else if (c >= '0' && c <= '9') {
                value = value * 10u + static_cast<std::uint32_t>(c - '0');
            } else if (c == 'x') {
                if (counter != 0)
                    throw TError("Invalid header, x coord at an unexpected place (\"" + std::to_string(counter) + "\")");
            } else if (c == 'y') {
                lastX_ = Signed(value, negative);
                value = 0;
                negative = false;
            }
            ++counter;
        }
    }

    // Whether all `size` bytes arrived; a short read at the clean end of the data is no error.
    bool ReadExactly(void* buffer, unsigned size)
    {
        const int got = gzread(file_, buffer, size);
        if (got == static_cast<int>(size))
            return true;
        ThrowIfDamaged();
        return false;
    }

    void Close()
    {
        const int result = gzclose(std::exchange(file_, nullptr));
        if (result != Z_OK)
            throw TMapReadError(result == Z_BUF_ERROR ? "unexpected end of file" : "compressed data error");
    }

private:
    static std::int32_t Signed(std::uint32_t value, bool negative)
    {
        return static_cast<std::int32_t>(negative ? 0u - value : value);
    }

    void ThrowIfDamaged()
    {
        int code = Z_OK;
        gzerror(file_, &code);
        if (code != Z_OK)
            throw TMapReadError(GzErrorText(file_));
    }

    gzFile file_;
    std::int32_t lastX_ = 0;
};

}  // namespace

void TPWLevel::LoadTiles()
{
    LogLine(LogInfo, "TPWLevel.LoadTiles()...");
    const std::string path = LevelFilePath(fileName_.substr(folder_.size()));
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        const std::string message = "Cannot open level tile file \"" + fileName_ + "\"!";
        LogLine(LogError, message);
        throw TError(message);
    }
    TMapReader reader(file);
    try {
        TRoomData data;
        std::uint8_t size[4];
        while (const auto header = reader.ReadHeader()) {
            if (!reader.ReadExactly(size, sizeof size) || !reader.ReadExactly(data.data(), RoomDataSize))
                break;
            if (rooms_.size() >= RoomLimit)
                throw TMapReadError("the map holds more than " + std::to_string(RoomLimit) + " rooms");
            AddRoom(header->first, header->second, data);
        }
        reader.Close();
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
    } catch (const TError&) {
        fail("Cannot open level tile file \"" + fileName_ + "\"!");
    }
    const int descriptor = ::dup(file->Descriptor());
    gzFile gz = descriptor < 0 ? nullptr : gzdopen(descriptor, "wb");
    if (!gz) {
        if (descriptor >= 0)
            ::close(descriptor);
        fail("Cannot open level tile file \"" + fileName_ + "\"!");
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
        batch += 'x';
        batch += std::to_string(room->X());
        batch += 'y';
        batch += std::to_string(room->Y());
        batch += '\0';
        batch.append(reinterpret_cast<const char*>(SizeField), sizeof SizeField);
        batch.append(reinterpret_cast<const char*>(room->Data.data()), RoomDataSize);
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
