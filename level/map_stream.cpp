#include "level/map_stream.h"

#include <libdeflate.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/huge_pages.h"

namespace rw {

namespace {

constexpr std::size_t BufferSize = 1u << 16;
constexpr std::uint8_t GzipMagic[2] = {0x1f, 0x8b};
// The shortest gzip member: header, an empty deflate block and the trailer.
constexpr std::size_t ShortestMember = 18;
constexpr std::uint8_t HeaderCrcFlag = 0x02;

bool StartsMember(const std::uint8_t* bytes, std::size_t size)
{
    return size >= 2 && bytes[0] == GzipMagic[0] && bytes[1] == GzipMagic[1];
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    return bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
}

}  // namespace

// The whole map inflated in one piece, handed out a huge page at a time; what has been read
// goes back to the system, so that the map and the rooms made from it are not held twice.
class TMapStream::TWhole {
public:
    // Null when the file's `size` bytes are not members that inflate whole within `limit`
    // bytes; the file is then back at its start.
    static std::unique_ptr<TWhole> Inflate(std::FILE* file, std::size_t size, std::size_t limit)
    {
        // Fresh memory a small page at a time costs more than reading it full here.
        THugeBuffer input(size);
        std::unique_ptr<TWhole> whole;
        if (std::fread(input.Data(), 1, size, file) == size && StartsMember(input.Data(), size)) {
            // The last member's own size: the whole of a map of one member, as maps are
            // written. Maps of several members are read through zlib.
            const std::uint32_t expected = LittleEndian32(input.Data() + size - 4);
            if (expected <= limit) {
                whole.reset(new TWhole(expected));
                if (!whole->InflateMembers(input.Data(), size))
                    whole.reset();
            }
        }
        if (!whole)
            std::rewind(file);
        return whole;
    }

    // The next piece of the data, the one before released; false at the end.
    bool Next(const std::uint8_t*& next, const std::uint8_t*& end)
    {
        buffer_.Release(released_, served_ - released_);
        released_ = served_;
        if (served_ >= buffer_.Size())
            return false;
        next = buffer_.Data() + served_;
        served_ = std::min(buffer_.Size(), served_ + HugePageSize);
        end = buffer_.Data() + served_;
        return true;
    }

private:
    explicit TWhole(std::size_t capacity) : buffer_(capacity) {}

    bool InflateMembers(const std::uint8_t* input, std::size_t size)
    {
        const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
            libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
        if (!inflater)
            return false;
        for (std::size_t at = 0; at < size;) {
            // The inflater skips a header's own check value; zlib refuses a wrong one.
            if (!StartsMember(input + at, size - at) || size - at < ShortestMember ||
                (input[at + 3] & HeaderCrcFlag))
                return false;
            std::size_t used = 0;
            std::size_t made = 0;
            if (libdeflate_gzip_decompress_ex(inflater.get(), input + at, size - at, buffer_.Data() + buffer_.Size(),
                                              buffer_.Capacity() - buffer_.Size(), &used, &made) != LIBDEFLATE_SUCCESS)
                return false;
            at += used;
            buffer_.SetSize(buffer_.Size() + made);
        }
        return true;
    }

    THugeBuffer buffer_;
    std::size_t served_ = 0;
    std::size_t released_ = 0;
};

TMapStream::TMapStream(const std::string& path, std::size_t wholeLimit)
    : file_(std::fopen(path.c_str(), "rbe"), &std::fclose)
{
    if (!file_)
        throw TError(std::strerror(errno));
    struct stat status {};
    inputSize_ = BufferSize;
    if (::fstat(::fileno(file_.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        const auto fileSize = static_cast<std::size_t>(status.st_size);
        if (fileSize >= ShortestMember && fileSize <= wholeLimit)
            whole_ = TWhole::Inflate(file_.get(), fileSize, wholeLimit);
        inputSize_ = std::clamp<std::size_t>(fileSize, 1, BufferSize);
    }
    if (!whole_)
        input_ = std::make_unique_for_overwrite<std::uint8_t[]>(inputSize_);
    zlib_.next_in = input_.get();
}

TMapStream::~TMapStream()
{
    if (compressed_)
        inflateEnd(&zlib_);
}

bool TMapStream::ReadExactly(std::uint8_t* buffer, std::size_t size)
{
    while (size > 0) {
        if (next_ == end_ && !Refill())
            return false;
        const std::size_t part = std::min(size, static_cast<std::size_t>(end_ - next_));
        std::memcpy(buffer, next_, part);
        buffer += part;
        next_ += part;
        size -= part;
    }
    return true;
}

bool TMapStream::Refill()
{
    if (whole_)
        return whole_->Next(next_, end_);
    if (!started_) {
        started_ = true;
        if (!ReadInput())
            return false;
        // As zlib's gzip reader does, the first two bytes tell whether the file is compressed.
        if (StartsMember(input_.get(), zlib_.avail_in)) {
            output_ = std::make_unique_for_overwrite<std::uint8_t[]>(BufferSize);
            // 16 + MAX_WBITS: a gzip wrapper and nothing else.
            if (inflateInit2(&zlib_, 16 + MAX_WBITS) != Z_OK)
                throw TMapReadError("out of memory");
            compressed_ = true;
        }
    }
    if (compressed_)
        return Inflate();
    if (zlib_.avail_in == 0 && !ReadInput())
        return false;
    next_ = zlib_.next_in;
    end_ = next_ + zlib_.avail_in;
    zlib_.avail_in = 0;
    return true;
}

bool TMapStream::Inflate()
{
    zlib_.next_out = output_.get();
    zlib_.avail_out = static_cast<uInt>(BufferSize);
    while (zlib_.avail_out == BufferSize) {
        if (memberEnded_) {
            // Whatever follows a member must be another whole member.
            if (zlib_.avail_in == 0 && !ReadInput())
                return false;
            inflateReset(&zlib_);
            memberEnded_ = false;
        }
        if (zlib_.avail_in == 0 && !ReadInput())
            throw TMapReadError("unexpected end of file");
        const int result = inflate(&zlib_, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            memberEnded_ = true;
        else if (result == Z_MEM_ERROR)
            throw TMapReadError("out of memory");
        else if (result != Z_OK && !(result == Z_BUF_ERROR && zlib_.avail_in == 0))
            throw TMapReadError(zlib_.msg ? zlib_.msg : "compressed data error");
    }
    next_ = output_.get();
    end_ = next_ + (BufferSize - zlib_.avail_out);
    return true;
}

bool TMapStream::ReadInput()
{
    const std::size_t got = std::fread(input_.get(), 1, inputSize_, file_.get());
    if (got == 0 && std::ferror(file_.get()))
        throw TMapReadError(std::strerror(errno));
    zlib_.next_in = input_.get();
    zlib_.avail_in = static_cast<uInt>(got);
    return got > 0;
}

}  // namespace rw
