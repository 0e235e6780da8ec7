#include "level/level_image.h"

#include <zlib.h>

#include "app/error.h"
#include "app/files.h"
#include "app/save_journal.h"

namespace rw {

namespace {

// One gzip member, as the game reads it.
std::string Gzip(const std::string& bytes, const std::string& path)
{
    z_stream stream{};
    constexpr int GzipWindowBits = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw TError("Cannot write level tile file \"" + path + "\": out of memory");
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw TError("Cannot write level tile file \"" + path + "\": compression error");
    return out;
}

}  // namespace

void WriteLevelImage(const TLevelImage& image, const std::string& folder)
{
    const std::string mapPath = ResolveInFolder(folder, image.MapName);
    TPendingFile map(mapPath);
    map.Write(Gzip(image.MapRecords, mapPath));
    map.Close();
    TPendingFile world = WriteTextLines(ResolveInFolder(folder, "World.ini"), image.World);
    TPendingFile savegame = WriteTextLines(ResolveInFolder(folder, "DefaultSavegame.ini"), image.Savegame);
    TPendingFile* const files[] = {&map, &world, &savegame};
    CommitTogether(files);
}

}  // namespace rw
