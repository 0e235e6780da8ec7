// Floor cases: zlib alone on the bytes of the generated maps. Loading cannot be faster than
// inflating the map, nor saving than deflating it, so these are the yardsticks of the real cases.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "bench/bench_levels.h"
#include "bench/benchmarks.h"

namespace rw::bench {

namespace {

constexpr std::size_t OutputChunk = 1 << 17;

}  // namespace

// Inflates the whole gzip stream into one reused buffer, as a reader that consumes each piece
// at once does.
void ZlibInflateMap(benchmark::State& state)
{
    const std::string& compressed = Levels().Files(static_cast<std::int32_t>(state.range(0))).MapBytes;
    std::string buffer(OutputChunk, '\0');
    for (auto _ : state) {
        z_stream stream{};
        inflateInit2(&stream, 16 + MAX_WBITS);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
        stream.avail_in = static_cast<uInt>(compressed.size());
        int result = Z_OK;
        while (result == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            result = inflate(&stream, Z_NO_FLUSH);
            benchmark::DoNotOptimize(buffer.data());
        }
        inflateEnd(&stream);
        if (result != Z_STREAM_END)
            state.SkipWithError("the map does not inflate");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compressed.size()));
}

// Deflates the uncompressed map as a gzip stream at zlib's default level, which the map writer uses.
void ZlibDeflateMap(benchmark::State& state)
{
    const std::string& raw = Levels().Files(static_cast<std::int32_t>(state.range(0))).RawMapBytes;
    std::string buffer(OutputChunk, '\0');
    for (auto _ : state) {
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
        stream.avail_in = static_cast<uInt>(raw.size());
        int result = Z_OK;
        while (result == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            result = deflate(&stream, Z_FINISH);
            benchmark::DoNotOptimize(buffer.data());
        }
        deflateEnd(&stream);
        if (result != Z_STREAM_END)
            state.SkipWithError("the map does not deflate");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}

}  // namespace rw::bench
