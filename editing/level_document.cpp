/*
 * Changes the edited level on behalf of edit commands and announces each change as a TLevelChange
 * after updating the level's shift state. Byte writes and script lines mark a room changed. While
 * a TBatch is open, these marks are only gathered; the outermost batch's End sends them as one
 * announcement. Insertion, removal and moving of rooms go straight to the level and are announced
 * at once.
 */
#include "editing/level_document.h"

#include "app/flat_index.h"
#include "level/room.h"
#include "level/tileset.h"

namespace rw {

namespace {

bool IsTilesetByte(int offset) { return offset == TilesetA || offset == TilesetB; }
// Layer 3 and the object layers make the passability mask.
bool ShapesMask(int offset) { return offset >= TileOffset(3, 0) && offset < TilesetA; }
// Object bytes run from ObjectLayerOffset up to the tileset bytes.
bool IsObjectByte(int offset) { return offset >= ObjectLayerOffset && offset < TilesetA; }

bool HoldsShiftObject(const TPWRoom& room)
{
    // Any object numbered from ShiftObjectA through ShiftObjectC counts.
    for (std::uint8_t object = ShiftObjectA; object <= ShiftObjectC; ++object)
        if (room.ContainsObject(0, object))
            return true;
    return false;
}

}  // namespace

TLevelDocument::TLevelDocument(std::unique_ptr<TPWLevel> level) : level_(std::move(level)) {}

TLevelDocument::~TLevelDocument() = default;

void TLevelDocument::LoadTilesetsFor(const std::vector<TByteWrite>& writes)
{
    // Only tilesets not yet loaded are read, so several writes naming one tileset load it once.
    for (const TByteWrite& write : writes)
        if (IsTilesetByte(write.Offset) && !level_->Tilesets[write.Value]->Loaded)
            level_->LoadTileset(write.Value);
}

void TLevelDocument::WriteBytes(TPWRoom& room, const std::vector<TByteWrite>& writes)
{
    bool mask = false;
    bool derived = false;
    // This is checked before the writes, so a room that loses its shift objects still tells the
    // shift state.
    bool shifts = HoldsShiftObject(room);
    for (const TByteWrite& write : writes) {
        room.Data[static_cast<std::size_t>(write.Offset)] = write.Value;
        // A tileset byte changes what every tile means. It therefore discards the mask and
        // refreshes derived data, just as an object write does.
        mask = mask || ShapesMask(write.Offset) || IsTilesetByte(write.Offset);
        derived = derived || IsObjectByte(write.Offset) || IsTilesetByte(write.Offset);
    }
    if (mask)
        room.DiscardPassabilityMask();
    if (derived) {
        room.UpdateFromData();
        shifts = shifts || HoldsShiftObject(room);
    }
    // Shift state is told only when objects or tilesets changed and shift objects were in the room
    // before or after.
    RoomChanged(room, derived && shifts);
}

void TLevelDocument::SetScriptLines(TPWRoom& room, const TStringList& lines)
{
    room.SetScriptLines(lines);
    RoomChanged(room, HoldsShiftObject(room));
}

void TLevelDocument::RoomChanged(TPWRoom& room, bool shifts)
{
    // Inside a batch the room is only recorded. A room changed twice is recorded twice and goes
    // out that way.
    if (batchDepth_ > 0) {
        if (shifts)
            batchShifted_.push_back(&room);
        batchChanged_.push_back(&room);
        return;
    }
    if (shifts)
        level_->Shifts.RoomsChanged(*level_, {&room});
    Announce(TLevelChange{{&room}, {}, {}, false});
}

TLevelDocument::TBatch::~TBatch()
{
    // A batch closed with End has already lowered the depth. This cleanup only runs for a batch
    // left without End.
    if (ended_)
        return;
    if (--document_.batchDepth_ > 0)
        return;
    // The level's own derived state stays right; the announcement is not made while unwinding.
    document_.level_->Shifts.RoomsChanged(*document_.level_, document_.batchShifted_);
    document_.batchShifted_.clear();
    document_.batchChanged_.clear();
}

void TLevelDocument::TBatch::End()
{
    ended_ = true;
    // An inner End only lowers the depth and leaves the records for the outermost batch.
    if (--document_.batchDepth_ == 0)
        document_.FlushBatch();
}

void TLevelDocument::FlushBatch()
{
    // The lists are moved out and cleared first, so a handler that opens a new batch during the
    // announcement finds them empty.
    std::vector<TPWRoom*> shifted = std::move(batchShifted_);
    std::vector<TPWRoom*> changed = std::move(batchChanged_);
    batchShifted_.clear();
    batchChanged_.clear();
    level_->Shifts.RoomsChanged(*level_, shifted);
    // A batch with no room change announces nothing, though the shift state is still told.
    if (!changed.empty())
        Announce(TLevelChange{std::move(changed), {}, {}, false});
}

TStartPosition TLevelDocument::Start() const
{
    return {level_->StartXMap, level_->StartYMap, level_->StartXPos, level_->StartYPos, level_->Powers};
}

void TLevelDocument::SetStart(const TStartPosition& start)
{
    StoreStart(start);
    Announce(TLevelChange{{}, {}, {}, true});
}

TLevelProperties TLevelDocument::Properties() const { return {level_->WorldLines, level_->Powers}; }

void TLevelDocument::SetProperties(const TLevelProperties& properties)
{
    level_->WorldLines = properties.WorldLines;
    // Name and author are derived from the world lines, so they are recomputed whenever those
    // lines change.
    level_->DeriveNameAndAuthor();
    level_->Powers = properties.Powers;
    TLevelChange change;
    change.PropertiesChanged = true;
    Announce(change);
}

void TLevelDocument::StoreStart(const TStartPosition& start)
{
    level_->StartXMap = start.XMap;
    level_->StartYMap = start.YMap;
    level_->StartXPos = start.XPos;
    level_->StartYPos = start.YPos;
    level_->Powers = start.Powers;
}

void TLevelDocument::InsertRooms(std::vector<TDetachedRoom> rooms)
{
    std::vector<TPWRoom*> inserted;
    std::vector<std::size_t> places;
    for (const TDetachedRoom& room : rooms) {
        inserted.push_back(room.Room.get());
        places.push_back(room.Index);
    }
    level_->InsertRooms(std::move(rooms));
    level_->Shifts.RoomsInserted(*level_, places);
    Announce(TLevelChange{{}, std::move(inserted), {}, false});
}

std::vector<TDetachedRoom> TLevelDocument::RemoveRooms(const std::vector<TPWRoom*>& rooms)
{
    std::vector<TDetachedRoom> detached = level_->RemoveRooms(rooms);
    level_->Shifts.RoomsRemoved(*level_, detached);
    std::vector<TPWRoom*> removed;
    for (const TDetachedRoom& room : detached)
        removed.push_back(room.Room.get());
    Announce(TLevelChange{{}, {}, std::move(removed), false});
    return detached;
}

void TLevelDocument::MoveRooms(const std::vector<TPWRoom*>& rooms, std::int64_t dx, std::int64_t dy,
                               const std::vector<std::pair<TPWRoom*, const TStringList*>>& lines,
                               const TStartPosition& start)
{
    level_->MoveRooms(rooms, dx, dy);
    TFlatIndex<bool> moved;
    // A flat index keyed on pointer values makes the "was it moved" test a lookup for each room
    // whose lines are set.
    for (const TPWRoom* room : rooms)
        moved.Add(reinterpret_cast<std::uintptr_t>(room), true);
    // Moved rooms are listed both as inserted and as removed. Rooms whose lines changed without
    // moving are added to Changed below.
    TLevelChange change{{}, rooms, rooms, false};
    for (const auto& [room, roomLines] : lines) {
        room->SetScriptLines(*roomLines);
        if (!moved.Find(reinterpret_cast<std::uintptr_t>(room)))
            change.Changed.push_back(room);
    }
    std::vector<TPWRoom*> shifted = rooms;
    shifted.insert(shifted.end(), change.Changed.begin(), change.Changed.end());
    level_->Shifts.RoomsChanged(*level_, shifted);
    // The start is stored only when it differs from the current one, and StartMoved tells
    // listeners whether it did.
    change.StartMoved = Start() != start;
    if (change.StartMoved)
        StoreStart(start);
    Announce(change);
}

void TLevelDocument::Announce(const TLevelChange& change)
{
    // The details first: a window showing a room that just left lets go of it before the views
    // redraw.
    OnChange.Fire(change);
    level_->OnChanged.Fire(*level_);
}

}  // namespace rw
