#pragma once

#include <memory>

#include "editing/edit_command.h"
#include "editing/level_document.h"

namespace rw {

// A new start position of the level with the powers a new game begins with.
class TStartEdit final : public TEditCommand {
public:
    // None when the level starts there with those powers already.
    static std::unique_ptr<TStartEdit> Make(const TLevelDocument& document, const TStartPosition& start);

    std::string Name() const override { return "Set Start Position"; }
    void Redo(TLevelDocument& document) override { document.SetStart(after_); }
    void Undo(TLevelDocument& document) override { document.SetStart(before_); }
    std::optional<TMapPosition> Room() const override { return TMapPosition{after_.XMap, after_.YMap}; }

private:
    TStartEdit(const TStartPosition& before, const TStartPosition& after) : before_(before), after_(after) {}

    TStartPosition before_;
    TStartPosition after_;
};

}  // namespace rw
