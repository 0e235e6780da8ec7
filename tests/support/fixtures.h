#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "level/level.h"

namespace rw::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder's path, ending in '/'.
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Makes writes past `bytes` fail with EFBIG in this process, as a full disk would.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(unsigned long bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    unsigned long oldLimit_;
    void (*oldHandler_)(int);
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// Compresses bytes into one gzip member.
std::string Gzip(const std::string& bytes);
// One Map.bin record as the game stores it.
std::string MapRecord(const std::string& header, const TRoomData& data);
// A room record whose bytes all differ from room to room, so mix-ups show.
TRoomData PatternRoom(int seed);

// A game folder, made once per test program, holding a small picture for every tileset and
// gradient number, so that any level loads with it.
const std::string& TestGameFolder();

// An object placed in a room record.
struct TPlacedObject {
    int Layer;
    int Column;
    int Row;
    std::uint8_t Object;
    std::uint8_t Bank = 0;
};

TRoomData RoomWith(std::initializer_list<TPlacedObject> objects);

// Saves the level into `folder` and loads it back as the editor opens a level.
std::unique_ptr<TPWLevel> SaveAndLoad(TPWLevel& level, const std::string& folder);

}  // namespace rw::test
