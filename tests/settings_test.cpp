/*
 * Tests TSettings, which reads and writes the line-based Roomwright.ini. The file holds a header
 * line, the game and levels folders, five recent files, window numbers and flags, and then
 * optional lines for servers, the bug address, launcher, autosave interval, room view zoom and
 * list window places. Load keeps the default of any missing or malformed value and sends a message
 * only for a missing file or a broken header. Save writes every line with CRLF endings. Changed
 * and AddRecent save before notifying subscribers, and DefaultSettingsFilePath chooses where the
 * file lives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/settings.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

class SettingsTest : public ::testing::Test {
protected:
    // Writes the content, then loads a fresh TSettings whose messages are collected in messages.
    TSettings Load(const std::string& content)
    {
        WriteFile(file, content);
        TSettings settings(file, [this](const std::string& text) { messages.push_back(text); });
        settings.Load();
        return settings;
    }

    TTempFolder folder;
    std::string file = folder / "Roomwright.ini";
    TStringList messages;
};

TEST_F(SettingsTest, EmptyFileGivesDefaultsWithoutAMessage)
{
    const TSettings settings = Load("");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(settings.GameFolder, "");
    // An empty file keeps the relative default "Worlds/".
    EXPECT_EQ(settings.LevelsFolder, "Worlds/");
    EXPECT_TRUE(settings.AllowWebVersionCheck);
    EXPECT_EQ(settings.LayoutA[0], 2 * 2 + 652);
}

TEST_F(SettingsTest, HeaderAndGameFolderOnlyDeriveTheLevelsFolder)
{
    // With the levels line missing, the levels folder becomes the game folder plus "Worlds/".
    const TSettings settings = Load("Roomwright.ini v1\r\n/games/Pallowen/\r\n");
    EXPECT_EQ(settings.GameFolder, "/games/Pallowen/");
    EXPECT_EQ(settings.LevelsFolder, "/games/Pallowen/Worlds/");
}

TEST_F(SettingsTest, MissingOrBrokenFileIsReportedAndDefaultsStay)
{
    const struct {
        const char* content;  // null: no file at all
        const char* message;
    } cases[] = {
        {nullptr, "Roomwright.ini not found, using default settings."},
        {"roomwright.ini v1\r\n/games/\r\n", "Roomwright.ini header is broken, settings were lost. Using default settings."},
    };
    // The file is removed and then written only when content is given. The header is compared with
    // its letter case, so "roomwright.ini v1" counts as broken.
    for (const auto& c : cases) {
        messages.clear();
        std::remove(file.c_str());
        TSettings settings(file, [this](const std::string& text) { messages.push_back(text); });
        if (c.content)
            WriteFile(file, c.content);
        settings.Load();
        EXPECT_EQ(messages, TStringList{c.message});
        EXPECT_EQ(settings.GameFolder, "");
        // Unlike an empty file, these cases leave LevelsFolder empty rather than "Worlds/".
        EXPECT_EQ(settings.LevelsFolder, "");
    }
}

TEST_F(SettingsTest, NumbersReplaceDefaultsOnlyWhenWellFormed)
{
    std::string content = "Roomwright.ini v1\n/g/\n/levels/\na\nb\nc\nd\ne\n-40\n12x\n";
    for (int line = 11; line <= 25; ++line)
        content += "7\n";
    content += "0\nyes\n";
    const TSettings settings = Load(content);
    EXPECT_EQ(settings.LevelsFolder, "/levels/");
    EXPECT_EQ(settings.Recent, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(settings.MainLeft, -40);
    EXPECT_EQ(settings.MainTop, 0);  // malformed: default
    EXPECT_EQ(settings.LayoutC[3], 7);
    EXPECT_TRUE(settings.LayoutFlagD);
    EXPECT_FALSE(settings.AllowWebVersionCheck);
    EXPECT_TRUE(settings.AllowWebStats);  // letters: default
}

TEST_F(SettingsTest, SaveWritesAllLinesAndReadsBackTheSame)
{
    TSettings settings(file, [this](const std::string& text) { messages.push_back(text); });
    // A byte above 127 in a path must read back unchanged.
    settings.GameFolder = "/games/P\xE4llowen/";
    settings.LevelsFolder = "/levels/";
    settings.Recent[0] = "/levels/One/Map.bin";
    settings.MainLeft = -3;
    settings.AllowWebStats = false;
    settings.GameLauncher = "/opt/wine-9/bin/wine";
    settings.AutosaveSeconds = 0;
    settings.RoomViewZoom = 3;
    settings.ListWindowPlaces[lwsWallSwims] = TWindowPlace{-20, 30, 400, 500};
    settings.Save();
    const std::string saved = ReadFile(file);
    EXPECT_TRUE(StartsWith(saved, "Roomwright.ini v1\r\n/games/P\xE4llowen/\r\n/levels/\r\n/levels/One/Map.bin\r\n"));
    const TStringList lines = SplitLines(saved);
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[32], "3") << "line 33 is the room view's zoom";
    EXPECT_EQ(TStringList(lines.begin() + 33, lines.end()), (TStringList{"", "", "", "-20,30,400,500", "", ""}));

    TSettings reread(file, [this](const std::string& text) { messages.push_back(text); });
    reread.Load();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(reread.GameFolder, settings.GameFolder);
    EXPECT_EQ(reread.Recent, settings.Recent);
    EXPECT_EQ(reread.MainLeft, -3);
    EXPECT_FALSE(reread.AllowWebStats);
    EXPECT_EQ(reread.LayoutB, settings.LayoutB);
    EXPECT_EQ(reread.GameLauncher, "/opt/wine-9/bin/wine");
    EXPECT_EQ(reread.AutosaveSeconds, 0);
    EXPECT_EQ(reread.RoomViewZoom, 3);
    EXPECT_EQ(reread.ListWindowPlaces, settings.ListWindowPlaces);
    // Saving what was read reproduces the file byte for byte.
    reread.Save();
    EXPECT_EQ(ReadFile(file), saved);
}

// A file of the original's 27 lines, or one cut inside the port's lines, keeps their defaults.
TEST_F(SettingsTest, ThePortsLinesAreEachOptional)
{
    // 27 lines: the header, two folders and 24 lines of 1.
    std::string original = "Roomwright.ini v1\r\n/g/\r\n/g/Worlds/\r\n";
    for (int line = 4; line <= 27; ++line)
        original += "1\r\n";
    const TSettings defaults = Load(original);
    EXPECT_EQ(defaults.VersionCheckServer, "");
    EXPECT_EQ(defaults.GameLauncher, "wine");
    EXPECT_EQ(defaults.AutosaveSeconds, 60);

    const TSettings cut = Load(original + "http://versions.example\r\nhttp://home.example\r\nbugs@example\r\n");
    EXPECT_EQ(cut.VersionCheckServer, "http://versions.example");
    EXPECT_EQ(cut.BugReportAddress, "bugs@example");
    EXPECT_EQ(cut.GameLauncher, "wine");
    EXPECT_EQ(Load(original + "\r\n\r\n\r\nwine64\r\n-5\r\n").AutosaveSeconds, 60) << "no negative interval";
    EXPECT_EQ(Load(original + "\r\n\r\n\r\nwine64\r\n15\r\n").AutosaveSeconds, 15);
    EXPECT_EQ(defaults.RoomViewZoom, 1);
    for (const auto& [line, zoom] : {std::pair{"4", 4}, std::pair{"5", 1}, std::pair{"0", 1}, std::pair{"x", 1}})
        EXPECT_EQ(Load(original + "\r\n\r\n\r\nwine\r\n60\r\n" + line + "\r\n").RoomViewZoom, zoom) << line;
    EXPECT_TRUE(messages.empty());
}

// Lines 34 to 39 hold the list windows' places; a missing or malformed one leaves its window
// where the window puts itself.
TEST_F(SettingsTest, EachListWindowPlaceLineIsOptional)
{
    std::string upToZoom = "Roomwright.ini v1\r\n/g/\r\n/g/Worlds/\r\n";
    for (int line = 4; line <= 33; ++line)
        upToZoom += line == 31 ? "wine\r\n" : "1\r\n";
    const struct {
        const char* Line;
        std::optional<TWindowPlace> Place;
    } cases[] = {
        {"10,20,300,400", TWindowPlace{10, 20, 300, 400}},
        {"-1280,-5,1,1", TWindowPlace{-1280, -5, 1, 1}},
        {"", std::nullopt},
        {"10,20,0,400", std::nullopt},
        {"10,20,300,-4", std::nullopt},
        {"10,20,300", std::nullopt},
        {"10,20,300,400,5", std::nullopt},
        {"10,20,3x0,400", std::nullopt},
        {"10,,300,400", std::nullopt},
    };
    for (const auto& c : cases) {
        const TSettings settings = Load(upToZoom + "\r\n\r\n\r\n" + c.Line + "\r\n");
        EXPECT_EQ(settings.ListWindowPlaces[lwsWallSwims], c.Place) << c.Line;
        EXPECT_FALSE(settings.ListWindowPlaces[lwsShiftList]);
        EXPECT_FALSE(settings.ListWindowPlaces[lwsLinkList]) << "a missing line";
    }
    EXPECT_EQ(Load(upToZoom + "1,2,3,4\r\n").ListWindowPlaces[lwsShiftList], (TWindowPlace{1, 2, 3, 4}));
    EXPECT_TRUE(messages.empty());
}

// Subscribers find the new value already on disk.
class TFileWatcher {
public:
    // Reads the file when notified and records its second line, the game folder, which proves the
    // file was already written.
    explicit TFileWatcher(std::string file) : file_(std::move(file)) {}
    void SettingsChanged(TSettings&) { Seen.push_back(SplitLines(ReadFile(file_)).at(1)); }
    std::vector<std::string> Seen;

private:
    std::string file_;
};

TEST_F(SettingsTest, ChangedAndAddRecentWriteTheFileBeforeTellingSubscribers)
{
    TSettings settings(file, [this](const std::string& text) { messages.push_back(text); });
    TFileWatcher watcher(file);
    settings.OnChanged.Add<&TFileWatcher::SettingsChanged>(&watcher);
    settings.GameFolder = "/games/first/";
    settings.Changed();
    EXPECT_EQ(watcher.Seen, std::vector<std::string>{"/games/first/"});

    settings.GameFolder = "/games/second/";
    // AddRecent saves and notifies as well, picking up the changed game folder.
    settings.AddRecent("/levels/One/Map.bin");
    EXPECT_EQ(watcher.Seen, (std::vector<std::string>{"/games/first/", "/games/second/"}));
    TSettings reread(file, [this](const std::string& text) { messages.push_back(text); });
    reread.Load();
    EXPECT_EQ(reread.Recent[0], "/levels/One/Map.bin");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsTest, FailedSaveReportsAndKeepsTheOldFile)
{
    WriteFile(file, "Roomwright.ini v1\r\n/old/\r\n");
    TSettings settings(file, [this](const std::string& text) { messages.push_back(text); });
    settings.GameFolder = "/new/";
    {
        // A 40-byte limit on file size makes the write fail; the old file must keep its content.
        test::TFileSizeLimit full(40);
        settings.Save();
    }
    EXPECT_EQ(messages, TStringList{"Cannot write Roomwright.ini, settings will be lost"});
    EXPECT_EQ(ReadFile(file), "Roomwright.ini v1\r\n/old/\r\n");
}

TEST_F(SettingsTest, AddRecentMovesInsertsAndDropsTheOldest)
{
    TSettings settings(file, [](const std::string&) {});
    int changes = 0;
    settings.OnRecentChanged = [&changes](TSettings&) { ++changes; };
    for (const char* path : {"/e", "/d", "/c", "/b", "/a"})
        settings.AddRecent(path);
    EXPECT_EQ(settings.Recent, (std::array<std::string, 5>{"/a", "/b", "/c", "/d", "/e"}));

    // Matching ignores letter case: "/C" replaces "/c" and moves to the front in its new spelling.
    settings.AddRecent("/C");  // known at position 3, in another letter case
    EXPECT_EQ(settings.Recent, (std::array<std::string, 5>{"/C", "/a", "/b", "/d", "/e"}));

    settings.AddRecent("/f");
    EXPECT_EQ(settings.Recent, (std::array<std::string, 5>{"/f", "/C", "/a", "/b", "/d"}));
    // Each of the seven AddRecent calls fires OnRecentChanged once, a move included.
    EXPECT_EQ(changes, 7);
}

// An installed program never writes beside itself: only a file already there (a portable copy)
// keeps it from the user's configuration folder, even when its folder is writable.
TEST_F(SettingsTest, DefaultFileIsBesideTheProgramOnlyWhenAlreadyThere)
{
    // Keeps both variables so that they can be restored or unset at the end.
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    const std::string savedHome = oldHome ? oldHome : "";
    const std::string programFolder = folder / "bin/";
    std::filesystem::create_directories(programFolder);
    ::setenv("XDG_CONFIG_HOME", "/config", 1);
    ::setenv("HOME", "/home/author", 1);
    // An absolute XDG_CONFIG_HOME is used, with a Roomwright subfolder.
    EXPECT_EQ(DefaultSettingsFilePath(programFolder), "/config/Roomwright/Roomwright.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative XDG_CONFIG_HOME is ignored and HOME/.config is used instead.
    EXPECT_EQ(DefaultSettingsFilePath(programFolder), "/home/author/.config/Roomwright/Roomwright.ini");
    WriteFile(programFolder + "Roomwright.ini", "");
    // A file already beside the program takes precedence over both.
    EXPECT_EQ(DefaultSettingsFilePath(programFolder), programFolder + "Roomwright.ini");
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace rw
