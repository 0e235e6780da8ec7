#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/edit_command.h"
#include "editing/level_document.h"

namespace rw {

// A change of bytes of one room's record: a paint stroke, placed objects, a fill, a tileset
// change. It keeps only the bytes it changed, each with its old and new value.
class TRecordEdit final : public TEditCommand {
public:
    // The edit that stores `writes` into the room, loading the tilesets they name first (which
    // may throw TError), or none when no write changes a byte. Edits with the same nonzero
    // `stroke` in the same room merge, as one press-to-release of the mouse does.
    static std::unique_ptr<TRecordEdit> Make(TLevelDocument& document, std::string name, TPWRoom& room,
                                             const std::vector<TByteWrite>& writes, std::uint64_t stroke = 0);

    std::string Name() const override { return name_; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;
    bool MergeWith(const TEditCommand& next) override;
    std::optional<TMapPosition> Room() const override { return TMapPosition{room_.X(), room_.Y()}; }

    std::size_t ChangedBytes() const { return changes_.size(); }

private:
    struct TChange {
        int Offset;
        std::uint8_t Old;
        std::uint8_t New;
    };

    TRecordEdit(std::string name, TPWRoom& room, std::vector<TChange> changes, std::uint64_t stroke)
        : name_(std::move(name)), room_(room), changes_(std::move(changes)), stroke_(stroke)
    {
    }
    void Write(TLevelDocument& document, bool forward) const;

    std::string name_;
    TPWRoom& room_;
    std::vector<TChange> changes_;
    std::uint64_t stroke_;
};

}  // namespace rw
