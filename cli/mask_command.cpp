/*
 * Adds the mask command, which writes one room's passability mask as a greyscale PNG of RoomWidth
 * by RoomHeight pixels. The command parses --room first, then loads the level with tilesets only.
 * It finds the room at that position, writes the PNG and prints the written path as JSON.
 */
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "analysis/passability.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/room_position.h"
#include "level/level.h"
#include "level/png_image.h"

namespace rw::cli {

namespace {

void WriteMask(TPWRoom& room, const std::string& file)
{
    // Passability is worked out for the room if it has not been already, using the tilesets loaded
    // for it.
    const TPassabilityMask& mask = EnsurePassabilityMask(room);
    // The pixels are row-major with no padding: pixel (x, y) is at y * RoomWidth + x, and each
    // mask value becomes its grey level.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(RoomWidth) * RoomHeight);
    for (int y = 0; y < RoomHeight; ++y)
        for (int x = 0; x < RoomWidth; ++x)
            grey[static_cast<std::size_t>(y) * RoomWidth + x] = mask.At(x, y);
    SaveGreyPng(file, RoomWidth, RoomHeight, grey);
}

}  // namespace

std::vector<TCommand> AddMaskCommand(CLI::App& app, const TGlobalOptions& options)
{
    struct TArguments {
        std::string Level;
        std::string Room;
        std::string Output;
    };
    auto args = std::make_shared<TArguments>();
    CLI::App* mask = app.add_subcommand("mask", "Write a room's passability mask as a greyscale PNG");
    mask->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    mask->add_option("--room", args->Room, "Map position of the room, X,Y")->required();
    mask->add_option("-o,--output", args->Output, "PNG file to write, 600 x 240")->required();
    return {{mask, [args, &options] {
                 // Parsing the position before loading reports a malformed --room without reading
                 // the level.
                 const TMapPosition position = ParseRoomPosition(args->Room);
                 // Tilesets are enough for passability, so the gradients are not read.
                 const auto level = LoadLevel(args->Level, options, TGraphics::Tilesets);
                 WriteMask(RoomAtPosition(*level, position), args->Output);
                 PrintJson(TJson{{"written", Latin1ToUtf8(args->Output)}});
             }}};
}

}  // namespace rw::cli
