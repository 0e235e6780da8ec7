#include "level/map_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace rw {

namespace {

constexpr std::size_t BufferSize = 1u << 16;

}  // namespace

TMapStream::TMapStream(const std::string& path)
    : file_(std::fopen(path.c_str(), "rbe"), &std::fclose)
{
    if (!file_)
        throw TError(std::strerror(errno));
    struct stat status {};
    inputSize_ = BufferSize;
    if (::fstat(::fileno(file_.get()), &status) == 0 && S_ISREG(status.st_mode))
        inputSize_ = std::clamp<std::size_t>(static_cast<std::size_t>(status.st_size), 1, BufferSize);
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
    if (!started_) {
        started_ = true;
        if (!ReadInput())
            return false;
        // As zlib's gzip reader does, the first two bytes tell whether the file is compressed.
        if (zlib_.avail_in >= 2 && input_[0] == 0x1f && input_[1] == 0x8b) {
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
