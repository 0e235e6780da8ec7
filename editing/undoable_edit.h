#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>

#include "editing/edit_command.h"

namespace rw {

class TLevelDocument;

// An edit command on the level's QUndoStack. After each undo and each redo but the first, which
// QUndoStack::push runs where the user made the change, it tells `shown`, so the window can show
// the room the command changed.
class TUndoableEdit final : public QUndoCommand {
public:
    using TShown = std::function<void(const TEditCommand& command)>;

    TUndoableEdit(TLevelDocument& document, std::unique_ptr<TEditCommand> command, TShown shown = {});

    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

    const TEditCommand& Command() const { return *command_; }

private:
    TLevelDocument& document_;
    std::unique_ptr<TEditCommand> command_;
    TShown shown_;
    bool pushed_ = false;
};

}  // namespace rw
