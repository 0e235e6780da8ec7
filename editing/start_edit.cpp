/*
 * Builds a start-position edit that keeps the document's current start for undo, or none when
 * unchanged.
 */
#include "editing/start_edit.h"

namespace rw {

std::unique_ptr<TStartEdit> TStartEdit::Make(const TLevelDocument& document, const TStartPosition& start)
{
    const TStartPosition before = document.Start();
    if (before == start)
        return nullptr;
    return std::unique_ptr<TStartEdit>(new TStartEdit(before, start));
}

}  // namespace rw
