/*
 * Checks the links of a level: its shifts, warps and start position, and whether each room can be
 * reached. TLinkCheck first maps every room position to the earliest room listed there; Run then
 * checks each room in order while gathering all rooms' shift entries into one shared list with
 * per-room start offsets, checks the start, walks outward from the start room, and flags rooms
 * hidden behind an earlier one at the same position. That order is needed because the walk reads
 * the shift list and offsets that only the room loop fills. Run moves its findings out, so a
 * checker serves one call.
 */
#include "analysis/link_checker.h"

#include <array>
#include <deque>

#include "level/level.h"
#include "level/position_table.h"

namespace rw {

namespace {

// Indexed by a TEdge value in Fields, so the names follow the edge enumerators' order.
constexpr std::string_view EdgeNames[EdgeCount] = {"Left", "Right", "Up", "Down"};

bool InsideRoom(std::int32_t column, std::int32_t row)
{
    // Bounds are in cells of a room, not in map positions.
    return column >= 0 && column < RoomColumns && row >= 0 && row < RoomRows;
}

// The shift objects of a room in scan order: letter, column, row.
struct TShiftObject {
    char Letter;
    int Column;
    int Row;
};

std::vector<TShiftObject> ShiftObjectsOf(const TPWRoom& room)
{
    std::vector<TShiftObject> objects;
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell) {
            const std::uint8_t object = room.Data[ObjectOffset(layer, cell)];
            // A shift object is a bank-0 object from ShiftObjectA to ShiftObjectC; its letter is
            // its distance from ShiftObjectA, so ShiftObjectA + 1 gives 'B'.
            if (room.Data[BankOffset(layer, cell)] == 0 && object >= ShiftObjectA && object <= ShiftObjectC)
                objects.push_back({static_cast<char>('A' + object - ShiftObjectA), cell % RoomColumns, cell / RoomColumns});
        }
    return objects;
}

class TLinkCheck {
public:
    explicit TLinkCheck(const TPWLevel& level) : level_(level)
    {
        const auto& positions = level.RoomPositions();
        // Stores index + 1 so that 0 can stand for no room; IsFirst and the walk rely on the table
        // answering with the earliest room added at a position.
        for (std::size_t index = 0; index < positions.size(); ++index)
            firstRoom_.Add(positions[index].X, positions[index].Y, static_cast<std::uint32_t>(index + 1));
    }

    std::vector<TLinkFinding> Run()
    {
        const auto& rooms = level_.Rooms();
        // One entry per room plus a closing one, so room i's shifts are the range from
        // shiftStart_[i] up to shiftStart_[i + 1].
        shiftStart_.reserve(rooms.size() + 1);
        for (const auto& room : rooms) {
            // Recorded before CheckRoom appends this room's shift entries.
            shiftStart_.push_back(shifts_.size());
            CheckRoom(*room);
        }
        shiftStart_.push_back(shifts_.size());
        CheckStart();
        // With no room at the start there is no walk and so no UnreachableRoom finding; CheckStart
        // has already reported StartRoomMissing.
        if (const std::uint32_t start = FirstRoomIndex(level_.StartXMap, level_.StartYMap))
            ReportUnreachable(start - 1);
        // A room not first at its position is reported as hidden, never as unreachable, since the
        // walk's report skips it.
        for (std::size_t index = 0; index < rooms.size(); ++index)
            if (!IsFirst(index))
                Add({.Kind = TLinkKind::HiddenRoom, .RoomX = rooms[index]->X(), .RoomY = rooms[index]->Y()});
        return std::move(findings_);
    }

private:
    void Add(const TLinkFinding& finding) { findings_.push_back(finding); }

    // Index + 1 of the first room at the position, 0 for none.
    std::uint32_t FirstRoomIndex(std::int32_t x, std::int32_t y) const { return firstRoom_.Find(x, y); }
    bool IsFirst(std::size_t index) const
    {
        const TMapPosition position = level_.RoomPositions()[index];
        return FirstRoomIndex(position.X, position.Y) == index + 1;
    }

    void CheckRoom(const TPWRoom& room)
    {
        const std::int32_t x = room.X();
        const std::int32_t y = room.Y();
        const std::vector<TShiftObject> objects = ShiftObjectsOf(room);
        std::array<bool, 3> hasObject{};
        std::array<bool, 3> defined{};
        for (const char letter : {'A', 'B', 'C'})
            defined[letter - 'A'] = room.ReadShiftKeys(letter).Defined;
        for (const TShiftObject& object : objects) {
            hasObject[object.Letter - 'A'] = true;
            // Each object without keys gives its own finding, so two objects with the same letter
            // give two.
            if (!defined[object.Letter - 'A'])
                Add({.Kind = TLinkKind::ShiftObjectWithoutKeys, .RoomX = x, .RoomY = y, .X = object.Column,
                     .Y = object.Row, .Index = object.Letter});
        }

        const std::size_t first = shifts_.size();
        // AppendRoomShifts adds this room's entries to the shared list; the two loops below look
        // only at the part from `first` on, reporting missing targets before outside ones.
        AppendRoomShifts(room, shifts_);
        for (std::size_t i = first; i < shifts_.size(); ++i) {
            const TPWShift& s = shifts_[i];
            if (!level_.RoomAt(s.ToRoomX, s.ToRoomY))
                Add({.Kind = TLinkKind::ShiftTargetMissing, .RoomX = x, .RoomY = y, .X = s.FromX, .Y = s.FromY,
                     .Index = s.Index, .ToRoomX = s.ToRoomX, .ToRoomY = s.ToRoomY});
        }
        for (std::size_t i = first; i < shifts_.size(); ++i) {
            const TPWShift& s = shifts_[i];
            if (!InsideRoom(s.ToX, s.ToY))
                Add({.Kind = TLinkKind::ShiftTargetOutsideRoom, .RoomX = x, .RoomY = y, .X = s.FromX, .Y = s.FromY,
                     .Index = s.Index, .ToX = s.ToX, .ToY = s.ToY});
        }

        for (const char letter : room.ShiftKeyLetters()) {
            // Keys are only a fault when no object of their letter is in the room and at least one
            // of their four values is nonzero.
            if (hasObject[letter - 'A'])
                continue;
            const TShiftKeys keys = room.ReadShiftKeys(letter);
            if (keys.ShiftXMap || keys.ShiftYMap || keys.ShiftXPos || keys.ShiftYPos)
                Add({.Kind = TLinkKind::ShiftKeysWithoutObject, .RoomX = x, .RoomY = y, .Index = letter});
        }

        const bool hasWarpObject = room.ContainsObject(0, WarpObject);
        if (!hasWarpObject && room.HasWarpKeyLine())
            Add({.Kind = TLinkKind::WarpKeysWithoutObject, .RoomX = x, .RoomY = y});
        // Warp edges are only checked when the room holds the warp object.
        if (hasWarpObject)
            for (int edge = 0; edge < EdgeCount; ++edge)
                if (room.HasWarp[edge] && !room.Neighbor[edge])
                    Add({.Kind = TLinkKind::WarpTargetMissing, .RoomX = x, .RoomY = y, .Edge = static_cast<TEdge>(edge)});
    }

    void CheckStart()
    {
        if (!level_.RoomAt(level_.StartXMap, level_.StartYMap))
            Add({.Kind = TLinkKind::StartRoomMissing, .X = level_.StartXMap, .Y = level_.StartYMap});
        if (!InsideRoom(level_.StartXPos, level_.StartYPos))
            Add({.Kind = TLinkKind::StartOutsideRoom, .X = level_.StartXPos, .Y = level_.StartYPos});
    }

    // Shift entries leave from a position, so those of a hidden room count once its position is
    // reached, as well as those of the room the game shows there.
    std::vector<std::vector<std::uint32_t>> ShiftsByFirstRoom() const
    {
        std::vector<std::vector<std::uint32_t>> byRoom(level_.Rooms().size());
        for (std::size_t room = 0; room + 1 < shiftStart_.size(); ++room) {
            // Rooms with no shift entries add nothing; the loop stops before the closing offset.
            if (shiftStart_[room] == shiftStart_[room + 1])
                continue;
            const TMapPosition position = level_.RoomPositions()[room];
            // Every room's own position was added in the constructor, so the lookup is never 0 and
            // the entries are credited to the room shown at that position.
            auto& list = byRoom[FirstRoomIndex(position.X, position.Y) - 1];
            for (std::size_t i = shiftStart_[room]; i < shiftStart_[room + 1]; ++i)
                list.push_back(static_cast<std::uint32_t>(i));
        }
        return byRoom;
    }

    void ReportUnreachable(std::size_t start)
    {
        const auto& rooms = level_.Rooms();
        const auto shiftsFrom = ShiftsByFirstRoom();
        std::vector<bool> reached(rooms.size());
        std::deque<std::size_t> pending;
        // Ignores 0 (a target with no room) and rooms already reached; marking on enqueue keeps
        // each room queued at most once.
        const auto reach = [&](std::uint32_t indexPlusOne) {
            if (indexPlusOne != 0 && !reached[indexPlusOne - 1]) {
                reached[indexPlusOne - 1] = true;
                pending.push_back(indexPlusOne - 1);
            }
        };
        reach(static_cast<std::uint32_t>(start + 1));
        while (!pending.empty()) {
            const std::size_t index = pending.front();
            pending.pop_front();
            // Neighbours and shift targets map to the first room at their position, because only
            // such rooms are visited.
            for (const TPWRoom* neighbor : rooms[index]->Neighbor)
                if (neighbor)
                    reach(FirstRoomIndex(neighbor->X(), neighbor->Y()));
            for (const std::uint32_t shift : shiftsFrom[index])
                reach(FirstRoomIndex(shifts_[shift].ToRoomX, shifts_[shift].ToRoomY));
        }
        // Only first rooms can be unreachable; hidden ones already carry HiddenRoom.
        for (std::size_t index = 0; index < rooms.size(); ++index)
            if (!reached[index] && IsFirst(index))
                Add({.Kind = TLinkKind::UnreachableRoom, .RoomX = rooms[index]->X(), .RoomY = rooms[index]->Y()});
    }

    const TPWLevel& level_;
    TPositionTable<std::uint32_t> firstRoom_;  // index + 1
    std::vector<TPWShift> shifts_;
    std::vector<std::size_t> shiftStart_;  // where each room's entries begin in shifts_
    std::vector<TLinkFinding> findings_;
};

}  // namespace

std::string_view LinkKindName(TLinkKind kind)
{
    // Indexed by the kind's underlying value, so the names must keep the enumerators' order.
    constexpr std::string_view Names[] = {
        "ShiftObjectWithoutKeys", "ShiftTargetMissing", "ShiftTargetOutsideRoom", "ShiftKeysWithoutObject",
        "WarpKeysWithoutObject",  "WarpTargetMissing",  "StartRoomMissing",       "StartOutsideRoom",
        "UnreachableRoom",        "HiddenRoom",
    };
    return Names[static_cast<int>(kind)];
}

std::vector<TLinkField> Fields(const TLinkFinding& f)
{
    const TLinkField roomX{"RoomX", f.RoomX};
    const TLinkField roomY{"RoomY", f.RoomY};
    // The shift letter becomes a one-character string.
    const TLinkField index{"Index", std::string(1, f.Index)};
    switch (f.Kind) {
    case TLinkKind::ShiftObjectWithoutKeys:
        return {roomX, roomY, {"X", f.X}, {"Y", f.Y}, index};
    case TLinkKind::ShiftTargetMissing:
        return {roomX, roomY, {"X", f.X}, {"Y", f.Y}, index, {"ToRoomX", f.ToRoomX}, {"ToRoomY", f.ToRoomY}};
    case TLinkKind::ShiftTargetOutsideRoom:
        return {roomX, roomY, {"X", f.X}, {"Y", f.Y}, index, {"ToX", f.ToX}, {"ToY", f.ToY}};
    case TLinkKind::ShiftKeysWithoutObject:
        return {roomX, roomY, index};
    case TLinkKind::WarpTargetMissing:
        return {roomX, roomY, {"Edge", std::string(EdgeNames[f.Edge])}};
    case TLinkKind::StartRoomMissing:
    case TLinkKind::StartOutsideRoom:
        // The start kinds carry a start position in X and Y, not a room.
        return {{"X", f.X}, {"Y", f.Y}};
    case TLinkKind::WarpKeysWithoutObject:
    case TLinkKind::UnreachableRoom:
    case TLinkKind::HiddenRoom:
        break;
    }
    // Kinds that carry only their room end here with its coordinates.
    return {roomX, roomY};
}

bool HasRoom(const TLinkFinding& finding)
{
    return finding.Kind != TLinkKind::StartRoomMissing && finding.Kind != TLinkKind::StartOutsideRoom;
}

std::vector<TLinkFinding> CheckLinks(const TPWLevel& level) { return TLinkCheck(level).Run(); }

}  // namespace rw
