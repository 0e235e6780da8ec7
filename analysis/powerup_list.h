#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class TPWLevel;

// One powerup placed in a level.
struct TPowerup {
    std::int32_t Kind = 0;  // the object number in bank 0
    std::int32_t RoomX = 0;
    std::int32_t RoomY = 0;
    std::int32_t Layer = 0;  // 4..7
    std::int32_t X = 0;      // column
    std::int32_t Y = 0;      // row
    bool operator==(const TPowerup&) const = default;
};

// Every powerup of a level in scan order: rooms in list order, then layers, rows and columns.
class TPowerupList {
public:
    void Scan(const TPWLevel& level);
    int Count() const { return static_cast<int>(entries_.size()); }
    const TPowerup& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    const std::vector<TPowerup>& Entries() const { return entries_; }

private:
    std::vector<TPowerup> entries_;
};

// The name the lists show for a powerup object number; empty for any other number.
std::string PowerupName(std::int32_t kind);

// The object number that pictures starting power 0..11.
std::int32_t PowerupKindOfPower(int power);

}  // namespace rw
