/*
 * Adds new-level, which creates a level of one room, and add-room, which loads a level, appends an
 * empty room through an editing command and saves the result to another folder. add-room takes the
 * room parameters from --like, else from --params, else from the level's first room, else
 * DefaultRoomParams. The option pointers kept beside the argument fields record whether an
 * optional argument was given at all.
 */
#include <filesystem>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/files.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/room_position.h"
#include "editing/add_room_edit.h"
#include "editing/level_document.h"
#include "level/new_level.h"

namespace rw::cli {

namespace fs = std::filesystem;

namespace {

TRoomParams ParseRoomParams(const std::string& text)
{
    // Asks ParseNumberList for RoomParamCount numbers. Each must fit in a byte, so "1,2,0,0,0,300"
    // is rejected as a whole.
    const auto numbers = ParseNumberList(text, RoomParamCount, "--params");
    TRoomParams params{};
    for (int i = 0; i < RoomParamCount; ++i) {
        if (numbers[i] < 0 || numbers[i] > 255)
            throw TUsageError("--params takes six numbers from 0 to 255, not \"" + text + "\"");
        params[i] = static_cast<std::uint8_t>(numbers[i]);
    }
    return params;
}

struct TNewLevelArguments {
    std::string OutDir;
    std::string Author;
    std::string Room = "1000,1000";
    std::string Params = "1,2,0,0,0,1";
    std::string Name;
    CLI::Option* NameOption = nullptr;
};

void NewLevel(const TNewLevelArguments& args, const TGlobalOptions& options)
{
    // Name is set only when --name appears, so --name "" gives an empty name rather than the
    // default.
    TNewLevel level{std::nullopt, args.Author, ParseRoomPosition(args.Room), ParseRoomParams(args.Params)};
    if (*args.NameOption)
        level.Name = args.Name;
    // "." and "out/" name folders too: the folder's own name is the last one of its full path.
    const fs::path folder = fs::absolute(fs::path(args.OutDir)).lexically_normal();
    const fs::path named = folder.has_filename() ? folder : folder.parent_path();
    // With OUTDIR out/ inside /work, CreateNewLevel gets the parent /work and the name out.
    CreateNewLevel(named.parent_path().string(), named.filename().string(), level, options.Log);
    // The printed path is built from OUTDIR as given, not from the absolute folder.
    PrintJson(TJson{{"saved", Latin1ToUtf8(ResolveInFolder(WithTrailingSlash(args.OutDir), "Map.bin"))}, {"rooms", 1}});
}

struct TAddRoomArguments {
    std::string Level;
    std::string OutDir;
    std::string Room;
    std::string Like;
    std::string Params;
    CLI::Option* LikeOption = nullptr;
    CLI::Option* ParamsOption = nullptr;
};

void AddRoom(const TAddRoomArguments& args, const TGlobalOptions& options)
{
    const TMapPosition position = ParseRoomPosition(args.Room);
    std::optional<TMapPosition> like;
    // Testing the option rather than the string tells whether --like was given.
    if (*args.LikeOption)
        like = ParseRoomPosition(args.Like);
    TRoomParams params = DefaultRoomParams;
    if (*args.ParamsOption)
        params = ParseRoomParams(args.Params);
    TLevelDocument document(LoadLevel(args.Level, options));
    const TPWLevel& level = document.Level();
    // Without --like or --params, the first room's parameters are used; DefaultRoomParams stays
    // only for a level with no rooms.
    if (like)
        params = ParamsOf(RoomAtPosition(level, *like).Data);
    else if (!*args.ParamsOption && !level.Rooms().empty())
        params = ParamsOf(level.Rooms().front()->Data);
    // The edit is made and applied at once through Redo. Graphics are skipped, matching a level
    // loaded without them.
    TAddRoomEdit::Make(document, position, params, TGraphicsLoading::Skip)->Redo(document);
    // The printed position is the new room's X and Y as an array.
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(document.Level(), args.OutDir))},
                    {"added", TJson::array({position.X, position.Y})}});
}

}  // namespace

std::vector<TCommand> AddRoomCommands(CLI::App& app, const TGlobalOptions& options)
{
    auto newLevel = std::make_shared<TNewLevelArguments>();
    CLI::App* maker = app.add_subcommand("new-level", "Make a new level of one empty room");
    maker->add_option("OUTDIR", newLevel->OutDir, "Folder of the new level (missing or empty)")->required();
    newLevel->NameOption = maker->add_option("--name", newLevel->Name, "The world's name (default: the folder's name)");
    maker->add_option("--author", newLevel->Author, "The world's author (default: empty)");
    maker->add_option("--room", newLevel->Room, "Position X,Y of the room (default 1000,1000)");
    maker->add_option("--params", newLevel->Params,
                      "TilesetA,TilesetB,AtmosA,AtmosB,Music,Background of the room (default 1,2,0,0,0,1)");

    auto addRoom = std::make_shared<TAddRoomArguments>();
    CLI::App* adder = app.add_subcommand("add-room", "Append an empty room");
    adder->add_option("LEVEL", addRoom->Level, "Level folder or its map file")->required();
    adder->add_option("OUTDIR", addRoom->OutDir, "Folder to save to (created when missing)")->required();
    adder->add_option("--room", addRoom->Room, "Position X,Y of the new room")->required();
    addRoom->LikeOption = adder->add_option("--like", addRoom->Like, "Take the parameters of the room at X,Y");
    addRoom->ParamsOption =
        adder->add_option("--params", addRoom->Params, "TilesetA,TilesetB,AtmosA,AtmosB,Music,Background of the room");
    // --like and --params cannot be given together, and CLI11 reports giving both as a parse
    // error.
    addRoom->LikeOption->excludes(addRoom->ParamsOption);

    return {{maker, [newLevel, &options] { NewLevel(*newLevel, options); }},
            {adder, [addRoom, &options] { AddRoom(*addRoom, options); }}};
}

}  // namespace rw::cli
