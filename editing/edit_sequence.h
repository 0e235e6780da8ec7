#pragma once

#include <memory>
#include <vector>

#include "editing/edit_command.h"

namespace rw {

// Several commands that make one change: applied in order, undone in reverse, announced once.
class TEditSequence : public TEditCommand {
public:
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;

    std::size_t EditCount() const { return edits_.size(); }

protected:
    explicit TEditSequence(std::vector<std::unique_ptr<TEditCommand>> edits) : edits_(std::move(edits)) {}

private:
    std::vector<std::unique_ptr<TEditCommand>> edits_;
};

}  // namespace rw
