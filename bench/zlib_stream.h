#pragma once

#include <zlib.h>

#include <string>

namespace rw::bench {

// Feeds the whole input to `step` (inflate or deflate, with `flush`) and hands each filled part
// of `buffer` to `take` as (data, size); returns zlib's last result, Z_STREAM_END when the
// stream ended.
template <typename TTake>
int RunZlibStream(z_stream& stream, const std::string& input, std::string& buffer, int (*step)(z_streamp, int),
                  int flush, TTake take)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = step(&stream, flush);
        take(buffer.data(), buffer.size() - stream.avail_out);
    }
    return result;
}

}  // namespace rw::bench
