#include <memory>

#include <CLI/CLI.hpp>

#include "analysis/powerup_list.h"
#include "analysis/wall_swim_checker.h"
#include "cli/commands.h"
#include "cli/json_text.h"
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
                            TJson array = TJson::array();
                            for (const TPowerup& p : list.Entries())
                                array.push_back(TJson{{"Kind", p.Kind}, {"Name", PowerupName(p.Kind)}, {"RoomX", p.RoomX},
                                                      {"RoomY", p.RoomY}, {"Layer", p.Layer}, {"X", p.X}, {"Y", p.Y}});
                            PrintJson(array);
                        }});

    CLI::App* wallswims = app.add_subcommand("wallswims", "Possible wall swims along the rooms' edges");
    wallswims->add_option("LEVEL", *level, "Level folder or its map file")->required();
    commands.push_back({wallswims, [level, &options] {
                            TWallSwimChecker checker(options.Log);
                            checker.Check(*LoadLevel(*level, options));
                            TJson array = TJson::array();
                            for (const TWallSwim& f : checker.Findings())
                                array.push_back(TJson{{"RoomX", f.RoomX}, {"RoomY", f.RoomY}, {"X1", f.X1}, {"Y1", f.Y1},
                                                      {"X2", f.X2}, {"Y2", f.Y2}});
                            PrintJson(array);
                        }});
    return commands;
}

}  // namespace rw::cli
