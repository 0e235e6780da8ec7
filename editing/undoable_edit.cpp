/*
 * Wraps an edit command for Qt's undo stack. Redo and undo forward to the command on the shared
 * document and then hand the command to the callback.
 */
#include "editing/undoable_edit.h"

#include <QString>

namespace rw {

TUndoableEdit::TUndoableEdit(TLevelDocument& document, std::unique_ptr<TEditCommand> command, TShown shown)
    : document_(document), command_(std::move(command)), shown_(std::move(shown))
{
    setText(QString::fromStdString(command_->Name()));
}

void TUndoableEdit::redo()
{
    command_->Redo(document_);
    if (pushed_ && shown_)
        shown_(*command_);
    pushed_ = true;
}

void TUndoableEdit::undo()
{
    command_->Undo(document_);
    if (shown_)
        shown_(*command_);
}

bool TUndoableEdit::mergeWith(const QUndoCommand* other)
{
    // Every TUndoableEdit reports id 1, and Qt offers merges only between commands with equal ids,
    // so the cast always meets another TUndoableEdit.
    return command_->MergeWith(static_cast<const TUndoableEdit*>(other)->Command());
}

}  // namespace rw
