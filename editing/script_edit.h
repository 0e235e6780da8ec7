#pragma once

#include <memory>

#include "app/text.h"
#include "editing/edit_command.h"

namespace rw {

class TPWRoom;

// New script lines of one room. Typing in one room makes one edit of its keystrokes, as text
// editors merge them.
class TScriptEdit final : public TEditCommand {
public:
    // None when the lines are what the room holds already.
    static std::unique_ptr<TScriptEdit> Make(TPWRoom& room, TStringList lines);

    std::string Name() const override { return "Edit Script"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;
    bool MergeWith(const TEditCommand& next) override;
    std::optional<TMapPosition> Room() const override;

private:
    TScriptEdit(TPWRoom& room, TStringList before, TStringList after)
        : room_(room), before_(std::move(before)), after_(std::move(after))
    {
    }

    TPWRoom& room_;
    TStringList before_;
    TStringList after_;
};

}  // namespace rw
