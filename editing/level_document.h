#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/multi_event.h"
#include "app/text.h"
#include "level/level.h"

namespace rw {

// One byte of a room record to store.
struct TByteWrite {
    int Offset = 0;
    std::uint8_t Value = 0;
    friend bool operator==(const TByteWrite&, const TByteWrite&) = default;
};

// Where a new game of the level begins, and with which powers.
struct TStartPosition {
    std::int32_t XMap = 0;
    std::int32_t YMap = 0;
    std::int32_t XPos = 0;
    std::int32_t YPos = 0;
    std::array<bool, PowerCount> Powers{};
    friend bool operator==(const TStartPosition&, const TStartPosition&) = default;
};

// The body of World.ini's [World] section, which holds the world's name and author, and the
// powers a new game begins with.
struct TLevelProperties {
    TStringList WorldLines;
    std::array<bool, PowerCount> Powers{};
    friend bool operator==(const TLevelProperties&, const TLevelProperties&) = default;
};

// What one change of the document touched, so that views and lists redraw only that.
struct TLevelChange {
    std::vector<TPWRoom*> Changed;   // record or script lines
    std::vector<TPWRoom*> Inserted;
    std::vector<TPWRoom*> Removed;   // already out of the level: compare, never read
    bool StartMoved = false;
    bool PropertiesChanged = false;  // the world's lines, name and author, or the start's powers
};

// The open level and the only way to change it once loaded. Each primitive refreshes everything
// derived from what it changed (tileset references and pictures, warps, neighbours, cached
// masks, the shift list, the position index) and then announces the change: first OnChange
// with the details, then the level's OnChanged, which the views follow. Whether the level counts
// as modified is the undo stack's business, not the document's.
class TLevelDocument {
public:
    explicit TLevelDocument(std::unique_ptr<TPWLevel> level);
    ~TLevelDocument();
    TLevelDocument(const TLevelDocument&) = delete;
    TLevelDocument& operator=(const TLevelDocument&) = delete;

    TPWLevel& Level() const { return *level_; }

    // Reads the tilesets that the parameter bytes among the writes name; throws TError when one
    // cannot be read. Commands call it before they first apply, so that applying never fails.
    void LoadTilesetsFor(const std::vector<TByteWrite>& writes);
    // Stores bytes of the room's record, in order. Tilesets they name must be loaded.
    void WriteBytes(TPWRoom& room, const std::vector<TByteWrite>& writes);
    void SetScriptLines(TPWRoom& room, const TStringList& lines);
    TStartPosition Start() const;
    void SetStart(const TStartPosition& start);
    TLevelProperties Properties() const;
    // Name and Author follow the new lines.
    void SetProperties(const TLevelProperties& properties);
    // As the level's own operations, with the neighbours and the shift list following.
    void InsertRooms(std::vector<TDetachedRoom> rooms);
    std::vector<TDetachedRoom> RemoveRooms(const std::vector<TPWRoom*>& rooms);
    // Moves the rooms by the offset (every new position free of rooms that stay), then gives the
    // rooms in `lines` their lines and sets the start, as one change: the moved rooms count as
    // removed and inserted again, the other rooms with new lines as changed.
    void MoveRooms(const std::vector<TPWRoom*>& rooms, std::int64_t dx, std::int64_t dy,
                   const std::vector<std::pair<TPWRoom*, const TStringList*>>& lines, const TStartPosition& start);

    // While a batch is open, record and line changes refresh the shift list and are announced
    // once, at its end, as one change: a command over many rooms costs one pass over the level,
    // not one a room. Batches nest; the outermost one's end announces.
    class TBatch {
    public:
        explicit TBatch(TLevelDocument& document) : document_(document) { ++document_.batchDepth_; }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        // Left by an exception, the batch refreshes the shift list but announces nothing.
        ~TBatch();
        // Refreshes and announces what the batch held.
        void End();

    private:
        TLevelDocument& document_;
        bool ended_ = false;
    };

    TMultiEvent<const TLevelChange> OnChange;

private:
    void RoomChanged(TPWRoom& room, bool shifts);
    void FlushBatch();
    void Announce(const TLevelChange& change);
    void StoreStart(const TStartPosition& start);

    std::unique_ptr<TPWLevel> level_;
    int batchDepth_ = 0;
    std::vector<TPWRoom*> batchShifted_;
    std::vector<TPWRoom*> batchChanged_;
};

}  // namespace rw
