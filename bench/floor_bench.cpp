// Floor cases: zlib alone on the bytes of the generated maps. Loading cannot be faster than
// inflating the map, nor saving than deflating it, so these are the yardsticks of the real cases.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "bench/bench_levels.h"
#include "bench/benchmarks.h"
#include "bench/zlib_stream.h"

namespace rw::bench {

namespace {

constexpr std::size_t OutputChunk = 1 << 17;

// A reader that consumes each piece at once leaves nothing behind.
void DiscardBytes(const char* data, std::size_t) { benchmark::DoNotOptimize(data); }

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
        const int result = RunZlibStream(stream, compressed, buffer, inflate, Z_NO_FLUSH, DiscardBytes);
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
        const int result = RunZlibStream(stream, raw, buffer, deflate, Z_FINISH, DiscardBytes);
        deflateEnd(&stream);
        if (result != Z_STREAM_END)
            state.SkipWithError("the map does not deflate");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}

}  // namespace rw::bench
