/*
 * Keeps the room list, its parallel position list and three indexes consistent as rooms leave,
 * return or move. roomIndex_ holds the earliest room in list order at each position, and
 * sharedPositions_ counts the rooms beyond the first at a position. farEdges_ records where each
 * room's warped edges lead. After each change, rooms whose edges lead to an affected position
 * resolve their neighbours again. Those rooms are found from the positions beside the affected
 * ones and from farEdges_, and a pass over the whole position list is needed only where positions
 * are shared.
 */
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "app/flat_index.h"
#include "level/level.h"

namespace rw {

namespace {

// Turns a list of positions into one lookup per check, so a pass over positions_ costs one probe
// per room.
class TPositionSet {
public:
    explicit TPositionSet(const std::vector<TMapPosition>& positions)
    {
        for (const TMapPosition& position : positions)
            set_.Add(PositionKey(position.X, position.Y), true);
    }
    bool Contains(const TMapPosition& position) const { return set_.Find(PositionKey(position.X, position.Y)); }

private:
    TFlatIndex<bool> set_;
};

// Rooms are keyed by address, so a room is matched whatever its position.
std::uint64_t AddressKey(const TPWRoom* room) { return reinterpret_cast<std::uintptr_t>(room); }

}  // namespace

std::vector<TDetachedRoom> TPWLevel::RemoveRooms(const std::vector<TPWRoom*>& rooms)
{
    // A room not in the level never matches in the pass below, so it is ignored.
    TFlatIndex<bool> leaving;
    for (const TPWRoom* room : rooms)
        leaving.Add(AddressKey(room), true);
    std::vector<TDetachedRoom> detached;
    std::vector<TMapPosition> vacated;
    std::size_t kept = 0;
    // Kept rooms slide forward in order, and each leaving room records its old index. For example,
    // removing B and D from A,B,C,D gives {1,B},{3,D} and leaves A,C.
    for (std::size_t index = 0; index < rooms_.size(); ++index) {
        if (leaving.Find(AddressKey(rooms_[index].get()))) {
            rooms_[index]->inLevel_ = false;
            // A detached room's warped edges no longer lead anywhere in the level.
            farEdges_.Set(rooms_[index].get(), {});
            vacated.push_back(positions_[index]);
            detached.push_back({index, std::move(rooms_[index])});
            continue;
        }
        rooms_[kept] = std::move(rooms_[index]);
        positions_[kept] = positions_[index];
        ++kept;
    }
    rooms_.resize(kept);
    positions_.resize(kept);
    std::vector<TMapPosition> shared;
    // At a shared position the count drops, and the index may still name the leaving room, so it
    // is rebuilt there. For example, three rooms have count 2; after one leaves the count is 1 and
    // the earliest remaining room is indexed.
    for (const TMapPosition& position : vacated) {
        if (Shared(position)) {
            CountSharer(position, -1);
            shared.push_back(position);
        } else {
            roomIndex_.Remove(position.X, position.Y);
        }
    }
    ReindexPositions(shared);
    ResolveNeighborsAround(vacated);
    return detached;
}

void TPWLevel::InsertRooms(std::vector<TDetachedRoom> rooms)
{
    std::vector<std::unique_ptr<TPWRoom>> merged;
    std::vector<TMapPosition> mergedPositions;
    merged.reserve(rooms_.size() + rooms.size());
    mergedPositions.reserve(merged.capacity());
    std::vector<TMapPosition> arrived;
    std::vector<TPWRoom*> arrivedRooms;
    std::size_t old = 0;
    for (TDetachedRoom& room : rooms) {
        // Using the earlier example, A is copied until merged holds 1, then B goes in, then C
        // until merged holds 3, then D. The old < size test appends a room whose index lies past
        // the end instead of looping.
        while (merged.size() < room.Index && old < rooms_.size()) {
            merged.push_back(std::move(rooms_[old]));
            mergedPositions.push_back(positions_[old++]);
        }
        arrived.push_back({room.Room->X(), room.Room->Y()});
        arrivedRooms.push_back(room.Room.get());
        room.Room->inLevel_ = true;
        mergedPositions.push_back(arrived.back());
        merged.push_back(std::move(room.Room));
    }
    while (old < rooms_.size()) {
        merged.push_back(std::move(rooms_[old]));
        mergedPositions.push_back(positions_[old++]);
    }
    rooms_ = std::move(merged);
    positions_ = std::move(mergedPositions);
    std::vector<TMapPosition> shared;
    for (std::size_t at = 0; at < arrived.size(); ++at) {
        // A room alone at its position is the first there; where rooms share one, the list decides.
        if (!roomIndex_.Add(arrived[at].X, arrived[at].Y, arrivedRooms[at])) {
            CountSharer(arrived[at], 1);
            shared.push_back(arrived[at]);
        }
    }
    // An arriving room may come before the room already indexed at its position, so shared
    // positions are reindexed by list order.
    ReindexPositions(shared);
    ResolveNeighborsAround(arrived);
    // Arrived rooms are resolved last, since their neighbours have been stale since removal.
    for (TPWRoom* room : arrivedRooms)
        room->ComputeNeighbors();
}

void TPWLevel::MoveRooms(const std::vector<TPWRoom*>& rooms, std::int64_t dx, std::int64_t dy)
{
    // Removal comes before SetPosition, so the indexes drop each room under its old position.
    std::vector<TDetachedRoom> detached = RemoveRooms(rooms);
    for (TDetachedRoom& room : detached)
        room.Room->SetPosition(static_cast<std::int32_t>(room.Room->X() + dx), static_cast<std::int32_t>(room.Room->Y() + dy));
    InsertRooms(std::move(detached));
}

void TPWLevel::ReindexPositions(const std::vector<TMapPosition>& positions)
{
    if (positions.empty())
        return;
    // Re-adding in list order keeps the first Add at each position, because a later Add fails. The
    // earliest room therefore ends up indexed.
    for (const TMapPosition& position : positions)
        roomIndex_.Remove(position.X, position.Y);
    const TPositionSet changed(positions);
    for (std::size_t index = 0; index < positions_.size(); ++index)
        if (changed.Contains(positions_[index]))
            roomIndex_.Add(positions_[index].X, positions_[index].Y, rooms_[index].get());
}

std::vector<TPWRoom*> TPWLevel::RoomsLeadingTo(const std::vector<TMapPosition>& positions) const
{
    if (positions.empty())
        return {};
    // An edge leads next door unless its warp offsets say otherwise: the rooms beside the
    // positions and those the far-edge index names are all that may lead there. Only rooms
    // beside them that share a position take a pass over the position list.
    std::vector<TPWRoom*> candidates;
    std::vector<TMapPosition> sharedBeside;
    for (const TMapPosition& position : positions)
        for (int edge = 0; edge < EdgeCount; ++edge) {
            // This is the room position whose unwarped edge leads here. For EdgeRight (step +1, 0)
            // and position (5,2), it is (4,2).
            const auto source = OffsetPosition(position.X, position.Y, -EdgeStepX[edge], -EdgeStepY[edge]);
            if (source && Shared(*source))
                sharedBeside.push_back(*source);
            else if (TPWRoom* room = source ? roomIndex_.Find(source->X, source->Y) : nullptr)
                candidates.push_back(room);
        }
    if (!sharedBeside.empty()) {
        const TPositionSet sharedSet(sharedBeside);
        for (std::size_t index = 0; index < positions_.size(); ++index)
            if (sharedSet.Contains(positions_[index]))
                candidates.push_back(rooms_[index].get());
    }
    for (const TMapPosition& position : positions) {
        const std::vector<TPWRoom*>& far = farEdges_.LeadingTo(position);
        candidates.insert(candidates.end(), far.begin(), far.end());
    }
    const TPositionSet targets(positions);
    TFlatIndex<bool> found;
    std::vector<TPWRoom*> rooms;
    // Candidates may repeat, or may have edges warped elsewhere. Each one is kept only if one of
    // its edges actually targets a position, and found keeps it once.
    for (TPWRoom* room : candidates) {
        const bool leads = std::ranges::any_of(std::initializer_list<TEdge>{EdgeLeft, EdgeRight, EdgeUp, EdgeDown},
                                               [&](TEdge edge) {
                                                   const auto target = room->EdgeTarget(edge);
                                                   return target && targets.Contains(*target);
                                               });
        if (leads && found.Add(AddressKey(room), true))
            rooms.push_back(room);
    }
    return rooms;
}

void TPWLevel::ResolveNeighborsAround(const std::vector<TMapPosition>& positions)
{
    for (TPWRoom* room : RoomsLeadingTo(positions))
        room->ComputeNeighbors();
}

bool TPWLevel::Shared(const TMapPosition& position) const
{
    return sharedPositions_.Find(PositionKey(position.X, position.Y)) != 0;
}

// Remove followed by Add replaces the count. A count that falls to 0 leaves no entry, so Shared
// becomes false there. For example, 1 with change -1 removes the key.
void TPWLevel::CountSharer(const TMapPosition& position, int change)
{
    const std::uint64_t key = PositionKey(position.X, position.Y);
    const auto sharers = static_cast<std::uint32_t>(static_cast<std::int64_t>(sharedPositions_.Find(key)) + change);
    sharedPositions_.Remove(key);
    if (sharers != 0)
        sharedPositions_.Add(key, sharers);
}

// Only warped edges are recorded; unwarped edges lead next door, and RoomsLeadingTo finds those by
// adjacency.
void TPWLevel::RecordFarEdges(TPWRoom& room)
{
    std::vector<TMapPosition> targets;
    for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
        if (room.WarpX[edge] != 0 || room.WarpY[edge] != 0)
            if (const auto target = room.EdgeTarget(edge))
                targets.push_back(*target);
    farEdges_.Set(&room, targets);
}

}  // namespace rw
