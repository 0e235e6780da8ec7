/*
 * Gives each fuzzing process its own temporary level folder and helpers for filling it. The
 * constructor makes a unique folder, the destructor removes it with everything in it, and Write
 * puts a harness's bytes at any path inside. Fixed map, world and savegame texts let a harness
 * vary one level file while the others stay valid.
 */
#include "fuzz/fuzz_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "level/png_image.h"
#include "level/room.h"

namespace rw::fuzz {

TFuzzFolder::TFuzzFolder()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern needs writable storage and
    // afterwards holds the made folder's name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/roomwright-fuzz.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the fuzzing folder " + pattern);
    path_ = pattern + "/";
}

TFuzzFolder::~TFuzzFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string TFuzzFolder::Write(const std::string& name, const std::uint8_t* data, std::size_t size) const
{
    const std::string path = path_ + name;
    // Names may hold subfolders, as in "Tilesets/Tileset7.png", which are made on demand.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A harness cannot go on without its input on disk, so failure stops the process.
    if (!file)
        std::abort();
    // An empty input skips fwrite but still leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}

std::string TFuzzFolder::Write(const std::string& name, const std::string& bytes) const
{
    return Write(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void TFuzzFolder::AddTinyGraphics() const
{
    const std::string picture = path_ + "tiny.png";
    TPngImage(1, 1, {255, 0, 255, 255}).SaveToFile(picture);
    for (const char* kind : {"Tileset", "Gradient"}) {
        const std::string folder = path_ + kind + "s/";
        std::filesystem::create_directories(folder);
        // Links to one file for all 256 numbers cover every byte a room can name as its graphic,
        // without copying the picture.
        for (int number = 0; number < 256; ++number)
            std::filesystem::create_symlink(picture, folder + kind + std::to_string(number) + ".png");
    }
}

const char* DemoGameFolder() { return ROOMWRIGHT_FUZZ_GAME_FOLDER; }

std::string TwoRoomMap(std::uint8_t graphic)
{
    std::string map;
    // Each room record is its header text, a NUL, four fixed bytes and then RoomDataSize bytes of
    // room data.
    for (const char* header : {"x1000y1000", "x1001y1000"}) {
        map += header;
        map += '\0';
        map += std::string("\xBE\x0B\x00\x00", 4);
        std::string data(RoomDataSize, '\0');
        data[TilesetA] = static_cast<char>(graphic);
        data[TilesetB] = static_cast<char>(graphic);
        data[Background] = static_cast<char>(graphic);
        data[ObjectOffset(TileLayerCount, 30)] = 1;
        map += data;
    }
    return map;
}

// The section names match the two headers of TwoRoomMap.
const char* const TwoRoomWorld =
    "[World]\r\nName=Fuzz\r\nAuthor=Fuzz\r\n\r\n[x1000y1000]\r\nShiftXMap(A)=1001\r\nShiftYMap(A)=1000\r\n"
    "ShiftXPos(A)=3\r\nShiftYPos(A)=4\r\n\r\n[x1001y1000]\r\nWarpX(U)=2\r\nWarpY(U)=0\r\n";

const char* const PlainSavegame =
    "[Positions]\r\nX Map=1000\r\nY Map=1000\r\nX Pos=3\r\nY Pos=7\r\n[Powers]\r\nPower0=1\r\n";

}  // namespace rw::fuzz
