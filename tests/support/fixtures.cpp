/*
 * General test fixtures: temporary folders, a file size limit, reading and writing whole files,
 * and gzip compression. It also builds room data for map records, a shared game folder of
 * placeholder pictures, and a round trip of a level through its saved file. TestGameFolder is
 * built once per process and reused by every later call, including the loads in SaveAndLoad.
 */
#include "tests/support/fixtures.h"

#include "level/png_image.h"

#include <sys/resource.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rw::test {

TTempFolder::TTempFolder()
{
    // mkdtemp replaces the XXXXXX in the buffer in place; the stored path gets a trailing slash so
    // callers can append file names.
    std::string pattern = (std::filesystem::temp_directory_path() / "roomwright-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern + "/";
}

TTempFolder::~TTempFolder()
{
    std::error_code ignored;
    // Owner permissions are added back first, in case a test removed them, so the folder can be
    // deleted. Errors are ignored, which keeps the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Only the soft limit changes. SIGXFSZ is ignored, so a write past the limit fails with an error
// instead of ending the process. A limit above the hard limit makes setrlimit fail and throws.
TFileSizeLimit::TFileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    oldLimit_ = limit.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("setrlimit");
}

TFileSizeLimit::~TFileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Restores the soft limit and the signal handler saved by the constructor.
    limit.rlim_cur = oldLimit_;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // The stream state is checked after the write, so a failed open or a failed write both throw.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string Gzip(const std::string& bytes)
{
    z_stream stream{};
    // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of a zlib one.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // A single deflate call with Z_FINISH must fit all its output, so the buffer is sized from
    // deflateBound with room to spare for the gzip wrapper.
    std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

std::string MapRecord(const std::string& header, const TRoomData& data)
{
    std::string record = header;
    record += '\0';
    // After the header and its NUL terminator come four fixed bytes, then the raw room data.
    record += std::string("\xBE\x0B\x00\x00", 4);
    record.append(reinterpret_cast<const char*>(data.data()), data.size());
    return record;
}

TRoomData PatternRoom(int seed)
{
    TRoomData data;
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 31) % 251);
    return data;
}

const std::string& TestGameFolder()
{
    // Both statics live until the process exits, so the pictures are written once and every later
    // call returns the same path.
    static const TTempFolder folder;
    static const bool written = [] {
        std::filesystem::create_directories(folder / "Data/Tilesets");
        std::filesystem::create_directories(folder / "Data/Gradients");
        // A 2 × 2 picture is saved under all 256 tileset and gradient numbers, so a load can find
        // any number it asks for.
        const TPngImage picture(2, 2, std::vector<std::uint8_t>(16, 128));
        for (int number = 0; number < 256; ++number) {
            picture.SaveToFile(folder / ("Data/Tilesets/Tileset" + std::to_string(number) + ".png"));
            picture.SaveToFile(folder / ("Data/Gradients/Gradient" + std::to_string(number) + ".png"));
        }
        return true;
    }();
    (void)written;
    return folder.Path();
}

TRoomData RoomWith(std::initializer_list<TPlacedObject> objects)
{
    // Data starts zeroed, so every cell without a placed object holds object and bank 0. A later
    // object at the same layer and cell overwrites an earlier one.
    TRoomData data{};
    for (const TPlacedObject& placed : objects) {
        const int cell = placed.Row * RoomColumns + placed.Column;
        data[ObjectOffset(placed.Layer, cell)] = placed.Object;
        data[BankOffset(placed.Layer, cell)] = placed.Bank;
    }
    return data;
}

std::unique_ptr<TPWLevel> SaveAndLoad(TPWLevel& level, const std::string& folder)
{
    // The file is written as Map.bin inside `folder`, which must end with a separator. The loaded
    // level is new, so nothing carries over from the one that was saved.
    level.SaveToFile(folder + "Map.bin");
    auto loaded = std::make_unique<TPWLevel>(nullptr, TestGameFolder());
    loaded->LoadFromFile(folder + "Map.bin");
    return loaded;
}

}  // namespace rw::test
