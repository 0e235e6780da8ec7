/*
 * Registers the powerups, wallswims and links subcommands; each loads the level named on the
 * command line and prints its findings as JSON records through TJsonRecordPrinter. The three
 * subcommands share one level string, held by a shared_ptr, which the parser fills and the run
 * lambdas read later. Wall swims take two routes. With a log, the checker runs after the whole
 * load. Without one, the check is built from a callback that LoadLevel calls with the empty level;
 * its text goes into a memory buffer, which is written to stdout once Wait returns.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "analysis/link_checker.h"
#include "analysis/powerup_list.h"
#include "analysis/wall_swim_beside_load.h"
#include "analysis/wall_swim_checker.h"
#include "app/error.h"
#include "app/huge_pages.h"
#include "cli/commands.h"
#include "cli/json_records.h"
#include "cli/level_loading.h"
#include "level/level.h"

namespace rw::cli {

namespace {

// Writes one record of six fields per finding, in the order the checker holds them; Finish closes
// the array, so a level with no findings prints "[]".
void PrintFindings(const TWallSwimChecker& checker, TJsonRecordPrinter& printer)
{
    for (const TWallSwim& f : checker.Findings()) {
        printer.Record();
        printer.Field("RoomX", f.RoomX);
        printer.Field("RoomY", f.RoomY);
        printer.Field("X1", f.X1);
        printer.Field("Y1", f.Y1);
        printer.Field("X2", f.X2);
        printer.Field("Y2", f.Y2);
    }
    printer.Finish();
}

void PrintWallSwims(const std::string& level, const TGlobalOptions& options)
{
    // A log lists the steps in the order they run, and so runs them in order.
    if (options.Log) {
        // The checker gets the log and runs only after LoadLevel has returned the full level,
        // loaded with its tilesets.
        TWallSwimChecker checker(options.Log);
        checker.Check(*LoadLevel(level, options, TGraphics::Tilesets));
        TJsonRecordPrinter printer;
        PrintFindings(checker, printer);
        return;
    }
    // The text, too, is made beside the load, into memory that is cheap to get fresh.
    std::vector<char, THugePageAllocator<char>> text;
    // Runs once the check is done. It reserves about 110 bytes per finding (1000 findings reserve
    // 110000 bytes), and its printer appends each flushed piece to text, so nothing reaches stdout
    // before the write below.
    const auto makeText = [&text](const TWallSwimChecker& checker) {
        constexpr std::size_t RecordBytes = 110;  // some 103 on a large level
        text.reserve(checker.Findings().size() * RecordBytes);
        TJsonRecordPrinter printer([&text](std::string_view piece) { text.insert(text.end(), piece.begin(), piece.end()); });
        PrintFindings(checker, printer);
    };
    // Empty until LoadLevel's callback constructs the check on the level it hands over; Wait below
    // reaches it through the optional.
    std::optional<TWallSwimBesideLoad> check;
    const auto loaded =
        LoadLevel(level, options, TGraphics::NotNeeded, [&](TPWLevel& empty) { check.emplace(empty, makeText); });
    // A TError raised while waiting is passed to GraphicsNeeded, and what that returns is thrown
    // in its place.
    try {
        check->Wait();
    } catch (const TError& error) {
        throw GraphicsNeeded(error);
    }
    // The whole JSON text goes out in one write and is flushed straight away.
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
}

}  // namespace

// The run lambdas capture options by reference, so options must outlive the returned commands.
std::vector<TCommand> AddAnalysisCommands(CLI::App& app, const TGlobalOptions& options)
{
    // One string serves the LEVEL option of all three subcommands; the shared_ptr keeps it alive
    // inside the run lambdas after this function returns.
    auto level = std::make_shared<std::string>();
    std::vector<TCommand> commands;

    CLI::App* powerups = app.add_subcommand("powerups", "Every powerup of the level in scan order");
    powerups->add_option("LEVEL", *level, "Level folder or its map file")->required();
    // Name is derived from Kind by PowerupName, so each record carries both the number and its
    // name.
    commands.push_back({powerups, [level, &options] {
                            TPowerupList list;
                            list.Scan(*LoadLevel(*level, options));
                            TJsonRecordPrinter printer;
                            for (const TPowerup& p : list.Entries()) {
                                printer.Record();
                                printer.Field("Kind", p.Kind);
                                printer.Field("Name", PowerupName(p.Kind));
                                printer.Field("RoomX", p.RoomX);
                                printer.Field("RoomY", p.RoomY);
                                printer.Field("Layer", p.Layer);
                                printer.Field("X", p.X);
                                printer.Field("Y", p.Y);
                            }
                            printer.Finish();
                        }});

    CLI::App* wallswims = app.add_subcommand("wallswims", "Possible wall swims along the rooms' edges");
    wallswims->add_option("LEVEL", *level, "Level folder or its map file")->required();
    commands.push_back({wallswims, [level, &options] { PrintWallSwims(*level, options); }});

    CLI::App* links = app.add_subcommand("links", "Shifts, warps and rooms whose links lead nowhere or cannot be reached");
    links->add_option("LEVEL", *level, "Level folder or its map file")->required();
    commands.push_back({links, [level, &options] {
                            TJsonRecordPrinter printer;
                            // Each record starts with the kind's name; then std::visit picks the
                            // Field overload that matches the type held in each field's value.
                            for (const TLinkFinding& finding : CheckLinks(*LoadLevel(*level, options))) {
                                printer.Record();
                                printer.Field("Kind", std::string(LinkKindName(finding.Kind)));
                                for (const TLinkField& field : Fields(finding))
                                    std::visit([&](const auto& value) { printer.Field(field.Name, value); }, field.Value);
                            }
                            printer.Finish();
                        }});
    return commands;
}

}  // namespace rw::cli
