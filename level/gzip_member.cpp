/*
 * Compresses a buffer into one gzip member with libdeflate: the output is sized to the
 * compressor's bound, then its size is set to what was written.
 */
#include "level/gzip_member.h"

#include <libdeflate.h>

#include <memory>
#include <new>

namespace rw {

THugeBuffer GzipMember(std::string_view bytes)
{
    constexpr int Level = 6;
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(Level), &libdeflate_free_compressor);
    // A null compressor means its allocation failed.
    if (!compressor)
        throw std::bad_alloc();
    THugeBuffer out(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()));
    // Within the bound the compressor never runs out of room.
    out.SetSize(libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), out.Data(), out.Capacity()));
    return out;
}

}  // namespace rw
