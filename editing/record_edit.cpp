/*
 * Builds and replays changes of a room's record bytes. Make reduces the writes to one old/new pair
 * per offset. Redo and Undo hand the new or the old bytes to the document's WriteBytes. MergeWith
 * folds a later edit of the same stroke and room into this one.
 */
#include "editing/record_edit.h"

#include <algorithm>

#include "level/room.h"

namespace rw {

std::unique_ptr<TRecordEdit> TRecordEdit::Make(TLevelDocument& document, std::string name, TPWRoom& room,
                                               const std::vector<TByteWrite>& writes, std::uint64_t stroke)
{
    std::vector<TChange> changes;
    for (const TByteWrite& write : writes) {
        const auto existing = std::find_if(changes.begin(), changes.end(),
                                           [&](const TChange& change) { return change.Offset == write.Offset; });
        // A later write to the same offset only replaces the new value. The old value stays the
        // byte the room held before the first write, so writing 5 then 7 over 3 gives 3 to 7.
        if (existing != changes.end())
            existing->New = write.Value;
        else
            changes.push_back({write.Offset, room.Data[static_cast<std::size_t>(write.Offset)], write.Value});
    }
    // Offsets that end at their old value drop out: 3 written to 7 and back to 3 leaves no change.
    std::erase_if(changes, [](const TChange& change) { return change.Old == change.New; });
    if (changes.empty())
        return nullptr;
    // Tilesets load only once the edit is known to change something, so Redo's WriteBytes finds
    // them loaded.
    document.LoadTilesetsFor(writes);
    return std::unique_ptr<TRecordEdit>(new TRecordEdit(std::move(name), room, std::move(changes), stroke));
}

void TRecordEdit::Write(TLevelDocument& document, bool forward) const
{
    std::vector<TByteWrite> writes;
    writes.reserve(changes_.size());
    for (const TChange& change : changes_)
        writes.push_back({change.Offset, forward ? change.New : change.Old});
    document.WriteBytes(room_, writes);
}

void TRecordEdit::Redo(TLevelDocument& document) { Write(document, true); }

void TRecordEdit::Undo(TLevelDocument& document) { Write(document, false); }

bool TRecordEdit::MergeWith(const TEditCommand& next)
{
    const auto* other = dynamic_cast<const TRecordEdit*>(&next);
    // Stroke 0 marks an edit that never merges.
    if (!other || stroke_ == 0 || other->stroke_ != stroke_ || &other->room_ != &room_)
        return false;
    for (const TChange& change : other->changes_) {
        const auto existing = std::find_if(changes_.begin(), changes_.end(),
                                           [&](const TChange& mine) { return mine.Offset == change.Offset; });
        // A merged offset keeps this edit's old value and takes the other edit's new one.
        if (existing != changes_.end())
            existing->New = change.New;
        else
            changes_.push_back(change);
    }
    return true;
}

}  // namespace rw
