#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/error.h"

namespace rw {

// A damaged or hostile map; the map reader adds which file it was.
class TMapReadError : public TError {
public:
    using TError::TError;
};

// The uncompressed bytes of a map file: gzip members one after another, or the file as it
// stands when it does not begin like gzip. Unlike zlib's gzip file reader it never ends quietly
// at damage: anything after a member that is not a whole member is a TMapReadError.
//
// A map is inflated in one piece when it can be, which is two to three times faster than zlib's
// stream; anything the one-piece inflater does not take (damage, a hostile size, several
// members whose sizes it cannot know beforehand) is read again from the start through zlib, so
// that every error comes out where and as it always did.
class TMapStream {
public:
    // Throws TError with the system's reason when the file cannot be opened. At most
    // `wholeLimit` bytes are inflated in one piece: enough for the most a reader may take.
    TMapStream(const std::string& path, std::size_t wholeLimit);
    ~TMapStream();
    TMapStream(const TMapStream&) = delete;
    TMapStream& operator=(const TMapStream&) = delete;

    // The next byte, or -1 at the end of the data.
    int GetByte()
    {
        if (next_ == end_ && !Refill())
            return -1;
        return *next_++;
    }
    // Fills `buffer` and returns true, or returns false when the data ends first.
    bool ReadExactly(std::uint8_t* buffer, std::size_t size);

private:
    class TWhole;

    // Makes the next bytes available; false at the clean end of the data.
    bool Refill();
    bool Inflate();
    // Reads more of the file into the input buffer; false at the end of the file.
    bool ReadInput();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::unique_ptr<TWhole> whole_;
    // Left uninitialised and no larger than the file needs: small maps are read by the
    // thousand when levels are scanned or checked.
    std::unique_ptr<std::uint8_t[]> input_;
    std::size_t inputSize_ = 0;
    std::unique_ptr<std::uint8_t[]> output_;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    z_stream zlib_{};
    bool started_ = false;
    bool compressed_ = false;
    bool memberEnded_ = false;
};

}  // namespace rw
