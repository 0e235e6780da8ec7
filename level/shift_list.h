#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rw {

class TPWLevel;
class TPWRoom;
struct TDetachedRoom;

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

// Appends the entries of the room's shift objects in scan order, as Rebuild makes them.
void AppendRoomShifts(const TPWRoom& room, std::vector<TPWShift>& items);

// The shifts of a level in scan order: rooms in list order, then object layers 4 to 7, rows,
// columns. Rebuild reads every room; the Rooms... calls follow a change of a few rooms at the
// cost of those rooms alone (and passes over a pointer and a number per room of the level), as
// long as every change of the level's rooms since the last Rebuild was followed so. A list that
// does not match the level's room count is built whole instead.
class TPWShiftList {
public:
    void Rebuild(const TPWLevel& level);
    // After the level's RemoveRooms handed over these rooms.
    void RoomsRemoved(const TPWLevel& level, const std::vector<TDetachedRoom>& detached);
    // After the level's InsertRooms put rooms at these list places, ascending.
    void RoomsInserted(const TPWLevel& level, const std::vector<std::size_t>& places);
    // After the records, script lines or positions of these rooms of the level changed; a room
    // may appear more than once.
    void RoomsChanged(const TPWLevel& level, const std::vector<TPWRoom*>& rooms);

    // Copies of the entries that start in, or lead to, the room at (x, y), in list order.
    TPWShiftList ShiftsFrom(std::int32_t x, std::int32_t y) const;
    TPWShiftList ShiftsTo(std::int32_t x, std::int32_t y) const;

    std::size_t Count() const { return items_.size(); }
    const TPWShift& operator[](std::size_t index) const { return items_.at(index); }
    std::vector<TPWShift>::const_iterator begin() const { return items_.begin(); }
    std::vector<TPWShift>::const_iterator end() const { return items_.end(); }

private:
    // Old entries from `Offset` on, `Removed` of them, give way to `Added` of the new ones.
    struct TSplice {
        std::size_t Offset = 0;
        std::size_t Removed = 0;
        std::size_t Added = 0;
    };

    template <typename TPredicate>
    TPWShiftList Select(TPredicate predicate) const;
    // Where the entries of the rooms at these list places (ascending) begin.
    std::vector<std::size_t> Offsets(const std::vector<std::size_t>& places) const;
    // Reads the rooms at these list places (ascending) and puts their entries at the offsets, each
    // room's in place of `replaced` old ones; returns how many entries each room has now.
    std::vector<std::uint32_t> SpliceRooms(const TPWLevel& level, const std::vector<std::size_t>& places,
                                           const std::vector<std::size_t>& offsets,
                                           const std::vector<std::uint32_t>& replaced);
    // The splices in ascending order of offset; `added` holds the new entries one splice after
    // the other.
    void Splice(const std::vector<TSplice>& splices, const std::vector<TPWShift>& added);

    std::vector<TPWShift> items_;
    // How many entries each room of the level has, in list order.
    std::vector<std::uint32_t> counts_;
};

}  // namespace rw
