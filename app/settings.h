#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/multi_event.h"
#include "app/text.h"

namespace rw {

// Screen facts the default window layout is computed from. The GUI reads them from the screen;
// the defaults stand for a common desktop.
struct TScreenMetrics {
    int EdgeWidth = 2;
    int EdgeHeight = 2;
    int CaptionHeight = 23;
    int MenuHeight = 20;
    int MenuFontHeight = 15;
    int ScreenWidth = 1920;
    int MaximizedHeight = 1050;
};

// Where a list window stood on the screen and its size, in screen pixels.
struct TWindowPlace {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const TWindowPlace&) const = default;
};

// The list windows whose places are kept, in the order of their lines in Roomwright.ini.
enum TListWindowSlot : std::size_t {
    lwsShiftList,
    lwsShiftsToHere,
    lwsPowerups,
    lwsWallSwims,
    lwsLinkList,
    lwsFindings,
    ListWindowSlotCount
};

// What the program remembers between runs, kept one value per line in Roomwright.ini.
// Messages about a missing, broken or unwritable file go to the function passed in.
class TSettings {
public:
    using TShowMessage = std::function<void(const std::string& text)>;
    static constexpr int RecentCount = 5;

    TSettings(std::string filePath, TShowMessage showMessage, TScreenMetrics metrics = {});

    void SetDefaults();
    void Load();
    void Save();
    // Whoever changes a setting calls this: the file is written at once, so that a program that
    // is killed keeps it, and then OnChanged's subscribers hear of it.
    void Changed();
    // Moves or inserts the path at the front of Recent; letter case does not tell entries apart.
    // Saves and notifies as Changed does, then calls OnRecentChanged.
    void AddRecent(const std::string& path);

    const std::string& FilePath() const { return filePath_; }

    std::string GameFolder;  // empty or ending in '/'
    std::string LevelsFolder;
    std::array<std::string, RecentCount> Recent;  // index 0 is the most recent
    std::int32_t MainLeft = 0;
    std::int32_t MainTop = 0;
    std::array<std::int32_t, 4> LayoutA{};
    bool LayoutFlagB = true;
    std::array<std::int32_t, 4> LayoutB{};
    bool LayoutFlagC = true;
    std::array<std::int32_t, 4> LayoutC{};
    bool LayoutFlagD = true;
    bool AllowWebVersionCheck = true;
    bool AllowWebStats = true;
    // Lines 28 to 33, this port's own; each may be missing, which keeps its default.
    std::string VersionCheckServer;  // scheme and host; empty: no request is ever made
    std::string HomePage;
    std::string BugReportAddress;    // empty: the crash question is not asked
    std::string GameLauncher = "wine";  // starts a Windows Pallowen.exe
    std::int32_t AutosaveSeconds = 60;  // interval of the recovery copy; 0: none
    static constexpr std::int32_t MinRoomViewZoom = 1;
    static constexpr std::int32_t MaxRoomViewZoom = 4;
    std::int32_t RoomViewZoom = MinRoomViewZoom;
    // From line 34 on, one line a list window; none until the window was first placed.
    std::array<std::optional<TWindowPlace>, ListWindowSlotCount> ListWindowPlaces;
    TMultiEvent<TSettings> OnChanged;
    std::function<void(TSettings&)> OnRecentChanged;

private:
    void LoadPortLines(const TStringList& lines);

    const std::string filePath_;
    const TShowMessage showMessage_;
    const TScreenMetrics metrics_;
};

// A Roomwright.ini that is already beside the executable (a portable copy, the build tree's demo
// runs), else the one in the user's configuration folder (XDG), which need not exist yet: an
// installed program never writes beside itself. Empty when the user has no home folder.
std::string DefaultSettingsFilePath(const std::string& executableFolder);

}  // namespace rw
