/*
 * Registers the info, rooms, shifts and resave subcommands and builds the JSON each prints. Each
 * subcommand becomes a TCommand that pairs its parser with a closure. When run, the closure loads
 * the level named in the shared arguments, turns it into JSON through InfoJson, RoomJson or the
 * links helpers, and prints it. All four subcommands share one TArguments, and CLI11 fills its
 * fields for whichever subcommand is parsed.
 */
#include <algorithm>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/links_json.h"
#include "level/level.h"

namespace rw::cli {

namespace {

TJson InfoJson(const TPWLevel& level)
{
    TJson powers = TJson::array();
    for (const bool power : level.Powers)
        powers.push_back(power);
    // Stays null for a level with no rooms, so bounds is printed as null and minmax_element is
    // never run over an empty range whose result would be dereferenced.
    TJson bounds = nullptr;
    if (!level.Rooms().empty()) {
        const auto& rooms = level.Rooms();
        // X and Y extremes are searched separately, so they may come from different rooms: rooms
        // at (3,7) and (5,2) give minX 3, maxX 5, minY 2, maxY 7.
        const auto [minX, maxX] = std::minmax_element(rooms.begin(), rooms.end(),
                                                      [](const auto& a, const auto& b) { return a->X() < b->X(); });
        const auto [minY, maxY] = std::minmax_element(rooms.begin(), rooms.end(),
                                                      [](const auto& a, const auto& b) { return a->Y() < b->Y(); });
        bounds = TJson{{"minX", (*minX)->X()}, {"maxX", (*maxX)->X()}, {"minY", (*minY)->Y()}, {"maxY", (*maxY)->Y()}};
    }
    // Text fields pass through Latin1ToUtf8 because the JSON library takes UTF-8 strings. Because
    // TJson is an ordered_json, the keys are printed in the order written here.
    return TJson{
        {"mapFile", Latin1ToUtf8(level.FileName())},
        {"name", Latin1ToUtf8(level.Name)},
        {"author", Latin1ToUtf8(level.Author)},
        {"roomCount", level.Rooms().size()},
        {"start", {{"xMap", level.StartXMap}, {"yMap", level.StartYMap}, {"xPos", level.StartXPos}, {"yPos", level.StartYPos}}},
        {"powers", powers},
        {"bounds", bounds},
    };
}

// One room's position, its six parameters, its script lines and its links to the rooms beyond each
// edge.
TJson RoomJson(const TPWRoom& room)
{
    return TJson{
        {"x", room.X()},
        {"y", room.Y()},
        {"tilesetA", room.Param(TilesetA)},
        {"tilesetB", room.Param(TilesetB)},
        {"atmosA", room.Param(AtmosA)},
        {"atmosB", room.Param(AtmosB)},
        {"music", room.Param(Music)},
        {"background", room.Param(Background)},
        {"scriptLines", TextArray(room.ScriptLines)},
        {"neighbors", NeighborsJson(room)},
        {"warps", WarpsJson(room)},
    };
}

}  // namespace

std::vector<TCommand> AddLevelCommands(CLI::App& app, const TGlobalOptions& options)
{
    struct TArguments {
        std::string Level;
        std::string OutDir;
    };
    // Held by shared pointer so that the fields CLI11 writes during parsing still exist when a
    // closure reads them after parsing.
    auto args = std::make_shared<TArguments>();
    std::vector<TCommand> commands;

    CLI::App* info = app.add_subcommand("info", "The level's name, author, start, powers and extent");
    info->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    // options is captured by reference, so it must outlive the returned commands; main keeps it
    // for the whole run.
    commands.push_back({info, [args, &options] { PrintJson(InfoJson(*LoadLevel(args->Level, options))); }});

    CLI::App* rooms = app.add_subcommand("rooms", "Every room with its parameters and script lines");
    rooms->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    commands.push_back({rooms, [args, &options] {
                            const auto level = LoadLevel(args->Level, options);
                            TJson array = TJson::array();
                            for (const auto& room : level->Rooms())
                                array.push_back(RoomJson(*room));
                            PrintJson(array);
                        }});

    CLI::App* shifts = app.add_subcommand("shifts", "The level's shifts with their targets, in list order");
    shifts->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    // The shifts are streamed by PrintShiftList, never built as one TJson.
    commands.push_back({shifts, [args, &options] { PrintShiftList(LoadLevel(args->Level, options)->Shifts); }});

    CLI::App* resave = app.add_subcommand("resave", "Load the level and save it to OUTDIR");
    resave->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    resave->add_option("OUTDIR", args->OutDir, "Folder to save to (created when missing)")->required();
    // SaveLevelTo refuses an OUTDIR that is the level's own folder. The printed path is the map
    // file it wrote.
    commands.push_back({resave, [args, &options] {
                            const auto level = LoadLevel(args->Level, options);
                            PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(*level, args->OutDir))}});
                        }});
    return commands;
}

}  // namespace rw::cli
