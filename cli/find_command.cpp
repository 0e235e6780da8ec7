/*
 * Registers find and replace, which build their options the same way. Exactly one of --tile,
 * --object and --text turns into a TSearch variant. FindAll then searches every room, or the
 * selected ones, in list order. Find prints the matching cells or script lines as JSON records.
 * Replace applies a TReplaceEdit to a TLevelDocument, saves the level to OUTDIR and prints the
 * number changed. The query is parsed before the level is loaded, so malformed arguments fail
 * before any loading.
 */
#include <memory>
#include <variant>

#include <CLI/CLI.hpp>

#include "analysis/level_find.h"
#include "analysis/room_selection.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/json_records.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "editing/level_document.h"
#include "editing/replace_edit.h"
#include "level/level.h"

namespace rw::cli {

namespace {

// The arguments of find and of replace, which adds the output folder and the new values.
struct TQueryArguments {
    std::string Level;
    std::string OutDir;
    std::string Tile;
    std::string Object;
    std::string Text;
    std::vector<std::string> Select;
    // Set by AddQueryOptions; their bool conversion tells which of the three queries was given.
    CLI::Option* TileOption = nullptr;
    CLI::Option* ObjectOption = nullptr;
    CLI::Option* TextOption = nullptr;
};

// Rejects values outside 0 to 255; 256 for a tile gives "A tile is 0 to 255, not 256".
std::uint8_t ByteArgument(std::int32_t value, const char* what)
{
    if (value < 0 || value > 255)
        throw TUsageError(std::string(what) + " is 0 to 255, not " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

// Both ends are inclusive; the value comes back unchanged when in range.
int LayerArgument(std::int32_t value, int first, int last)
{
    if (value < first || value > last)
        throw TUsageError("The layer is " + std::to_string(first) + " to " + std::to_string(last) + ", not " +
                          std::to_string(value));
    return value;
}

// The tile query of the numbers' first two, the object query of their first three.
TTileQuery TileQuery(const std::vector<std::int32_t>& numbers)
{
    // Tile layers run from 0 to TileLayerCount - 1.
    return {LayerArgument(numbers[0], 0, TileLayerCount - 1), ByteArgument(numbers[1], "A tile")};
}

TObjectQuery ObjectQuery(const std::vector<std::int32_t>& numbers)
{
    // Object layers are numbered after the tile layers, from TileLayerCount onward.
    return {LayerArgument(numbers[0], TileLayerCount, TileLayerCount + ObjectLayerCount - 1),
            ByteArgument(numbers[1], "A bank"), ByteArgument(numbers[2], "An object")};
}

// Being noreturn lets the query builders end on this call without a return statement.
[[noreturn]] void ThrowNoQuery(const char* command, const char* forms)
{
    throw TUsageError(std::string(command) + " needs one of " + forms);
}

// Numbers are colon separated, so "--tile 2:17" asks for tile 17 on layer 2. The replacement parts
// are left 0 here, and an empty --text falls through to the usage error.
TSearch FindQueryOf(const TQueryArguments& args)
{
    if (*args.TileOption)
        return TTileSearch{TileQuery(ParseNumberList(args.Tile, 2, "--tile", ':')), 0};
    if (*args.ObjectOption)
        return TObjectSearch{ObjectQuery(ParseNumberList(args.Object, 3, "--object", ':')), 0, 0};
    if (*args.TextOption && !args.Text.empty())
        return TTextSearch{args.Text, {}};
    ThrowNoQuery("find", "--tile L:T, --object L:B:O, --text TEXT (not empty)");
}

// "OLD:NEW", a colon inside either written as "\:".
TTextSearch TextReplaceOf(const std::string& argument)
{
    // A backslash counts only before a colon; anywhere else it is kept as written. "a\:b:c" gives
    // OLD "a:b" and NEW "c", "a:b:c" gives three parts and fails, and "a:" gives an empty NEW,
    // which is accepted.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (argument[i] == '\\' && i + 1 < argument.size() && argument[i + 1] == ':')
            parts.back() += argument[++i];
        else if (argument[i] == ':')
            parts.emplace_back();
        else
            parts.back() += argument[i];
    }
    if (parts.size() != 2 || parts[0].empty())
        throw TUsageError("--text takes OLD:NEW with OLD not empty and a colon inside either written as \\:, not \"" +
                          argument + "\"");
    return {parts[0], parts[1]};
}

TSearch ReplaceQueryOf(const TQueryArguments& args)
{
    // The first numbers form the same query that find would use and the last gives the new tile:
    // "1:5:9" turns tile 5 on layer 1 into 9.
    if (*args.TileOption) {
        const auto numbers = ParseNumberList(args.Tile, 3, "--tile", ':');
        return TTileSearch{TileQuery(numbers), ByteArgument(numbers[2], "A tile")};
    }
    if (*args.ObjectOption) {
        const auto numbers = ParseNumberList(args.Object, 5, "--object", ':');
        return TObjectSearch{ObjectQuery(numbers), ByteArgument(numbers[3], "A bank"), ByteArgument(numbers[4], "An object")};
    }
    // No empty check is needed here, because TextReplaceOf rejects an empty OLD.
    if (*args.TextOption)
        return TextReplaceOf(args.Text);
    ThrowNoQuery("replace", "--tile L:T:U, --object L:B:O:B2:O2, --text OLD:NEW");
}

// Every room in list order, or the selected ones in list order.
std::vector<TPWRoom*> RoomsToSearch(const TPWLevel& level, const std::vector<std::string>& rectangles)
{
    // With rectangles, only the selected rooms are searched, put back into the level's list order.
    if (!rectangles.empty())
        return SelectRooms(level, rectangles).InListOrder(level);
    std::vector<TPWRoom*> rooms;
    for (const auto& room : level.Rooms())
        rooms.push_back(room.get());
    return rooms;
}

void PrintCells(const std::vector<TCellFinding>& findings)
{
    TJsonRecordPrinter printer;
    for (const TCellFinding& finding : findings) {
        printer.Record();
        printer.Field("RoomX", finding.Room->X());
        printer.Field("RoomY", finding.Room->Y());
        printer.Field("Layer", finding.Layer);
        printer.Field("X", finding.X);
        printer.Field("Y", finding.Y);
    }
    printer.Finish();
}

void PrintLines(const std::vector<TLineFinding>& findings)
{
    TJsonRecordPrinter printer;
    for (const TLineFinding& finding : findings) {
        printer.Record();
        printer.Field("RoomX", finding.Room->X());
        printer.Field("RoomY", finding.Room->Y());
        printer.Field("Line", finding.Line);
        // Line indexes the room's ScriptLines, and the line is converted from Latin-1 to UTF-8 for
        // the JSON text.
        printer.Field("Text", Latin1ToUtf8(finding.Room->ScriptLines[static_cast<std::size_t>(finding.Line)]));
    }
    printer.Finish();
}

void Find(const TQueryArguments& args, const TGlobalOptions& options)
{
    const TSearch search = FindQueryOf(args);
    const auto level = LoadLevel(args.Level, options);
    const TFindings findings = FindAll(RoomsToSearch(*level, args.Select), search);
    // A text search fills Lines, and tile and object searches fill Cells, so the variant's kind
    // decides which list is printed.
    if (std::holds_alternative<TTextSearch>(search))
        PrintLines(findings.Lines);
    else
        PrintCells(findings.Cells);
}

void Replace(const TQueryArguments& args, const TGlobalOptions& options)
{
    const TSearch search = ReplaceQueryOf(args);
    TLevelDocument document(LoadLevel(args.Level, options));
    const TFindings findings = FindAll(RoomsToSearch(document.Level(), args.Select), search);
    // Make can give no edit; the level is then saved as loaded.
    if (const auto edit = TReplaceEdit::Make(document, findings, search))
        edit->Redo(document);
    // The count is every finding, unless ReplacementChanges says this search changes nothing, in
    // which case it is 0.
    const std::size_t changed = ReplacementChanges(search) ? findings.Count() : 0;
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(document.Level(), args.OutDir))}, {"changed", changed}});
}

// The options of a find or replace command; exactly one of --tile, --object and --text.
void AddQueryOptions(CLI::App& command, TQueryArguments& args, const char* tile, const char* object, const char* text)
{
    command.add_option("LEVEL", args.Level, "Level folder or its map file")->required();
    args.TileOption = command.add_option("--tile", args.Tile, tile);
    args.ObjectOption = command.add_option("--object", args.Object, object);
    args.TextOption = command.add_option("--text", args.Text, text);
    command.add_option("--select", args.Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)");
    // Each of the three options excludes the other two, so the parser rejects a second query
    // option; none at all is caught by the query builders.
    for (CLI::Option* query : {args.TileOption, args.ObjectOption, args.TextOption})
        for (CLI::Option* other : {args.TileOption, args.ObjectOption, args.TextOption})
            if (query != other)
                query->excludes(other);
}

}  // namespace

std::vector<TCommand> AddFindCommands(CLI::App& app, const TGlobalOptions& options)
{
    auto find = std::make_shared<TQueryArguments>();
    CLI::App* finder = app.add_subcommand("find", "Cells holding a tile or object, or script lines holding a text");
    AddQueryOptions(*finder, *find, "L:T, the tile byte T on tile layer L (0-3)",
                    "L:B:O, object O of bank B on object layer L (4-7)", "A text in the rooms' script lines, letter case kept");

    auto replace = std::make_shared<TQueryArguments>();
    CLI::App* replacer = app.add_subcommand("replace", "Rewrite every finding of the matching find");
    AddQueryOptions(*replacer, *replace, "L:T:U, tile T on tile layer L becomes U",
                    "L:B:O:B2:O2, object O of bank B on object layer L becomes object O2 of bank B2",
                    "OLD:NEW, each OLD in the script lines becomes NEW (a colon in either written as \\:)");
    // OUTDIR is added after LEVEL, so it is the second positional argument of replace.
    replacer->add_option("OUTDIR", replace->OutDir, "Folder to save to (created when missing)")->required();

    return {{finder, [find, &options] { Find(*find, options); }},
            {replacer, [replace, &options] { Replace(*replace, options); }}};
}

}  // namespace rw::cli
