#pragma once

#include <array>
#include <memory>
#include <string>

#include "editing/edit_command.h"
#include "editing/level_document.h"

namespace rw {

// New name, author and starting powers of the level, as one change. The name and author go into
// the [World] lines; lines of other keys, and a name or author left as it was, keep their bytes.
class TLevelPropertiesEdit final : public TEditCommand {
public:
    // None when nothing changes. Throws TError when the name or author holds a line break: the
    // next line of World.ini would be a key of its own. Both are stored trimmed, as they are read.
    static std::unique_ptr<TLevelPropertiesEdit> Make(const TLevelDocument& document, const std::string& name,
                                                      const std::string& author,
                                                      const std::array<bool, PowerCount>& powers);

    std::string Name() const override { return "Level Properties"; }
    void Redo(TLevelDocument& document) override { document.SetProperties(after_); }
    void Undo(TLevelDocument& document) override { document.SetProperties(before_); }

private:
    TLevelPropertiesEdit(TLevelProperties before, TLevelProperties after)
        : before_(std::move(before)), after_(std::move(after))
    {
    }

    TLevelProperties before_;
    TLevelProperties after_;
};

}  // namespace rw
