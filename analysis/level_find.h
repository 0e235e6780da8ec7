#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rw {

class TPWRoom;

// A tile byte on one of the tile layers 0 to 3.
struct TTileQuery {
    int Layer = 0;
    std::uint8_t Tile = 0;
};

// An object, by bank and number, on one of the object layers 4 to 7.
struct TObjectQuery {
    int Layer = 4;
    std::uint8_t Bank = 0;
    std::uint8_t Object = 0;
};

struct TCellFinding {
    TPWRoom* Room = nullptr;
    int Layer = 0;
    int X = 0;
    int Y = 0;
    friend bool operator==(const TCellFinding&, const TCellFinding&) = default;
};

// A script line that holds the text, by its index in the room's lines.
struct TLineFinding {
    TPWRoom* Room = nullptr;
    int Line = 0;
    friend bool operator==(const TLineFinding&, const TLineFinding&) = default;
};

// The cells of the rooms, in the order given, that hold the tile or object, row by row.
// Throws TError on a layer outside the query's range.
std::vector<TCellFinding> FindCells(const std::vector<TPWRoom*>& rooms, const TTileQuery& query);
std::vector<TCellFinding> FindCells(const std::vector<TPWRoom*>& rooms, const TObjectQuery& query);
// The script lines holding `text`, bytes compared as they are. Throws TError on an empty text.
std::vector<TLineFinding> FindText(const std::vector<TPWRoom*>& rooms, std::string_view text);

// A find with what replaces its findings: a tile, an object, or a text.
struct TTileSearch {
    TTileQuery Find;
    std::uint8_t Tile = 0;
};
struct TObjectSearch {
    TObjectQuery Find;
    std::uint8_t Bank = 0;
    std::uint8_t Object = 0;
};
struct TTextSearch {
    std::string Find;
    std::string Replacement;
};
using TSearch = std::variant<TTileSearch, TObjectSearch, TTextSearch>;

// The cells a tile or object search finds, or the lines a text search finds.
struct TFindings {
    std::vector<TCellFinding> Cells;
    std::vector<TLineFinding> Lines;
    std::size_t Count() const { return Cells.size() + Lines.size(); }
};
TFindings FindAll(const std::vector<TPWRoom*>& rooms, const TSearch& search);
// Whether replacing changes what it finds: the new value is not the one found.
bool ReplacementChanges(const TSearch& search);

}  // namespace rw
