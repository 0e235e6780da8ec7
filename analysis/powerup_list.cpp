/*
 * Finds every bank-0 powerup placed in a level's object layers, and names powerup object numbers.
 * Scan splits the room list in two with InTwoHalves. Each half goes through ScanRooms, which skips
 * any layer where the byte-mask test finds no powerup cell and records each matching cell in the
 * other layers. The second half's entries are appended after the first half's, so the list keeps
 * room order.
 */
#include "analysis/powerup_list.h"

#include <array>
#include <memory>
#include <vector>

#include "app/two_halves.h"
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

// Powerups are objects of bank 0: the powers, then the keys.
constexpr std::uint8_t FirstPower = 3;
constexpr std::uint8_t LastPower = 10;
constexpr std::uint8_t FirstKey = 21;
constexpr std::uint8_t LastKey = 24;

// Subtracting in 8 bits turns the two-sided test into one compare: with first 3 and last 10, value
// 2 wraps to 255, which is above 7, so it is out; value 10 gives 7, so it is in.
bool InRange(std::uint8_t value, std::uint8_t first, std::uint8_t last)
{
    return static_cast<std::uint8_t>(value - first) <= last - first;
}

bool IsPowerupObject(std::uint8_t object) { return InRange(object, FirstPower, LastPower) || InRange(object, FirstKey, LastKey); }

bool IsPowerup(std::uint8_t bank, std::uint8_t object) { return bank == 0 && IsPowerupObject(object); }

constexpr std::size_t RoomsWorthASecondThread = 2000;

// Most layers hold no powerup: a test of the whole layer spares them the cell-by-cell walk. It is
// written with byte masks so that the compiler tests many cells at a time.
bool MayHoldPowerup(const std::uint8_t* objects, const std::uint8_t* banks)
{
    std::uint8_t any = 0;
    for (int cell = 0; cell < RoomCells; ++cell) {
        const std::uint8_t object = objects[cell];
        // Each test becomes 0xFF or 0, so the loop has no branch; a cell counts only when its
        // object is a power or a key and its bank is 0.
        const std::uint8_t powers = InRange(object, FirstPower, LastPower) ? 0xFF : 0;
        const std::uint8_t keys = InRange(object, FirstKey, LastKey) ? 0xFF : 0;
        const std::uint8_t firstBank = banks[cell] == 0 ? 0xFF : 0;
        any |= (powers | keys) & firstBank;
    }
    return any != 0;
}

void ScanRooms(const std::vector<std::unique_ptr<TPWRoom>>& rooms, std::size_t first, std::size_t last,
               std::vector<TPowerup>& entries)
{
    for (std::size_t index = first; index < last; ++index) {
        const TPWRoom* room = rooms[index].get();
        for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
            const std::uint8_t* objects = room->Data.data() + ObjectOffset(layer, 0);
            const std::uint8_t* banks = room->Data.data() + BankOffset(layer, 0);
            if (!MayHoldPowerup(objects, banks))
                continue;
            // Pushing cells in index order gives the rows-then-columns order that the list
            // promises.
            for (int cell = 0; cell < RoomCells; ++cell)
                if (IsPowerup(banks[cell], objects[cell]))
                    entries.push_back({objects[cell], room->X(), room->Y(), layer, cell % RoomColumns, cell / RoomColumns});
        }
    }
}

}  // namespace

void TPowerupList::Scan(const TPWLevel& level)
{
    entries_.clear();
    std::vector<TPowerup> later;
    // The call whose range starts at room 0 writes straight into entries_ and the other call fills
    // `later`, so the two never share a vector; appending `later` afterwards keeps the entries in
    // room order.
    InTwoHalves(level.Rooms().size(), RoomsWorthASecondThread, [&](std::size_t first, std::size_t last) {
        ScanRooms(level.Rooms(), first, last, first == 0 ? entries_ : later);
    });
    entries_.insert(entries_.end(), later.begin(), later.end());
}

std::string PowerupName(std::int32_t kind)
{
    for (const auto& entry : PowerupKinds)
        if (entry.kind == kind)
            return entry.name;
    return {};
}

// Because this uses .at, a power outside 0..11 throws std::out_of_range.
std::int32_t PowerupKindOfPower(int power) { return PowerupKinds.at(static_cast<std::size_t>(power)).kind; }

}  // namespace rw
