/*
 * Applies a sequence's commands inside one document batch, so their room changes are announced
 * once.
 */
#include "editing/edit_sequence.h"

#include "editing/level_document.h"

namespace rw {

void TEditSequence::Redo(TLevelDocument& document)
{
    TLevelDocument::TBatch batch(document);
    for (const auto& edit : edits_)
        edit->Redo(document);
    batch.End();
}

void TEditSequence::Undo(TLevelDocument& document)
{
    TLevelDocument::TBatch batch(document);
    // Undoing in reverse lets each command find the level as it left it.
    for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit)
        (*edit)->Undo(document);
    batch.End();
}

}  // namespace rw
