/*
 * Keeps a level's shift entries in one flat vector in scan order, beside a count of entries per
 * room in room-list order. AppendRoomShifts makes one room's entries. Rebuild runs it over every
 * room, while RoomsRemoved, RoomsInserted and RoomsChanged read only the affected rooms and patch
 * both vectors. Those calls turn list places into entry offsets with Offsets, which sums counts_
 * before each place. They then hand TSplice records to Splice, which builds the new vector in one
 * pass. Each of them first checks counts_ against the level's room count and rebuilds the whole
 * list when the two disagree.
 */
#include "level/shift_list.h"

#include <array>
#include <optional>

#include "app/flat_index.h"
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
                // ReadShiftKeys scans every script line, so caching it here limits that scan to
                // once per letter per room.
                if (!keys)
                    keys = room.ReadShiftKeys(letter);
                if (!keys->Defined)
                    continue;
                // A relative target past the edge of the 32-bit map is no room an entry could name.
                const auto target = keys->TargetRoom(room.X(), room.Y());
                if (!target)
                    continue;
                // ShiftXPos and ShiftYPos default to the object's own column and row.
                items.push_back(TPWShift{room.X(), room.Y(), column, row, target->X, target->Y,
                                         keys->ShiftXPos.value_or(column), keys->ShiftYPos.value_or(row), letter});
            }
        }
    }
}

void TPWShiftList::Rebuild(const TPWLevel& level)
{
    items_.clear();
    counts_.clear();
    counts_.reserve(level.Rooms().size());
    for (const auto& room : level.Rooms()) {
        const std::size_t before = items_.size();
        AppendRoomShifts(*room, items_);
        counts_.push_back(static_cast<std::uint32_t>(items_.size() - before));
    }
}

void TPWShiftList::RoomsRemoved(const TPWLevel& level, const std::vector<TDetachedRoom>& detached)
{
    if (detached.empty())
        return;
    // A list that followed every change still counts the removed rooms, so its size is the current
    // room count plus the detached ones.
    if (counts_.size() != level.Rooms().size() + detached.size()) {
        Rebuild(level);
        return;
    }
    std::vector<std::size_t> places;
    places.reserve(detached.size());
    // The Index values are old list places, taken as ascending, as Offsets and the compaction
    // below require.
    for (const TDetachedRoom& room : detached)
        places.push_back(room.Index);
    const std::vector<std::size_t> offsets = Offsets(places);
    std::vector<TSplice> splices;
    for (std::size_t at = 0; at < places.size(); ++at)
        if (const std::uint32_t count = counts_[places[at]])
            splices.push_back({offsets[at], count, 0});
    Splice(splices, {});
    std::size_t kept = places.front();
    std::size_t next = 0;
    // Moves the kept counts down over the removed ones: counts [2, 0, 1, 3] with places {1, 3}
    // become [2, 1].
    for (std::size_t place = places.front(); place < counts_.size(); ++place) {
        if (next < places.size() && places[next] == place)
            ++next;
        else
            counts_[kept++] = counts_[place];
    }
    counts_.resize(kept);
}

void TPWShiftList::RoomsInserted(const TPWLevel& level, const std::vector<std::size_t>& places)
{
    if (places.empty())
        return;
    if (counts_.size() + places.size() != level.Rooms().size() || places.back() >= level.Rooms().size()) {
        Rebuild(level);
        return;
    }
    // Each room inserted before another one shifts its place by one.
    std::vector<std::size_t> oldPlaces;
    oldPlaces.reserve(places.size());
    // Places {1, 2, 5} give old places {1, 1, 3}; each new room's entries begin where those of the
    // old room at that place began.
    for (std::size_t at = 0; at < places.size(); ++at)
        oldPlaces.push_back(places[at] - at);
    // This runs before counts_ is resized, so Offsets sees the old counts, while the rooms are
    // read at their new places. Because `replaced` is all zeros, nothing is removed.
    const std::vector<std::uint32_t> insertedCounts =
        SpliceRooms(level, places, Offsets(oldPlaces), std::vector<std::uint32_t>(places.size()));
    // From the back, so that every old count moves before its slot is overwritten.
    std::size_t old = counts_.size();
    counts_.resize(level.Rooms().size());
    std::size_t next = places.size();
    // With old counts [a, b, c, d] and places {1, 3}, the result is [a, i0, b, i1, c, d]; counts
    // before the first inserted place stay untouched.
    for (std::size_t place = counts_.size(); place-- > places.front();)
        counts_[place] = next > 0 && places[next - 1] == place ? insertedCounts[--next] : counts_[--old];
}

void TPWShiftList::RoomsChanged(const TPWLevel& level, const std::vector<TPWRoom*>& rooms)
{
    if (rooms.empty())
        return;
    if (counts_.size() != level.Rooms().size()) {
        Rebuild(level);
        return;
    }
    TFlatIndex<bool> wanted;
    std::size_t distinct = 0;
    for (const TPWRoom* room : rooms)
        distinct += wanted.Add(reinterpret_cast<std::uintptr_t>(room), true);
    std::vector<std::size_t> places;
    // Walking the list in order yields the places in ascending order, as Offsets and SpliceRooms
    // require.
    for (std::size_t place = 0; place < level.Rooms().size() && places.size() < distinct; ++place)
        if (wanted.Find(reinterpret_cast<std::uintptr_t>(level.Rooms()[place].get())))
            places.push_back(place);
    std::vector<std::uint32_t> replaced;
    replaced.reserve(places.size());
    for (const std::size_t place : places)
        replaced.push_back(counts_[place]);
    const std::vector<std::uint32_t> counts = SpliceRooms(level, places, Offsets(places), replaced);
    for (std::size_t at = 0; at < places.size(); ++at)
        counts_[places[at]] = counts[at];
}

std::vector<std::uint32_t> TPWShiftList::SpliceRooms(const TPWLevel& level, const std::vector<std::size_t>& places,
                                                     const std::vector<std::size_t>& offsets,
                                                     const std::vector<std::uint32_t>& replaced)
{
    std::vector<TPWShift> added;
    std::vector<TSplice> splices;
    std::vector<std::uint32_t> counts;
    counts.reserve(places.size());
    for (std::size_t at = 0; at < places.size(); ++at) {
        const std::size_t before = added.size();
        AppendRoomShifts(*level.Rooms()[places[at]], added);
        counts.push_back(static_cast<std::uint32_t>(added.size() - before));
        // A room with no entries before or after needs no splice. A room with entries is spliced
        // even when their number is unchanged, since their contents may differ.
        if (counts.back() != 0 || replaced[at] != 0)
            splices.push_back({offsets[at], replaced[at], counts.back()});
    }
    Splice(splices, added);
    return counts;
}

std::vector<std::size_t> TPWShiftList::Offsets(const std::vector<std::size_t>& places) const
{
    std::vector<std::size_t> offsets;
    offsets.reserve(places.size());
    std::size_t offset = 0;
    std::size_t place = 0;
    // Because places are ascending, one running sum serves them all: counts [2, 0, 1, 3] with
    // places {1, 3} give offsets {2, 3}.
    for (const std::size_t target : places) {
        for (; place < target; ++place)
            offset += counts_[place];
        offsets.push_back(offset);
    }
    return offsets;
}

void TPWShiftList::Splice(const std::vector<TSplice>& splices, const std::vector<TPWShift>& added)
{
    if (splices.empty())
        return;
    std::vector<TPWShift> items;
    items.reserve(items_.size() + added.size());
    std::size_t kept = 0;
    auto next = added.begin();
    // Copies the old entries up to the splice, then its new ones, and then skips its Removed old
    // ones; splices must be ascending and must not overlap.
    for (const TSplice& splice : splices) {
        items.insert(items.end(), items_.begin() + kept, items_.begin() + splice.Offset);
        items.insert(items.end(), next, next + splice.Added);
        next += splice.Added;
        kept = splice.Offset + splice.Removed;
    }
    items.insert(items.end(), items_.begin() + kept, items_.end());
    items_ = std::move(items);
}

template <typename TPredicate>
TPWShiftList TPWShiftList::Select(TPredicate predicate) const
{
    // The result's counts_ stays empty, so it holds entries only, with no mapping from rooms to
    // entries.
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
