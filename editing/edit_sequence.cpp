#include "editing/edit_sequence.h"

namespace rw {

void TEditSequence::Redo(TLevelDocument& document)
{
    for (const auto& edit : edits_)
        edit->Redo(document);
}

void TEditSequence::Undo(TLevelDocument& document)
{
    for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit)
        (*edit)->Undo(document);
}

}  // namespace rw
