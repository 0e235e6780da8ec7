#pragma once

#include <memory>
#include <string>

#include "level/level.h"
#include "tests/support/fixtures.h"
#include "tools/large_level/large_world.h"

namespace rw::test {

// Saves a generated level of `rooms` rooms as `mapFile`, whose folder must exist.
inline void SaveGeneratedLevel(int rooms, const std::string& mapFile)
{
    TPWLevel generated;
    large::BuildLargeWorld(generated, rooms);
    generated.SaveToFile(mapFile);
}

// A generated level of `rooms` rooms saved in a folder of its own, to be loaded afresh.
class TGeneratedLevelFolder {
public:
    explicit TGeneratedLevelFolder(int rooms) { SaveGeneratedLevel(rooms, MapFile()); }

    std::string MapFile() const { return folder_ / "Map.bin"; }
    std::string operator/(const std::string& name) const { return folder_ / name; }
    // Loaded without graphics: the tilesets and gradients of `gameFolder` stay unread.
    std::unique_ptr<TPWLevel> Load(const std::string& gameFolder) const
    {
        auto level = std::make_unique<TPWLevel>(nullptr, gameFolder);
        level->LoadFromFile(MapFile(), TGraphicsLoading::Skip);
        return level;
    }

private:
    TTempFolder folder_;
};

}  // namespace rw::test
