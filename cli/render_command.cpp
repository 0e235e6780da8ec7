/*
 * Adds render, which writes one room as the room view draws it, and render-map, which writes the
 * whole level reduced to one PNG. Both take --layers as the editor's strip labels, which
 * ParseLayers checks before the level is loaded, and both load the full graphics. render paints a
 * TRoomPicture with or without its neighbours' strips. render-map builds a TLevelMapPicture at the
 * given scale and draws it with --jobs threads.
 */
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/picture_file.h"
#include "cli/room_position.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "render/map_picture.h"
#include "render/map_picture_file.h"
#include "render/room_picture.h"

namespace rw::cli {

namespace {

// Each thread keeps a room picture of its own (some 6 MB) and the band it draws into.
constexpr int MaxJobs = 256;

// The labels of the editor's layer strip: B the gradient, 0..7 the room layers, P passability.
TMapLayers ParseLayers(const std::string& labels)
{
    // Every layer from BackgroundLayer to PassabilityLayer starts hidden, so only the labels given
    // are shown: an empty string shows none, and a repeated label changes nothing.
    TMapLayers layers;
    for (int index = BackgroundLayer; index <= PassabilityLayer; ++index)
        layers.SetVisible(index, false);
    // "B07p" shows the gradient, layers 0 and 7 and passability. Any other character rejects the
    // whole string as a usage error.
    for (const char label : labels) {
        if (label == 'B' || label == 'b')
            layers.SetVisible(BackgroundLayer, true);
        else if (label == 'P' || label == 'p')
            layers.SetVisible(PassabilityLayer, true);
        else if (label >= '0' && label <= '7')
            layers.SetVisible(label - '0', true);
        else
            throw TUsageError("--layers takes the labels B, 0 to 7 and P, not \"" + labels + "\"");
    }
    return layers;
}

void WriteMap(TPWLevel& level, int scale, const std::string& layers, int jobs, const std::string& file)
{
    // map gives the size and room count printed after the file is written.
    const TLevelMapPicture map(level, scale);
    WriteMapPicture(map, ParseLayers(layers), jobs, file);
    PrintJson(TJson{{"written", Latin1ToUtf8(file)}, {"width", map.Width()}, {"height", map.Height()},
                    {"rooms", map.RoomCount()}});
}

// Pushes the render-map command onto commands and returns its parser.
CLI::App* AddRenderMapCommand(CLI::App& app, const TGlobalOptions& options, std::vector<TCommand>& commands)
{
    struct TArguments {
        std::string Level;
        int Scale = 8;
        std::string Layers = "B01234567";
        std::string Output;
        // hardware_concurrency may return 0, so the default is at least one thread.
        int Jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    };
    auto args = std::make_shared<TArguments>();
    CLI::App* renderMap = app.add_subcommand("render-map", "Write the whole level as one PNG, each room reduced");
    renderMap->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    renderMap->add_option("-o,--output", args->Output, "PNG file to write")->required();
    renderMap->add_option("--scale", args->Scale, "Each N x N square of a room becomes one pixel; N divides 120")
        ->capture_default_str()
        ->check([](const std::string& text) {
            // stoi reads a leading number, so "12abc" is checked as 12; text with no number leaves
            // scale at 0 for IsMapScale to judge.
            int scale = 0;
            try {
                scale = std::stoi(text);
            } catch (const std::exception&) {
            }
            // An empty string tells CLI11 that the value passed; any other text is the error it
            // reports.
            return IsMapScale(scale) ? std::string() : "--scale must divide 120, not " + text;
        });
    renderMap->add_option("--layers", args->Layers, "Layers shown: B gradient, 0 to 7, P passability")
        ->capture_default_str();
    renderMap->add_option("--jobs", args->Jobs, "Threads that draw rooms (default: one a processor core)")
        ->check(CLI::Range(1, MaxJobs));
    commands.push_back({renderMap, [args, &options] {
                            // Called here only for its errors, so a bad --layers is reported as a
                            // usage error before any loading.
                            ParseLayers(args->Layers);
                            const auto level = LoadLevel(args->Level, options, TGraphics::Needed);
                            // Layers are passed on as text and parsed again inside WriteMap.
                            WriteMap(*level, args->Scale, args->Layers, args->Jobs, args->Output);
                        }});
    return renderMap;
}

}  // namespace

std::vector<TCommand> AddRenderCommand(CLI::App& app, const TGlobalOptions& options)
{
    struct TArguments {
        std::string Level;
        std::string Room;
        bool Single = false;
        std::string Layers = "B01234567";
        std::string Output;
    };
    auto args = std::make_shared<TArguments>();
    CLI::App* render = app.add_subcommand("render", "Write the picture the room view shows for a room as a PNG");
    render->add_option("LEVEL", args->Level, "Level folder or its map file")->required();
    render->add_option("--room", args->Room, "Map position of the room, X,Y")->required();
    render->add_flag("--single", args->Single, "The room alone, 600 x 240, without its neighbours' strips");
    render->add_option("--layers", args->Layers, "Layers shown: B gradient, 0 to 7, P passability")
        ->capture_default_str();
    render->add_option("-o,--output", args->Output, "PNG file to write")->required();
    std::vector<TCommand> commands{{render, [args, &options] {
                                        const TMapPosition position = ParseRoomPosition(args->Room);
                                        // Checks --layers before the level is loaded; the result
                                        // is parsed again below, where it is applied.
                                        ParseLayers(args->Layers);
                                        const auto level = LoadLevel(args->Level, options, TGraphics::Needed);
                                        TPWObjectCollection objects;
                                        TRoomPicture picture(objects);
                                        // --single turns off the neighbours' strips and leaves
                                        // only the 600 x 240 room.
                                        picture.SetShowNeighbors(!args->Single);
                                        ParseLayers(args->Layers).ApplyTo(picture);
                                        picture.SetRoom(RoomAtPosition(*level, position));
                                        WritePicture(picture.Paint(), args->Output);
                                        PrintJson(TJson{{"written", Latin1ToUtf8(args->Output)}});
                                    }}};
    // render-map is appended to the same list, so both commands are returned together.
    AddRenderMapCommand(app, options, commands);
    return commands;
}

}  // namespace rw::cli
