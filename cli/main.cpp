/*
 * Entry point of roomwright-cli. It declares the global options, collects every subcommand with
 * its run function, parses the command line and runs the parsed command. Parse errors and usage
 * errors exit with status 2 and a usage line; other standard exceptions exit with status 1. Every
 * message goes to standard error as a single line through OneLine.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/log.h"
#include "app/version.h"
#include "cli/commands.h"

namespace {

// Writes each delivered log line to standard error as it arrives.
struct TStderrLogWriter {
    // Writes every pending line each time the log delivers, then flushes, so the lines reach
    // standard error without waiting for exit.
    void Deliver(rw::TPWLog& log)
    {
        for (const std::string& line : log.Pending())
            std::cerr << line << '\n';
        std::cerr.flush();
    }
};

// A message for one line of standard error: a file name may hold line breaks and other
// control bytes, which are written as escapes.
std::string OneLine(std::string_view message)
{
    static const char hex[] = "0123456789abcdef";
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        // A tab, 0x09, becomes \x09 and DEL becomes \x7f. Bytes from 0x80 up are kept as they are.
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (byte < 0x20 || byte == 0x7f)
            line += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        else
            line += c;
    }
    return line;
}

int RunCommands(rw::cli::TGlobalOptions& options, const std::vector<rw::cli::TCommand>& commands)
{
    TStderrLogWriter writer;
    std::unique_ptr<rw::TPWLog> log;
    if (options.WantLog) {
        // Made only with --log. Its callback runs each flush at once instead of deferring it.
        log = std::make_unique<rw::TPWLog>(rw::LogInfo, [](const std::function<void()>& flush) { flush(); });
        log->OnLog.Add<&TStderrLogWriter::Deliver>(&writer);
        // log is destroyed when this function returns, so options.Log must not be used after the
        // command has run.
        options.Log = log.get();
    }
    // require_subcommand(1) lets exactly one subcommand parse, so only one command runs here.
    for (const auto& command : commands)
        if (command.Parser->parsed())
            command.Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Inspect, check, render and batch-edit Pallowen levels.", "roomwright-cli"};
    app.set_version_flag("--version", "roomwright-cli " + rw::OwnVersionName());
    app.require_subcommand(1);
    rw::cli::TGlobalOptions options;
    app.add_option("--game-folder", options.GameFolder, "Game folder whose Data/ holds the shared graphics");
    app.add_option("--settings-file", options.SettingsFile, "Settings file to read instead of the usual Roomwright.ini");
    app.add_flag("--log", options.WantLog, "Write the program log to standard error");

    // All the lists are merged into one, so RunCommands can find the parsed subcommand among every
    // command.
    std::vector<rw::cli::TCommand> commands = rw::cli::AddLevelCommands(app, options);
    for (auto more : {rw::cli::AddAnalysisCommands(app, options), rw::cli::AddBulkCommands(app, options),
                      rw::cli::AddRoomCommands(app, options), rw::cli::AddFindCommands(app, options),
                      rw::cli::AddMaskCommand(app, options), rw::cli::AddRenderCommand(app, options),
                      rw::cli::AddSettingsCommand(app, options),
                      rw::cli::AddThumbnailCommand(app, options)})
        for (auto& command : more)
            commands.push_back(std::move(command));

    try {
        // Parsing only fills the argument fields; no command runs until RunCommands.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // app.exit prints the help or version text and returns the exit status for it.
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << "roomwright-cli: " << OneLine(error.what()) << '\n'
                  << "Usage: roomwright-cli [--game-folder DIR] [--settings-file FILE] [--log] COMMAND ARGUMENTS... (see --help)\n";
        return 2;
    }

    try {
        return RunCommands(options, commands);
    } catch (const rw::cli::TUsageError& error) {
        // get_subcommands lists the parsed subcommands, so the hint points at the help of the
        // command that was run.
        std::cerr << "roomwright-cli: " << OneLine(error.what()) << '\n'
                  << "Usage: roomwright-cli " << app.get_subcommands().front()->get_name() << " --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "roomwright-cli: " << OneLine(error.what()) << '\n';
        return 1;
    }
}
