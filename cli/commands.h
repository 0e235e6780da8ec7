#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace rw {
class TPWLog;
}

namespace rw::cli {

// The global options, and the log when --log asked for one.
struct TGlobalOptions {
    std::string GameFolder;
    std::string SettingsFile;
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

std::vector<TCommand> AddLevelCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddMaskCommand(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddRenderCommand(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddSettingsCommand(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddAnalysisCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddBulkCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddRoomCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddFindCommands(CLI::App& app, const TGlobalOptions& options);
std::vector<TCommand> AddThumbnailCommand(CLI::App& app, const TGlobalOptions& options);

}  // namespace rw::cli
