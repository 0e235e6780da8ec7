#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/level_find.h"
#include "editing/edit_command.h"

namespace rw {

class TLevelDocument;

// Every finding of a find rewritten as one change: the cells' tile or object, or the found
// text in the found lines. Undo restores the rooms in reverse order.
class TReplaceEdit final : public TEditCommand {
public:
    // The edit that rewrites the findings of the search; none when no byte or line would change.
    static std::unique_ptr<TReplaceEdit> Make(TLevelDocument& document, const TFindings& findings, const TSearch& search);

    // None when no byte or line would change.
    static std::unique_ptr<TReplaceEdit> Tiles(TLevelDocument& document, const std::vector<TCellFinding>& cells,
                                               std::uint8_t tile);
    static std::unique_ptr<TReplaceEdit> Objects(TLevelDocument& document, const std::vector<TCellFinding>& cells,
                                                 std::uint8_t bank, std::uint8_t object);
    // Each non-overlapping `text`, left to right, becomes `replacement`; `text` is not empty.
    static std::unique_ptr<TReplaceEdit> Text(const std::vector<TLineFinding>& lines, std::string_view text,
                                              std::string_view replacement);

    std::string Name() const override { return "Replace"; }
    void Redo(TLevelDocument& document) override;
    void Undo(TLevelDocument& document) override;

    // The rooms the replacement changes.
    std::size_t RoomCount() const { return rooms_.size(); }

private:
    explicit TReplaceEdit(std::vector<std::unique_ptr<TEditCommand>> rooms) : rooms_(std::move(rooms)) {}
    static std::unique_ptr<TReplaceEdit> Of(std::vector<std::unique_ptr<TEditCommand>> rooms);

    std::vector<std::unique_ptr<TEditCommand>> rooms_;
};

// `line` with each non-overlapping `text`, left to right, replaced; `text` is not empty.
std::string ReplaceAll(std::string_view line, std::string_view text, std::string_view replacement);

}  // namespace rw
