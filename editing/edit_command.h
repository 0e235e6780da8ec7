#pragma once

#include <optional>
#include <string>

#include "level/map_position.h"

namespace rw {

class TLevelDocument;

// One change the user made, owning what it needs to go back and forth. Redo applies it (also
// the first time); Undo restores the level as it was before. Neither throws: whatever can fail
// is done when the command is made.
class TEditCommand {
public:
    virtual ~TEditCommand() = default;

    // The name the Edit menu shows after "Undo " and "Redo ".
    virtual std::string Name() const = 0;
    virtual void Redo(TLevelDocument& document) = 0;
    virtual void Undo(TLevelDocument& document) = 0;
    // Takes `next`, already applied right after this one, into this command when both belong to
    // one user action (one paint stroke, one run of typing); returns whether it did.
    virtual bool MergeWith(const TEditCommand& /*next*/) { return false; }
    // The room the change is seen in, which undo and redo show.
    virtual std::optional<TMapPosition> Room() const { return std::nullopt; }
};

}  // namespace rw
