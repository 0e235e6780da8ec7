#pragma once

#include <bitset>
#include <cstdint>

namespace rw {

class TPWLevel;
class TPWRoom;
class TPWObjectCollection;
class TPngImage;

// Reads what drawing a room needs that is not there yet: its tilesets and its gradient into its
// level, its objects' pictures into a collection. What fails to read stays empty and is not
// tried again while the level is the same, for the level has logged why.
class TRoomAssetReader {
public:
    // Everything the room alone needs.
    void Read(TPWRoom& room, TPWObjectCollection& objects);
    void ReadTilesets(TPWRoom& room);
    // The level's gradient of that number, read first when it is not there.
    const TPngImage* Gradient(TPWLevel& level, std::uint8_t number);
    // The next read starts afresh, as for another level.
    void Forget() { level_ = nullptr; }

private:
    void UseLevel(const TPWLevel& level);

    const TPWLevel* level_ = nullptr;
    std::bitset<256> gradientFailed_;
};

}  // namespace rw
