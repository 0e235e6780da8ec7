#include <memory>
#include <variant>

#include <CLI/CLI.hpp>

#include "analysis/link_checker.h"
#include "analysis/powerup_list.h"
#include "analysis/wall_swim_checker.h"
#include "cli/commands.h"
#include "cli/json_records.h"
#include "cli/level_loading.h"
#include "level/level.h"

namespace rw::cli {

std::vector<TCommand> AddAnalysisCommands(CLI::App& app, const TGlobalOptions& options)
{
    auto level = std::make_shared<std::string>();
    std::vector<TCommand> commands;

    CLI::App* powerups = app.add_subcommand("powerups", "Every powerup of the level in scan order");
    powerups->add_option("LEVEL", *level, "Level folder or its map file")->required();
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
    commands.push_back({wallswims, [level, &options] {
                            TWallSwimChecker checker(options.Log);
                            checker.Check(*LoadLevel(*level, options, TGraphics::Tilesets));
                            TJsonRecordPrinter printer;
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
                        }});

    CLI::App* links = app.add_subcommand("links", "Shifts, warps and rooms whose links lead nowhere or cannot be reached");
    links->add_option("LEVEL", *level, "Level folder or its map file")->required();
    commands.push_back({links, [level, &options] {
                            TJsonRecordPrinter printer;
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
