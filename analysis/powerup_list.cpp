#include "analysis/powerup_list.h"

#include <array>

#include "level/level.h"

namespace rw {

namespace {

struct TPowerupKind {
    std::int32_t kind;
    const char* name;
};

// In the order of the starting powers 0..11.
constexpr std::array<TPowerupKind, PowerCount> PowerupKinds{{
    {3, "Run"}, {4, "WallClimb"}, {5, "DblJump"}, {6, "HighJump"}, {7, "Eye"}, {8, "Detector"},
    {9, "Umbrella"}, {10, "Hologram"}, {21, "Red key"}, {22, "Yellow key"}, {23, "Blue key"}, {24, "Purple key"},
}};

bool IsPowerup(std::uint8_t bank, std::uint8_t object)
{
    return bank == 0 && ((object >= 3 && object <= 10) || (object >= 21 && object <= 24));
}

}  // namespace

void TPowerupList::Scan(const TPWLevel& level)
{
    entries_.clear();
    for (const auto& room : level.Rooms())
        for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
            for (int cell = 0; cell < RoomCells; ++cell) {
                const std::uint8_t object = room->Data[static_cast<std::size_t>(ObjectOffset(layer, cell))];
                if (IsPowerup(room->Data[static_cast<std::size_t>(BankOffset(layer, cell))], object))
                    entries_.push_back({object, room->X(), room->Y(), layer, cell % RoomColumns, cell / RoomColumns});
            }
}

std::string PowerupName(std::int32_t kind)
{
    for (const auto& entry : PowerupKinds)
        if (entry.kind == kind)
            return entry.name;
    return {};
}

std::int32_t PowerupKindOfPower(int power) { return PowerupKinds.at(static_cast<std::size_t>(power)).kind; }

}  // namespace rw
