/*
 * Turns the findings of a find into one sequence of per-room edits. Tile and object findings
 * become record edits built from byte writes for each cell. Text findings become script edits of a
 * room's whole line list, with every found line rewritten by ReplaceAll. Each run of findings of
 * the same room yields one edit, and Of returns none when no room changes.
 */
#include "editing/replace_edit.h"

#include <string>

#include "editing/level_document.h"
#include "editing/record_edit.h"
#include "editing/script_edit.h"
#include "level/room.h"

namespace rw {

namespace {

// One record edit a room, for the runs of cells of each room in the findings.
template <typename TWritesOf>
std::vector<std::unique_ptr<TEditCommand>> RecordEdits(TLevelDocument& document, const std::vector<TCellFinding>& cells,
                                                       TWritesOf writesOf)
{
    std::vector<std::unique_ptr<TEditCommand>> edits;
    for (std::size_t first = 0; first < cells.size();) {
        TPWRoom& room = *cells[first].Room;
        std::vector<TByteWrite> writes;
        std::size_t next = first;
        // The inner loop runs only while the room stays the same, so a room whose findings are
        // split into two runs gets two edits.
        for (; next < cells.size() && cells[next].Room == &room; ++next)
            writesOf(cells[next], writes);
        if (auto edit = TRecordEdit::Make(document, "Replace", room, writes))
            edits.push_back(std::move(edit));
        first = next;
    }
    return edits;
}

// Cells number row by row: column 3 of row 2 is 2 * RoomColumns + 3.
int CellOf(const TCellFinding& finding) { return finding.Y * RoomColumns + finding.X; }

}  // namespace

std::unique_ptr<TReplaceEdit> TReplaceEdit::Of(std::vector<std::unique_ptr<TEditCommand>> rooms)
{
    if (rooms.empty())
        return nullptr;
    return std::unique_ptr<TReplaceEdit>(new TReplaceEdit(std::move(rooms)));
}

std::unique_ptr<TReplaceEdit> TReplaceEdit::Make(TLevelDocument& document, const TFindings& findings, const TSearch& search)
{
    // The search's kind picks the replacement. Anything that is neither a tile nor an object
    // search is read as a text search, and std::get throws bad_variant_access on any other
    // alternative.
    if (const auto* tile = std::get_if<TTileSearch>(&search))
        return Tiles(document, findings.Cells, tile->Tile);
    if (const auto* object = std::get_if<TObjectSearch>(&search))
        return Objects(document, findings.Cells, object->Bank, object->Object);
    const auto& text = std::get<TTextSearch>(search);
    return Text(findings.Lines, text.Find, text.Replacement);
}

std::unique_ptr<TReplaceEdit> TReplaceEdit::Tiles(TLevelDocument& document, const std::vector<TCellFinding>& cells,
                                                  std::uint8_t tile)
{
    return Of(RecordEdits(document, cells, [tile](const TCellFinding& cell, std::vector<TByteWrite>& writes) {
        writes.push_back({TileOffset(cell.Layer, CellOf(cell)), tile});
    }));
}

std::unique_ptr<TReplaceEdit> TReplaceEdit::Objects(TLevelDocument& document, const std::vector<TCellFinding>& cells,
                                                    std::uint8_t bank, std::uint8_t object)
{
    return Of(RecordEdits(document, cells, [bank, object](const TCellFinding& cell, std::vector<TByteWrite>& writes) {
        writes.push_back({ObjectOffset(cell.Layer, CellOf(cell)), object});
        writes.push_back({BankOffset(cell.Layer, CellOf(cell)), bank});
    }));
}

std::unique_ptr<TReplaceEdit> TReplaceEdit::Text(const std::vector<TLineFinding>& lines, std::string_view text,
                                                 std::string_view replacement)
{
    std::vector<std::unique_ptr<TEditCommand>> edits;
    for (std::size_t first = 0; first < lines.size();) {
        TPWRoom& room = *lines[first].Room;
        // The room's lines are copied and edited, so TScriptEdit::Make can compare the copy with
        // what the room holds and return none when nothing changed.
        TStringList after = room.ScriptLines;
        std::size_t next = first;
        for (; next < lines.size() && lines[next].Room == &room; ++next) {
            std::string& line = after[static_cast<std::size_t>(lines[next].Line)];
            line = ReplaceAll(line, text, replacement);
        }
        if (auto edit = TScriptEdit::Make(room, std::move(after)))
            edits.push_back(std::move(edit));
        first = next;
    }
    return Of(std::move(edits));
}

std::string ReplaceAll(std::string_view line, std::string_view text, std::string_view replacement)
{
    std::string replaced;
    std::size_t from = 0;
    // Each search resumes past the end of the last match, so matches never overlap: replacing "aa"
    // in "aaa" with "b" gives "ba".
    for (std::size_t found = line.find(text); found != std::string_view::npos; found = line.find(text, from)) {
        replaced.append(line.substr(from, found - from)).append(replacement);
        from = found + text.size();
    }
    // The rest after the last match, or the whole line when nothing matched, closes the result.
    return replaced.append(line.substr(from));
}

}  // namespace rw
