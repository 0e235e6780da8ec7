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
#include "level/level.h"

namespace rw::cli {

namespace {

struct TFindArguments {
    std::string Level;
    std::string Tile;
    std::string Object;
    std::string Text;
    std::vector<std::string> Select;
    CLI::Option* TileOption = nullptr;
    CLI::Option* ObjectOption = nullptr;
    CLI::Option* TextOption = nullptr;
};

std::uint8_t ByteArgument(std::int32_t value, const char* what)
{
    if (value < 0 || value > 255)
        throw TUsageError(std::string(what) + " is 0 to 255, not " + std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

// Every room in list order, or the selected ones in list order.
std::vector<TPWRoom*> RoomsToSearch(const TPWLevel& level, const std::vector<std::string>& rectangles)
{
    std::vector<TPWRoom*> rooms;
    if (rectangles.empty()) {
        for (const auto& room : level.Rooms())
            rooms.push_back(room.get());
        return rooms;
    }
    const TRoomSelection selection = SelectRooms(level, rectangles);
    for (const auto& room : level.Rooms())
        if (selection.Contains(*room))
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
        printer.Field("Text", Latin1ToUtf8(finding.Room->ScriptLines[static_cast<std::size_t>(finding.Line)]));
    }
    printer.Finish();
}

int LayerArgument(std::int32_t value, int first, int last)
{
    if (value < first || value > last)
        throw TUsageError("The layer is " + std::to_string(first) + " to " + std::to_string(last) + ", not " +
                          std::to_string(value));
    return value;
}

using TQuery = std::variant<TTileQuery, TObjectQuery, std::string>;

TQuery QueryOf(const TFindArguments& args)
{
    if (*args.TileOption) {
        const auto numbers = ParseNumberList(args.Tile, 2, "--tile", ':');
        return TTileQuery{LayerArgument(numbers[0], 0, TileLayerCount - 1), ByteArgument(numbers[1], "A tile")};
    }
    if (*args.ObjectOption) {
        const auto numbers = ParseNumberList(args.Object, 3, "--object", ':');
        return TObjectQuery{LayerArgument(numbers[0], TileLayerCount, TileLayerCount + ObjectLayerCount - 1),
                            ByteArgument(numbers[1], "A bank"), ByteArgument(numbers[2], "An object")};
    }
    if (*args.TextOption && !args.Text.empty())
        return args.Text;
    throw TUsageError("find needs one of --tile L:T, --object L:B:O, --text TEXT (not empty)");
}

void Find(const TFindArguments& args, const TGlobalOptions& options)
{
    const TQuery query = QueryOf(args);
    const auto level = LoadLevel(args.Level, options);
    const std::vector<TPWRoom*> rooms = RoomsToSearch(*level, args.Select);
    if (const auto* tile = std::get_if<TTileQuery>(&query))
        PrintCells(FindCells(rooms, *tile));
    else if (const auto* object = std::get_if<TObjectQuery>(&query))
        PrintCells(FindCells(rooms, *object));
    else
        PrintLines(FindText(rooms, std::get<std::string>(query)));
}

}  // namespace

std::vector<TCommand> AddFindCommands(CLI::App& app, const TGlobalOptions& options)
{
    auto find = std::make_shared<TFindArguments>();
    CLI::App* finder = app.add_subcommand("find", "Cells holding a tile or object, or script lines holding a text");
    finder->add_option("LEVEL", find->Level, "Level folder or its map file")->required();
    find->TileOption = finder->add_option("--tile", find->Tile, "L:T, the tile byte T on tile layer L (0-3)");
    find->ObjectOption = finder->add_option("--object", find->Object, "L:B:O, object O of bank B on object layer L (4-7)");
    find->TextOption = finder->add_option("--text", find->Text, "A text in the rooms' script lines, letter case kept");
    finder->add_option("--select", find->Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)");
    const std::vector<CLI::Option*> queries{find->TileOption, find->ObjectOption, find->TextOption};
    for (CLI::Option* query : queries)
        for (CLI::Option* other : queries)
            if (query != other)
                query->excludes(other);
    return {{finder, [find, &options] { Find(*find, options); }}};
}

}  // namespace rw::cli
