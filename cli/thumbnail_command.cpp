#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/error.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/picture_file.h"
#include "cli/process_limits.h"
#include "level/asset_paths.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "render/room_thumbnail.h"

namespace rw::cli {

namespace {

// File managers run the command on every map file they show, whatever its origin, also while the
// editor saves it, and may hand over the map file alone: it must write nothing but its picture,
// stay small and quick on any input and draw what it can. The
// time leaves a margin for the process's start and end within a second; the rooms bound the load
// (some 3.2 kB each) far above any real level.
constexpr std::size_t ThumbnailBytes = 200u << 20;
constexpr int ThumbnailMilliseconds = 900;
constexpr std::size_t ThumbnailRoomLimit = 20'000;
constexpr int MaxThumbnailSize = 2048;

}  // namespace

std::vector<TCommand> AddThumbnailCommand(CLI::App& app, const TGlobalOptions& options)
{
    struct TArguments {
        std::string Level;
        std::string Output;
        int Size = 256;
    };
    auto args = std::make_shared<TArguments>();
    CLI::App* thumbnail = app.add_subcommand(
        "thumbnail", "Write the level's start room, or its first room, fitted into a square, as a PNG for file managers");
    thumbnail->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    thumbnail->add_option("OUTPUT", args->Output, "PNG file to write")->required();
    thumbnail->add_option("-s,--size", args->Size, "Side of the square in pixels, 1 to 2048")
        ->capture_default_str()
        ->check(CLI::Range(1, MaxThumbnailSize));
    return {{thumbnail, [args, &options] {
                 // Made first, so that it ends after the level has let go of its memory.
                 const TProcessLimits limits(ThumbnailBytes, ThumbnailMilliseconds);
                 const std::string mapFile = LevelMapFile(args->Level);
                 TPWLevel level(options.Log, GameFolderOf(options, mapFile));
                 level.RoomLimit = ThumbnailRoomLimit;
                 level.PictureOnly = true;
                 level.LoadFromFile(mapFile, TGraphicsLoading::Skip);
                 TPWRoom* room = ThumbnailRoom(level);
                 if (!room)
                     throw TError("The level has no rooms to draw");
                 TPWObjectCollection objects;
                 const TThumbnail drawn = RoomThumbnail(*room, args->Size, objects);
                 WritePicture(drawn.Picture, args->Output);
                 PrintJson(TJson{{"written", Latin1ToUtf8(args->Output)},
                                 {"width", drawn.Picture.Width()},
                                 {"height", drawn.Picture.Height()},
                                 {"room", {room->X(), room->Y()}},
                                 {"graphics", !drawn.Plain}});
             }}};
}

}  // namespace rw::cli
