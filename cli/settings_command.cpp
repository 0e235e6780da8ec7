/*
 * Adds a "settings" subcommand that loads the editor's settings file, or the one named by
 * --settings-file, and prints its values as one JSON object. The option writes into a string held
 * by a shared_ptr, so the string outlives this function. The command callback, run later by the
 * parser, then reads what the option filled in.
 */
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/files.h"
#include "app/settings.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"

namespace rw::cli {

namespace {

void PrintSettings(const std::string& file)
{
    // Messages the settings report go to standard error, apart from the JSON.
    TSettings settings(file, [](const std::string& message) { std::cerr << message << '\n'; });
    settings.Load();
    TJson recent = TJson::array();
    for (const auto& entry : settings.Recent)
        recent.push_back(Latin1ToUtf8(entry));
    PrintJson(TJson{
        {"file", Latin1ToUtf8(settings.FilePath())},
        {"GameFolder", Latin1ToUtf8(settings.GameFolder)},
        {"LevelsFolder", Latin1ToUtf8(settings.LevelsFolder)},
        {"Recent", recent},
        {"MainLeft", settings.MainLeft},
        {"MainTop", settings.MainTop},
        {"AllowWebVersionCheck", settings.AllowWebVersionCheck},
        {"AllowWebStats", settings.AllowWebStats},
        {"VersionCheckServer", Latin1ToUtf8(settings.VersionCheckServer)},
        {"HomePage", Latin1ToUtf8(settings.HomePage)},
        {"BugReportAddress", Latin1ToUtf8(settings.BugReportAddress)},
        {"GameLauncher", Latin1ToUtf8(settings.GameLauncher)},
        {"AutosaveSeconds", settings.AutosaveSeconds},
    });
}

}  // namespace

std::vector<TCommand> AddSettingsCommand(CLI::App& app, const TGlobalOptions& options)
{
    auto file = std::make_shared<std::string>();
    CLI::App* settings = app.add_subcommand("settings", "The settings file as the editor reads it");
    settings->add_option("--settings-file", *file, "Settings file to read instead of the editor's own");
    // An empty path, which is the default when the option is absent, falls back to the settings
    // file found from the global options. Those options are captured by reference, so they must
    // outlive the command's run.
    return {{settings, [file, &options] { PrintSettings(file->empty() ? SettingsFileOf(options) : *file); }}};
}

}  // namespace rw::cli
