/*
 * Holds one room's script lines before and after the edit. Redo and Undo hand one or the other to
 * the document's SetScriptLines.
 */
#include "editing/script_edit.h"

#include "editing/level_document.h"
#include "level/room.h"

namespace rw {

std::unique_ptr<TScriptEdit> TScriptEdit::Make(TPWRoom& room, TStringList lines)
{
    if (lines == room.ScriptLines)
        return nullptr;
    return std::unique_ptr<TScriptEdit>(new TScriptEdit(room, room.ScriptLines, std::move(lines)));
}

void TScriptEdit::Redo(TLevelDocument& document) { document.SetScriptLines(room_, after_); }

void TScriptEdit::Undo(TLevelDocument& document) { document.SetScriptLines(room_, before_); }

bool TScriptEdit::MergeWith(const TEditCommand& next)
{
    const auto* other = dynamic_cast<const TScriptEdit*>(&next);
    if (!other || &other->room_ != &room_)
        return false;
    // Any later script edit of the same room merges: this edit keeps its own before lines and
    // takes the other edit's after lines.
    after_ = other->after_;
    return true;
}

std::optional<TMapPosition> TScriptEdit::Room() const { return TMapPosition{room_.X(), room_.Y()}; }

}  // namespace rw
