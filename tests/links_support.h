#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "level/level.h"

namespace rw::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TLinksTempFolder {
public:
    TLinksTempFolder();
    ~TLinksTempFolder();
    TLinksTempFolder(const TLinksTempFolder&) = delete;
    TLinksTempFolder& operator=(const TLinksTempFolder&) = delete;

    // Ends in '/'.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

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
