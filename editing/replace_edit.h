#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/level_find.h"
#include "editing/edit_sequence.h"

namespace rw {

class TLevelDocument;

// Every finding of a find rewritten as one change: the cells' tile or object, or the found
// text in the found lines: one edit a room.
class TReplaceEdit final : public TEditSequence {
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

private:
    using TEditSequence::TEditSequence;
    static std::unique_ptr<TReplaceEdit> Of(std::vector<std::unique_ptr<TEditCommand>> rooms);
};

// `line` with each non-overlapping `text`, left to right, replaced; `text` is not empty.
std::string ReplaceAll(std::string_view line, std::string_view text, std::string_view replacement);

}  // namespace rw
