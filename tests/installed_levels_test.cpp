/*
 * Checks ScanInstalledLevels, which fills a list with the levels in the game folder's Worlds
 * folder. When there is no list, its result tells why: there is no game folder, no Worlds folder,
 * or no level. A level is a subfolder that holds both a map file and a world file, whose names may
 * be in any case. Entries come in the directory's own order with an empty level name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "level/installed_levels.h"
#include "support/fixtures.h"

namespace rw {
namespace {

// An empty name skips that file, so a folder can lack its map or its world file; the map is always
// written empty.
void MakeLevel(const std::string& folder, const std::string& mapName, const std::string& worldName, const std::string& world)
{
    std::filesystem::create_directories(folder);
    if (!mapName.empty())
        test::WriteFile(folder + "/" + mapName, "");
    if (!worldName.empty())
        test::WriteFile(folder + "/" + worldName, world);
}

TEST(InstalledLevels, ScanTellsWhyThereIsNoList)
{
    test::TTempFolder game;
    std::vector<TWorldDesc> entries;
    EXPECT_EQ(ScanInstalledLevels("", entries), isNoGameFolder);
    EXPECT_EQ(ScanInstalledLevels(game / "absent/", entries), isNoGameFolder);
    EXPECT_EQ(ScanInstalledLevels(game.Path(), entries), isNoWorldsFolder);
    MakeLevel(game / "Worlds/OnlyMap", "Map.bin", "", "");
    MakeLevel(game / "Worlds/OnlyWorld", "", "World.ini", "");
    // A map lying directly in Worlds rather than in a subfolder does not make a level.
    test::WriteFile(game / "Worlds/map.bin", "");
    EXPECT_EQ(ScanInstalledLevels(game.Path(), entries), isNoLevel);
    EXPECT_TRUE(entries.empty());
}

TEST(InstalledLevels, ScanListsLevelsWithMapAndWorldInAnyCase)
{
    test::TTempFolder game;
    MakeLevel(game / "worlds/Tower", "MAP.BIN", "world.INI", "");
    MakeLevel(game / "worlds/Caves", "Map.bin", "World.ini", "");
    MakeLevel(game / "worlds/Broken", "Map.bin", "", "");
    std::vector<TWorldDesc> entries;
    ASSERT_EQ(ScanInstalledLevels(game.Path(), entries), isLevelsFound);
    std::vector<std::string> listing;
    // The expected order is the directory's own listing without Broken, so the scan must keep the
    // filesystem's order.
    for (const auto& item : std::filesystem::directory_iterator(game / "worlds"))
        if (item.path().filename() != "Broken")
            listing.push_back(item.path().filename().string());
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].DirName, listing[i]);
        // Path is the folder with a trailing slash.
        EXPECT_EQ(entries[i].Path, game / "worlds/" + listing[i] + "/");
        EXPECT_EQ(entries[i].LevelName, "");
    }
}

}  // namespace
}  // namespace rw
