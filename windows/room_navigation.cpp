/*
 * Keeps a map position, and the room standing there, in step with a level document. GoTo is the
 * only way the position is set: every navigation method works out a target and passes it to GoTo,
 * which refuses a position with no room. Show is the only place room_ changes and OnRoomChanged
 * fires. DocumentChanged, registered by SetDocument, follows each change of the document. It moves
 * along with a moved room, drops a removed one, or picks a room back up at the kept position.
 */
#include "windows/room_navigation.h"

#include <algorithm>
#include <cstdlib>

#include "editing/level_document.h"
#include "level/map_position.h"

namespace rw {

namespace {

// Linear search by pointer identity over one of a change's room lists.
bool Contains(const std::vector<TPWRoom*>& rooms, const TPWRoom* room)
{
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

}  // namespace

TRoomNavigation::~TRoomNavigation() { SetDocument(nullptr); }

void TRoomNavigation::SetDocument(TLevelDocument* document)
{
    // Unregisters from the old document before switching, so no announcement reaches this object
    // from a document it no longer follows; the destructor relies on this by passing nullptr.
    if (document_)
        document_->OnChange.Remove<&TRoomNavigation::DocumentChanged>(this);
    document_ = document;
    // The room is cleared without Show, so OnRoomChanged does not fire here; x_ and y_ keep their
    // old values.
    room_ = nullptr;
    if (document_)
        document_->OnChange.Add<&TRoomNavigation::DocumentChanged>(this);
}

bool TRoomNavigation::GoTo(std::int32_t x, std::int32_t y)
{
    // Without a document, or with no room at (x, y), this returns false before x_ and y_ are
    // touched.
    TPWRoom* room = document_ ? document_->Level().RoomAt(x, y) : nullptr;
    if (!room)
        return false;
    x_ = x;
    y_ = y;
    Show(room);
    return true;
}

bool TRoomNavigation::Step(std::int64_t dx, std::int64_t dy)
{
    const auto target = OffsetPosition(x_, y_, dx, dy);
    // An empty target, a step past the map's edge, returns false without calling GoTo.
    return target && GoTo(target->X, target->Y);
}

bool TRoomNavigation::GoToNeighbor(TEdge edge)
{
    // With no current room, or no neighbour on that edge, this gives false.
    const TPWRoom* neighbor = room_ ? room_->Neighbor[edge] : nullptr;
    return neighbor && GoTo(neighbor->X(), neighbor->Y());
}

bool TRoomNavigation::StepInList(int direction)
{
    if (!document_ || document_->Level().Rooms().empty())
        return false;
    const auto& rooms = document_->Level().Rooms();
    // Finds the shown room in the list by pointer; it is not found when no room is shown.
    const auto current = std::find_if(rooms.begin(), rooms.end(), [this](const auto& room) { return room.get() == room_; });
    std::ptrdiff_t index = 0;
    // From no room, +1 starts at index 0 and -1 at the last; with 5 rooms and direction -1, index
    // is 4.
    if (current == rooms.end())
        index = direction > 0 ? 0 : std::ssize(rooms) - 1;
    else
        index = (current - rooms.begin()) + (direction > 0 ? 1 : -1);
    // No wrap-around: back from the first room gives -1, forward from the last gives the size, and
    // both return false.
    if (index < 0 || index >= std::ssize(rooms))
        return false;
    const TPWRoom& next = *rooms[static_cast<std::size_t>(index)];
    return GoTo(next.X(), next.Y());
}

bool TRoomNavigation::GoToNearest()
{
    if (!document_)
        return false;
    const TPWRoom* nearest = nullptr;
    std::int64_t nearestDistance = 0;
    for (const auto& room : document_->Level().Rooms()) {
        // Distance is |dx| + |dy| in 64 bits, so differences across the whole 32-bit range cannot
        // overflow; a room at (3, -2) seen from (0, 0) is 3 + 2 = 5 away.
        const std::int64_t distance = std::abs(std::int64_t{room->X()} - x_) + std::abs(std::int64_t{room->Y()} - y_);
        // The strict < keeps the earliest room on a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = room.get();
            nearestDistance = distance;
        }
    }
    return nearest && GoTo(nearest->X(), nearest->Y());
}

bool TRoomNavigation::FollowShift(int index)
{
    if (!room_)
        return false;
    // Index 0, 1, 2 maps to 'A', 'B', 'C'; index 1 gives 'B', and the first shift with that letter
    // from the position wins.
    const char letter = static_cast<char>('A' + index);
    // document_ is only reached with a room shown, and room_ is set only while a document is
    // followed, since SetDocument clears it.
    for (const TPWShift& shift : document_->Level().Shifts.ShiftsFrom(x_, y_))
        if (shift.Index == letter)
            return GoTo(shift.ToRoomX, shift.ToRoomY);
    return false;
}

std::array<bool, 3> TRoomNavigation::ShiftsToFollow() const
{
    std::array<bool, 3> shifts{};
    if (room_)
        for (const TPWShift& shift : document_->Level().Shifts.ShiftsFrom(x_, y_))
            if (shift.Index >= 'A' && shift.Index <= 'C')
                shifts[static_cast<std::size_t>(shift.Index - 'A')] = true;
    return shifts;
}

void TRoomNavigation::DocumentChanged(const TLevelChange& change)
{
    // A room listed both as removed and as inserted was moved; this test must come before the
    // plain removal test, which would otherwise catch it.
    if (room_ && Contains(change.Removed, room_) && Contains(change.Inserted, room_)) {
        // Moved: the room stays the one shown, at its new position.
        x_ = room_->X();
        y_ = room_->Y();
        Show(room_);
    } else if (room_ && Contains(change.Removed, room_)) {
        // The position stays while the room goes, so an undo that brings a room back there can
        // show it again.
        Show(nullptr);
    } else if (!room_ && !change.Inserted.empty()) {
        // With no room shown, any insertion might have restored one at the kept position; RoomAt
        // decides.
        if (TPWRoom* back = document_->Level().RoomAt(x_, y_))
            Show(back);
    } else if (room_ && Contains(change.Changed, room_) && OnRoomEdited) {
        OnRoomEdited();
    }
}

void TRoomNavigation::Show(TPWRoom* room)
{
    // OnRoomChanged fires even when the same room is shown again.
    room_ = room;
    if (OnRoomChanged)
        OnRoomChanged();
}

}  // namespace rw
