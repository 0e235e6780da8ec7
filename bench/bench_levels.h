#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace rw {
class TPWLevel;
}

namespace rw::bench {

// The demo game folder whose tilesets and gradients the generated levels use.
const std::string& GameFolder();
void SetGameFolder(std::string folder);

// One generated level of a given number of rooms: its files, written once per run into a
// temporary folder, and the map's bytes as stored and uncompressed.
struct TBenchLevel {
    std::string Folder;
    std::string MapFile;
    std::string MapBytes;
    std::string RawMapBytes;
};

// The levels of this run, generated on first use and removed at the end of the run.
class TBenchLevels {
public:
    TBenchLevels();
    ~TBenchLevels();
    TBenchLevels(const TBenchLevels&) = delete;
    TBenchLevels& operator=(const TBenchLevels&) = delete;

    const TBenchLevel& Files(std::int32_t rooms);
    // The level loaded once and kept for the benchmarks that only read it.
    TPWLevel& Loaded(std::int32_t rooms);
    // A folder of this run's temporary folder for output, ending in '/'.
    std::string OutputFolder(const std::string& name) const;

private:
    std::string root_;
    std::map<std::int32_t, TBenchLevel> files_;
    std::map<std::int32_t, std::unique_ptr<TPWLevel>> loaded_;
};

TBenchLevels& Levels();

// A fresh level loaded from the generated files.
std::unique_ptr<TPWLevel> LoadBenchLevel(std::int32_t rooms);

}  // namespace rw::bench
