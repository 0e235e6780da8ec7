/*
 * Finds the cells of a list of rooms that hold a given tile byte or object, and the script lines
 * that hold a text, and tells whether a search's replacement would alter what it finds. FindAll
 * picks the finder from the TSearch alternative and fills only the matching vector of TFindings.
 * Both cell finders share one scan helper that walks each room's cells in index order and turns
 * the index into a column and row; each finder only supplies the byte test. Findings keep the
 * order of the rooms, so a room listed twice is reported twice.
 */
#include "analysis/level_find.h"

#include <string>

#include "app/error.h"
#include "level/room.h"

namespace rw {

namespace {

// Scans the 250 cells of each room at `offset` for cells `matches` accepts.
template <typename TMatches>
std::vector<TCellFinding> FindCellsAt(const std::vector<TPWRoom*>& rooms, int layer, TMatches matches)
{
    std::vector<TCellFinding> findings;
    // Every pointer in `rooms` is dereferenced, so none may be null.
    for (TPWRoom* room : rooms)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (matches(room->Data, cell))
                findings.push_back({room, layer, cell % RoomColumns, cell / RoomColumns});
    return findings;
}

}  // namespace

std::vector<TCellFinding> FindCells(const std::vector<TPWRoom*>& rooms, const TTileQuery& query)
{
    // Checked before any scan, so a bad layer throws even for an empty room list, and the offset
    // helpers only ever see an in-range layer.
    if (query.Layer < 0 || query.Layer >= TileLayerCount)
        throw TError("A tile layer is 0 to 3, not " + std::to_string(query.Layer));
    return FindCellsAt(rooms, query.Layer, [&](const TRoomData& data, int cell) {
        return data[static_cast<std::size_t>(TileOffset(query.Layer, cell))] == query.Tile;
    });
}

std::vector<TCellFinding> FindCells(const std::vector<TPWRoom*>& rooms, const TObjectQuery& query)
{
    if (query.Layer < TileLayerCount || query.Layer >= TileLayerCount + ObjectLayerCount)
        throw TError("An object layer is 4 to 7, not " + std::to_string(query.Layer));
    return FindCellsAt(rooms, query.Layer, [&](const TRoomData& data, int cell) {
        // Both the object byte and its bank must match; the same object number in another bank is
        // not a finding.
        return data[static_cast<std::size_t>(ObjectOffset(query.Layer, cell))] == query.Object &&
               data[static_cast<std::size_t>(BankOffset(query.Layer, cell))] == query.Bank;
    });
}

std::vector<TLineFinding> FindText(const std::vector<TPWRoom*>& rooms, std::string_view text)
{
    // std::string::find reports an empty text at position 0 of every line, so without this check
    // every line would match.
    if (text.empty())
        throw TError("The text to find is empty");
    std::vector<TLineFinding> findings;
    for (TPWRoom* room : rooms)
        for (std::size_t line = 0; line < room->ScriptLines.size(); ++line)
            if (room->ScriptLines[line].find(text) != std::string::npos)
                findings.push_back({room, static_cast<int>(line)});
    return findings;
}

TFindings FindAll(const std::vector<TPWRoom*>& rooms, const TSearch& search)
{
    if (const auto* tile = std::get_if<TTileSearch>(&search))
        return {FindCells(rooms, tile->Find), {}};
    if (const auto* object = std::get_if<TObjectSearch>(&search))
        return {FindCells(rooms, object->Find), {}};
    // With the other two alternatives ruled out, the variant holds a TTextSearch here.
    return {{}, FindText(rooms, std::get<TTextSearch>(search).Find)};
}

// Only the replacement value is compared with the query; the layer takes no part.
bool ReplacementChanges(const TSearch& search)
{
    if (const auto* tile = std::get_if<TTileSearch>(&search))
        return tile->Tile != tile->Find.Tile;
    if (const auto* object = std::get_if<TObjectSearch>(&search))
        return object->Bank != object->Find.Bank || object->Object != object->Find.Object;
    const auto& text = std::get<TTextSearch>(search);
    return text.Replacement != text.Find;
}

}  // namespace rw
