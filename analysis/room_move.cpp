/*
 * Plans the script-line changes that moving a set of rooms by an offset needs, and counts the
 * links that lead into a set of rooms from outside it. PlanRoomMove refuses an offset that moves a
 * room off the map or onto a room that stays. It then gathers the rooms whose shifts or warps may
 * need new values and asks TMovePlanner for each one's new lines. TMovePlanner knows the moving
 * rooms by position and by address, and keeps each link leading to the same room, following that
 * room when it moves.
 */
#include "analysis/room_move.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "app/error.h"
#include "app/flat_index.h"
#include "level/level.h"

namespace rw {

namespace {

constexpr char ShiftLetters[] = {'A', 'B', 'C'};
// These are, per edge in TEdge order, the step from a room to its plain neighbour; a warp value is
// the target's offset beyond that step.
constexpr std::int64_t StepX[EdgeCount] = {-1, 1, 0, 0};
constexpr std::int64_t StepY[EdgeCount] = {0, 0, -1, 1};

std::string RoomName(std::int32_t x, std::int32_t y)
{
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

std::int32_t Checked(std::int64_t value, const TPWRoom& room)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw TError("The offset moves a shift or warp of room " + RoomName(room.X(), room.Y()) +
                     " past the edge of the map");
    return static_cast<std::int32_t>(value);
}

class TPositions {
public:
    void Add(std::int32_t x, std::int32_t y) { set_.Add(PositionKey(x, y), true); }
    bool Contains(const TMapPosition& position) const { return set_.Find(PositionKey(position.X, position.Y)); }

private:
    TFlatIndex<bool> set_;
};

class TMovePlanner {
public:
    TMovePlanner(const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy) : dx_(dx), dy_(dy)
    {
        for (const TPWRoom* room : rooms) {
            moving_.Add(room->X(), room->Y());
            movingRooms_.Add(reinterpret_cast<std::uintptr_t>(room), true);
        }
    }

    bool Moves(const TPWRoom& room) const { return movingRooms_.Find(reinterpret_cast<std::uintptr_t>(&room)); }
    bool MovesPosition(const TMapPosition& position) const { return moving_.Contains(position); }

    // Where a link that led to `target` leads after the move.
    TMapPosition Follow(const TMapPosition& target) const
    {
        // A link follows its target only when a moving room stood there: with dx 10, (3, 0)
        // becomes (13, 0) if that room moves, and stays (3, 0) otherwise.
        return moving_.Contains(target) ? TMapPosition{target.X + dx_, target.Y + dy_} : target;
    }
    TMapPosition NewPosition(const TPWRoom& room) const
    {
        return Moves(room) ? TMapPosition{room.X() + dx_, room.Y() + dy_} : TMapPosition{room.X(), room.Y()};
    }

    // The room's lines after the move, or none when they stay.
    std::optional<TStringList> NewLines(TPWRoom& room) const
    {
        std::optional<TStringList> lines;
        const TMapPosition now = NewPosition(room);
        for (const char letter : ShiftLetters) {
            const TShiftKeys keys = room.ReadShiftKeys(letter);
            const auto target = keys.Defined ? keys.TargetRoom(room.X(), room.Y()) : std::nullopt;
            if (!target)
                continue;
            const TMapPosition wanted = Follow(*target);
            // When the unchanged keys, read from the new position, already reach the wanted room,
            // nothing is written; one example is a relative shift in a room that moves along with
            // its target.
            if (keys.TargetRoom(now.X, now.Y) == std::optional{wanted})
                continue;
            // A relative value is the wanted room minus the new position: a room staying at x 0
            // whose target at x 3 moves by 10 gets 13.
            const TMapPosition value =
                keys.Absolute ? wanted
                              : TMapPosition{Checked(std::int64_t{wanted.X} - now.X, room),
                                             Checked(std::int64_t{wanted.Y} - now.Y, room)};
            // This is the value a key counts as when its line is absent: the room's own new
            // position for an absolute shift, and 0 for a relative one.
            const TMapPosition missing = keys.Absolute ? now : TMapPosition{0, 0};
            // ScriptLines is swapped to the lines built so far, so each letter's edit builds on
            // the earlier ones; it is then restored, so the room keeps its own lines.
            const TStringList before = std::exchange(room.ScriptLines, lines.value_or(room.ScriptLines));
            lines = room.ShiftMapLinesSetTo(letter, value, missing);
            room.ScriptLines = before;
        }
        if (room.ContainsObject(0, WarpObject)) {
            auto warpX = room.WarpX;
            auto warpY = room.WarpY;
            bool changed = false;
            for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
                const auto target = room.HasWarp[edge] ? room.EdgeTarget(edge) : std::nullopt;
                if (!target)
                    continue;
                const TMapPosition wanted = Follow(*target);
                // The new value is the target's offset beyond the edge step: a room at (0, 0)
                // whose left warp leads to (-5, 0) gets -5 - 0 + 1 = -4.
                warpX[edge] = Checked(std::int64_t{wanted.X} - now.X - StepX[edge], room);
                warpY[edge] = Checked(std::int64_t{wanted.Y} - now.Y - StepY[edge], room);
                // Only a value that differs from the current one causes the warp lines to be
                // rewritten; edges with no warp keep their values.
                changed = changed || warpX[edge] != room.WarpX[edge] || warpY[edge] != room.WarpY[edge];
            }
            if (changed) {
                const TStringList before = std::exchange(room.ScriptLines, lines.value_or(room.ScriptLines));
                lines = room.WarpLinesSetTo(warpX, warpY);
                room.ScriptLines = before;
            }
        }
        return lines;
    }

private:
    std::int32_t dx_;
    std::int32_t dy_;
    TPositions moving_;
    TFlatIndex<bool> movingRooms_;
};

}  // namespace

const TPWRoom* FirstMoveCollision(const TPWLevel& level, const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy)
{
    TFlatIndex<bool> moving;
    for (const TPWRoom* room : rooms)
        moving.Add(reinterpret_cast<std::uintptr_t>(room), true);
    for (const TPWRoom* room : rooms) {
        const auto target = OffsetPosition(room->X(), room->Y(), dx, dy);
        const TPWRoom* there = target ? level.RoomAt(target->X, target->Y) : nullptr;
        // A room that lands on another moving room is no collision, because that room leaves its
        // place; a target off the map is skipped here.
        if (there && !moving.Find(reinterpret_cast<std::uintptr_t>(there)))
            return room;
    }
    return nullptr;
}

TRoomMove PlanRoomMove(const TPWLevel& level, const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy)
{
    const TMovePlanner planner(rooms, dx, dy);
    TRoomMove move{{}, dx, dy, {}};
    // In list order, each room once.
    TFlatIndex<bool> candidates;
    std::vector<TMapPosition> positions;
    for (TPWRoom* room : rooms) {
        candidates.Add(reinterpret_cast<std::uintptr_t>(room), true);
        positions.push_back({room->X(), room->Y()});
        if (!OffsetPosition(room->X(), room->Y(), dx, dy))
            throw TError("The offset moves room " + RoomName(room->X(), room->Y()) + " past the edge of the map");
    }
    if (const TPWRoom* room = FirstMoveCollision(level, rooms, dx, dy))
        throw TError("Room " + RoomName(room->X(), room->Y()) + " would land on room " +
                     RoomName(room->X() + dx, room->Y() + dy));
    // Rooms whose shifts lead into a moving position become candidates, even when they stay where
    // they are.
    for (const TPWShift& shift : level.Shifts)
        if (planner.MovesPosition({shift.ToRoomX, shift.ToRoomY}))
            if (TPWRoom* from = level.RoomAt(shift.FromRoomX, shift.FromRoomY))
                candidates.Add(reinterpret_cast<std::uintptr_t>(from), true);
    // Of the rooms leading to a moving position, only those with a warp on an edge whose neighbour
    // moves are added.
    for (TPWRoom* room : level.RoomsLeadingTo(positions)) {
        const bool warpsIn = std::ranges::any_of(std::initializer_list<TEdge>{EdgeLeft, EdgeRight, EdgeUp, EdgeDown},
                                                 [&](TEdge edge) {
                                                     return room->HasWarp[edge] && room->Neighbor[edge] &&
                                                            planner.Moves(*room->Neighbor[edge]);
                                                 });
        if (warpsIn)
            candidates.Add(reinterpret_cast<std::uintptr_t>(room), true);
    }
    // Walking the level's own list puts both the moved rooms and the line changes in list order,
    // whatever order `rooms` came in.
    for (const auto& room : level.Rooms()) {
        if (planner.Moves(*room))
            move.Rooms.push_back(room.get());
        if (!candidates.Find(reinterpret_cast<std::uintptr_t>(room.get())))
            continue;
        // Only lines that differ from the current ones enter the plan, together with the old
        // lines; the level itself is left as it was.
        if (auto lines = planner.NewLines(*room))
            if (*lines != room->ScriptLines)
                move.Lines.push_back({room.get(), room->ScriptLines, std::move(*lines)});
    }
    return move;
}

TLinksInto CountLinksInto(const TPWLevel& level, const std::vector<TPWRoom*>& rooms)
{
    TPositions positions;
    std::vector<TMapPosition> places;
    TFlatIndex<bool> leaving;
    for (const TPWRoom* room : rooms) {
        positions.Add(room->X(), room->Y());
        places.push_back({room->X(), room->Y()});
        leaving.Add(reinterpret_cast<std::uintptr_t>(room), true);
    }
    TLinksInto links;
    for (const TPWShift& shift : level.Shifts) {
        const TPWRoom* from = level.RoomAt(shift.FromRoomX, shift.FromRoomY);
        // A shift counts when it leads into the set and its source position holds no room of the
        // set; a source position with no room at all also counts.
        if (positions.Contains({shift.ToRoomX, shift.ToRoomY}) && !(from && leaving.Find(reinterpret_cast<std::uintptr_t>(from))))
            ++links.Shifts;
    }
    for (const TPWRoom* room : level.RoomsLeadingTo(places)) {
        if (leaving.Find(reinterpret_cast<std::uintptr_t>(room)))
            continue;
        // Each edge whose warp leads into the set counts once, so one room can add up to four.
        for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
            if (room->HasWarp[edge] && room->Neighbor[edge] &&
                leaving.Find(reinterpret_cast<std::uintptr_t>(room->Neighbor[edge])))
                ++links.Warps;
    }
    return links;
}

}  // namespace rw
