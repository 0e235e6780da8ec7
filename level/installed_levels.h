#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace rw {

// One level folder under the game's Worlds folder.
struct TWorldDesc {
    std::string Path;  // the level's folder, ending in '/'
    std::string DirName;
    std::string LevelName;  // empty until read from its World.ini
    std::string LevelAuthor;
};

// What a scan of the installed levels found: a level list, or why there is none.
enum TInstalledScan : int {
    isLevelsFound = 1,
    isNoGameFolder = -1,
    isNoWorldsFolder = -2,
    isNoLevel = -3,
};

// Lists the folders of `gameFolder`'s Worlds folder that hold both a map and a World.ini, in
// the order the directory gives them. Only existence is tested, so it is quick for any number.
TInstalledScan ScanInstalledLevels(const std::string& gameFolder, std::vector<TWorldDesc>& entries);

// Reads the name and author of each level in the background, one after another, and reports
// each on its own thread. It works on its own copy of the folders; destroying it stops it
// and waits, so no report comes after the destructor has returned.
class TWorldParamUpdater {
public:
    using TOnResult = std::function<void(std::size_t index, const std::string& name, const std::string& author)>;

    TWorldParamUpdater(const std::vector<TWorldDesc>& entries, TOnResult onResult);
    ~TWorldParamUpdater() = default;
    TWorldParamUpdater(const TWorldParamUpdater&) = delete;
    TWorldParamUpdater& operator=(const TWorldParamUpdater&) = delete;

private:
    void Execute(const std::stop_token& stop) const;

    const std::vector<std::string> folders_;
    const TOnResult onResult_;
    std::jthread thread_;  // last: it starts once everything it reads is in place
};

}  // namespace rw
