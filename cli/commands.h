#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace rw {
class TPWLevel;
class TPWLog;
}

namespace rw::cli {

// The global options, and the log when --log asked for one.
struct TGlobalOptions {
    std::string GameFolder;
    bool WantLog = false;
    TPWLog* Log = nullptr;
};

// A subcommand and what runs when the command line chose it.
struct TCommand {
    CLI::App* Parser;
    std::function<void()> Run;
};

// Wrong use that the parser cannot see, such as writing over the input; exit status 2.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of the running program, ending in '/', or empty when it cannot be found.
std::string ExecutableFolder();

// Loads a level folder or map file with the game folder of --game-folder, else of the settings file.
std::unique_ptr<TPWLevel> LoadLevel(const std::string& level, const TGlobalOptions& options);

std::vector<TCommand> AddLevelCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddMaskCommand(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddSettingsCommand(CLI::App& app);

}  // namespace rw::cli
