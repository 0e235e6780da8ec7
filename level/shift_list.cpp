#include "level/shift_list.h"

#include <array>
#include <optional>

#include "level/level.h"

namespace rw {

namespace {

// Whether any of a layer's object numbers is a shift object's, whatever its bank: a quick test
// that lets the scan pass over most layers of most rooms.
bool HasShiftObjectNumber(const std::uint8_t* objects)
{
    unsigned count = 0;  // a count, not a flag, so that the compiler vectorises the loop
    for (int cell = 0; cell < RoomCells; ++cell)
        count += static_cast<std::uint8_t>(objects[cell] - ShiftObjectA) <= ShiftObjectC - ShiftObjectA;
    return count != 0;
}

}  // namespace

void AppendRoomShifts(const TPWRoom& room, std::vector<TPWShift>& items)
{
    // Read each letter's keys once, when its first object turns up.
    std::array<std::optional<TShiftKeys>, 3> keysByLetter;
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
        if (!HasShiftObjectNumber(&room.Data[ObjectOffset(layer, 0)]))
            continue;
        for (int row = 0; row < RoomRows; ++row) {
            for (int column = 0; column < RoomColumns; ++column) {
                const int cell = row * RoomColumns + column;
                const std::uint8_t object = room.Data[ObjectOffset(layer, cell)];
                if (room.Data[BankOffset(layer, cell)] != 0 || object < ShiftObjectA || object > ShiftObjectC)
                    continue;
                const char letter = static_cast<char>('A' + (object - ShiftObjectA));
                auto& keys = keysByLetter[object - ShiftObjectA];
                if (!keys)
                    keys = room.ReadShiftKeys(letter);
                if (!keys->Defined)
                    continue;
                // A relative target past the edge of the 32-bit map is no room an entry could name.
                const auto target = keys->TargetRoom(room.X(), room.Y());
                if (!target)
                    continue;
                items.push_back(TPWShift{room.X(), room.Y(), column, row, target->X, target->Y,
                                         keys->ShiftXPos.value_or(column), keys->ShiftYPos.value_or(row), letter});
            }
        }
    }
}

void TPWShiftList::Rebuild(const TPWLevel& level)
{
    items_.clear();
    for (const auto& room : level.Rooms())
        AppendRoomShifts(*room, items_);
}

template <typename TPredicate>
TPWShiftList TPWShiftList::Select(TPredicate predicate) const
{
    TPWShiftList selected;
    for (const TPWShift& shift : items_)
        if (predicate(shift))
            selected.items_.push_back(shift);
    return selected;
}

TPWShiftList TPWShiftList::ShiftsFrom(std::int32_t x, std::int32_t y) const
{
    return Select([x, y](const TPWShift& shift) { return shift.FromRoomX == x && shift.FromRoomY == y; });
}

TPWShiftList TPWShiftList::ShiftsTo(std::int32_t x, std::int32_t y) const
{
    return Select([x, y](const TPWShift& shift) { return shift.ToRoomX == x && shift.ToRoomY == y; });
}

}  // namespace rw
