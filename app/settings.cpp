/*
 * Holds the program's settings and keeps them in a line-per-value text file whose meaning rests on
 * each line's number. Load first resets everything to defaults derived from the screen metrics,
 * then overwrites whatever the file's lines provide; lines that are missing or do not parse keep
 * their defaults. Save writes the same fields in the same order, so the two must change together.
 * Changed saves and then notifies listeners, and AddRecent keeps the recent-file list in
 * most-recent-first order.
 */
#include "app/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/error.h"
#include "app/files.h"
#include "app/text.h"

namespace rw {

namespace {

constexpr const char* Header = "Roomwright.ini v1";
constexpr std::size_t FirstNumberLine = 9;  // 1-based, as the file's lines are counted
constexpr std::size_t LineCount = 27;
constexpr std::size_t FirstPlaceLine = 34;

// The numbers and flags of lines 9 to 27, in file order.
struct TNumberSlot {
    std::int32_t* number = nullptr;
    bool* flag = nullptr;
};

std::array<TNumberSlot, LineCount - FirstNumberLine + 1> NumberSlots(TSettings& s)
{
    return {{{&s.MainLeft}, {&s.MainTop},
             {&s.LayoutA[0]}, {&s.LayoutA[1]}, {&s.LayoutA[2]}, {&s.LayoutA[3]},
             {nullptr, &s.LayoutFlagB}, {&s.LayoutB[0]}, {&s.LayoutB[1]}, {&s.LayoutB[2]}, {&s.LayoutB[3]},
             {nullptr, &s.LayoutFlagC}, {&s.LayoutC[0]}, {&s.LayoutC[1]}, {&s.LayoutC[2]}, {&s.LayoutC[3]},
             {nullptr, &s.LayoutFlagD}, {nullptr, &s.AllowWebVersionCheck}, {nullptr, &s.AllowWebStats}}};
}

// "left,top,width,height"; anything else, or a size that is not positive, is no place.
std::optional<TWindowPlace> ParsePlace(std::string_view text)
{
    std::array<std::int32_t, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        // Every field but the last must end at a comma, and the last must run to the end. "1,2,3"
        // fails at the third field for lacking a comma, and "1,2,3,4,5" fails at the fourth for
        // having one.
        const std::size_t end = std::min(text.find(','), text.size());
        if ((end == text.size()) != last)
            return std::nullopt;
        const auto value = ParseInt32(text.substr(0, end));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        text.remove_prefix(last ? end : end + 1);
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return TWindowPlace{values[0], values[1], values[2], values[3]};
}

std::string PlaceText(const std::optional<TWindowPlace>& place)
{
    if (!place)
        return {};
    return std::to_string(place->Left) + "," + std::to_string(place->Top) + "," + std::to_string(place->Width) + ","
         + std::to_string(place->Height);
}

}  // namespace

TSettings::TSettings(std::string filePath, TShowMessage showMessage, TScreenMetrics metrics)
    : filePath_(std::move(filePath)), showMessage_(std::move(showMessage)), metrics_(metrics)
{
    SetDefaults();
}

void TSettings::SetDefaults()
{
    const TScreenMetrics& m = metrics_;
    // For example, EdgeWidth 4 makes the main width 660; on a screen 1920 wide the remaining width
    // is 1260.
    const std::int32_t mainWidth = 2 * m.EdgeWidth + 652;
    const std::int32_t mainHeight = m.MenuFontHeight + m.CaptionHeight + m.EdgeHeight + m.MenuHeight + 302;
    const std::int32_t restWidth = m.ScreenWidth - mainWidth;
    const std::int32_t restHeight = m.MaximizedHeight - mainHeight - 2 * m.EdgeHeight - 2;
    MainLeft = 0;
    MainTop = 0;
    LayoutA = {mainWidth, 0, restWidth, mainHeight};
    LayoutFlagB = true;
    LayoutB = {mainWidth, mainHeight, restWidth, restHeight};
    LayoutFlagC = true;
    LayoutC = {0, mainHeight, mainWidth, restHeight};
    LayoutFlagD = true;
    AllowWebVersionCheck = true;
    AllowWebStats = true;
    VersionCheckServer.clear();
    HomePage.clear();
    BugReportAddress.clear();
    GameLauncher = "wine";
    AutosaveSeconds = 60;
    RoomViewZoom = MinRoomViewZoom;
    ListWindowPlaces.fill(std::nullopt);
}

void TSettings::Load()
{
    // Resetting first means a short or partly broken file still leaves every field set. An empty
    // file passes the header check and keeps the defaults.
    SetDefaults();
    TStringList lines;
    try {
        lines = ReadTextLines(filePath_);
    } catch (const TError&) {
        showMessage_("Roomwright.ini not found, using default settings.");
        return;
    }
    if (!lines.empty() && lines[0] != Header) {
        showMessage_("Roomwright.ini header is broken, settings were lost. Using default settings.");
        return;
    }
    if (lines.size() >= 2)
        GameFolder = lines[1];
    // With fewer than three lines, the levels folder comes from the game folder, for example
    // "/games/x/" becomes "/games/x/Worlds/".
    LevelsFolder = lines.size() < 3 ? GameFolder + "Worlds/" : lines[2];
    for (std::size_t i = 0; i < Recent.size() && 3 + i < lines.size(); ++i)
        Recent[i] = lines[3 + i];
    const auto slots = NumberSlots(*this);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::size_t index = FirstNumberLine - 1 + i;
        if (index >= lines.size())
            break;
        const auto value = ParseInt32(lines[index]);
        // A line that is not an integer keeps that field's default.
        if (!value)
            continue;
        if (slots[i].number)
            *slots[i].number = *value;
        else
            *slots[i].flag = *value != 0;
    }
    LoadPortLines(lines);
}

void TSettings::LoadPortLines(const TStringList& lines)
{
    // Takes a 1-based line number and returns null past the end of the file.
    const auto line = [&lines](std::size_t number) -> const std::string* {
        return number <= lines.size() ? &lines[number - 1] : nullptr;
    };
    if (const std::string* text = line(28))
        VersionCheckServer = *text;
    if (const std::string* text = line(29))
        HomePage = *text;
    if (const std::string* text = line(30))
        BugReportAddress = *text;
    if (const std::string* text = line(31))
        GameLauncher = *text;
    // A negative autosave interval is ignored, and so is a zoom outside the allowed range below.
    if (const std::string* text = line(32))
        if (const auto seconds = ParseInt32(*text); seconds && *seconds >= 0)
            AutosaveSeconds = *seconds;
    if (const std::string* text = line(33))
        if (const auto zoom = ParseInt32(*text); zoom && *zoom >= MinRoomViewZoom && *zoom <= MaxRoomViewZoom)
            RoomViewZoom = *zoom;
    for (std::size_t slot = 0; slot < ListWindowPlaces.size(); ++slot)
        if (const std::string* text = line(FirstPlaceLine + slot))
            ListWindowPlaces[slot] = ParsePlace(*text);
}

void TSettings::Save()
{
    TStringList lines{Header, GameFolder, LevelsFolder};
    lines.insert(lines.end(), Recent.begin(), Recent.end());
    for (const TNumberSlot& slot : NumberSlots(*this))
        lines.push_back(slot.number ? std::to_string(*slot.number) : (*slot.flag ? "1" : "0"));
    lines.insert(lines.end(), {VersionCheckServer, HomePage, BugReportAddress, GameLauncher, std::to_string(AutosaveSeconds),
                               std::to_string(RoomViewZoom)});
    for (const auto& place : ListWindowPlaces)
        lines.push_back(PlaceText(place));
    // Errors from making the folder are ignored; a failure to write or commit the file ends in the
    // message instead.
    try {
        const std::string folder = FolderOf(filePath_);
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::create_directories(folder, ignored);
        WriteTextLines(filePath_, lines).Commit();
    } catch (const TError&) {
        showMessage_("Cannot write Roomwright.ini, settings will be lost");
    }
}

void TSettings::Changed()
{
    Save();
    OnChanged.Fire(*this);
}

void TSettings::AddRecent(const std::string& path)
{
    // Entries are matched case-insensitively. Given [a,b,c,d,e], adding "C" finds index 2, shifts
    // a and b down and gives [C,a,b,d,e]; a path not in the list drops e instead.
    const std::string lowered = LowerCase(path);
    std::size_t last = Recent.size() - 1;
    for (std::size_t i = 0; i < Recent.size(); ++i) {
        if (LowerCase(Recent[i]) == lowered) {
            last = i;
            break;
        }
    }
    for (std::size_t i = last; i > 0; --i)
        Recent[i] = Recent[i - 1];
    Recent[0] = path;
    Changed();
    if (OnRecentChanged)
        OnRecentChanged(*this);
}

std::string DefaultSettingsFilePath(const std::string& executableFolder)
{
    // A file beside the executable wins when it exists. Otherwise the path is built from
    // XDG_CONFIG_HOME, then HOME, then the password entry's home, each used only when absolute;
    // with none of them the result is empty.
    if (const std::string beside = executableFolder + "Roomwright.ini"; !executableFolder.empty() && FileExists(beside))
        return beside;
    std::string configHome;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        configHome = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        configHome = std::string(home) + "/.config";
    else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        configHome = std::string(user->pw_dir) + "/.config";
    else
        return {};
    return configHome + "/Roomwright/Roomwright.ini";
}

}  // namespace rw
