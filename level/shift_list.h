#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rw {

class TPWLevel;

// One shift object of a level and where it leads.
struct TPWShift {
    std::int32_t FromRoomX = 0;
    std::int32_t FromRoomY = 0;
    std::int32_t FromX = 0;
    std::int32_t FromY = 0;
    std::int32_t ToRoomX = 0;
    std::int32_t ToRoomY = 0;
    std::int32_t ToX = 0;
    std::int32_t ToY = 0;
    char Index = 'A';  // the shift letter
    friend bool operator==(const TPWShift&, const TPWShift&) = default;
};

class TPWRoom;

// Appends the entries of the room's shift objects in scan order, as Rebuild makes them.
void AppendRoomShifts(const TPWRoom& room, std::vector<TPWShift>& items);

// The shifts of a level in scan order: rooms in list order, then object layers 4 to 7, rows,
// columns. It is a snapshot: later edits change it only through another Rebuild.
class TPWShiftList {
public:
    void Rebuild(const TPWLevel& level);

    // Copies of the entries that start in, or lead to, the room at (x, y), in list order.
    TPWShiftList ShiftsFrom(std::int32_t x, std::int32_t y) const;
    TPWShiftList ShiftsTo(std::int32_t x, std::int32_t y) const;

    std::size_t Count() const { return items_.size(); }
    const TPWShift& operator[](std::size_t index) const { return items_.at(index); }
    std::vector<TPWShift>::const_iterator begin() const { return items_.begin(); }
    std::vector<TPWShift>::const_iterator end() const { return items_.end(); }

private:
    template <typename TPredicate>
    TPWShiftList Select(TPredicate predicate) const;

    std::vector<TPWShift> items_;
};

}  // namespace rw
