#include <optional>
#include <utility>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"

namespace rw {

namespace {

constexpr std::size_t MaxRoomNameLength = 10;

std::string RoomSectionName(std::int32_t x, std::int32_t y)
{
    return "[x" + std::to_string(x) + "y" + std::to_string(y) + "]";
}

// Coordinates from a room section name without its brackets, such as "x-2y15".
std::optional<std::pair<std::int32_t, std::int32_t>> ReadRoomName(std::string_view name)
{
    if (name.size() > MaxRoomNameLength)
        return std::nullopt;
    std::int64_t value = 0;  // ten characters cannot overflow this
    bool negative = false;
    std::int64_t x = 0;
    for (const char c : name) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        } else if (c == '-') {
            negative = true;
            value = 0;
        } else if (c == 'y' || c == 'Y') {
            x = negative ? -value : value;
            value = 0;
            negative = false;
        }
    }
    const std::int64_t y = negative ? -value : value;
    return std::pair{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// A header "[x...y...]" names a room: the coordinates, or none when it is some other section.
std::optional<std::pair<std::int32_t, std::int32_t>> RoomSectionCoordinates(std::string_view header)
{
    if (header.size() < 2 || header[1] != 'x' || header.find('y') == std::string_view::npos)
        return std::nullopt;
    const std::string_view afterBracket = Trim(header.substr(1));
    if (afterBracket.size() < 4)
        return std::nullopt;
    std::string_view name = afterBracket;
    if (name.back() == ']')
        name = Trim(name.substr(0, name.size() - 1));
    return ReadRoomName(name);
}

}  // namespace

void TPWLevel::LoadEventParams()
{
    LogLine(LogInfo, "TPWLevel.LoadEventParams()...");
    const TStringList lines = ReadLevelTextFile(LevelFilePath("World.ini"));
    enum class TSection { None, World, CutsceneMusic, Room, Other };
    TSection section = TSection::None;
    TPWRoom* room = nullptr;
    for (const std::string& rawLine : lines) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (SameText(line, "[World]")) {
                section = TSection::World;
            } else if (SameText(line, "[Cutscene Music]")) {
                section = TSection::CutsceneMusic;
            } else if (const auto position = RoomSectionCoordinates(line)) {
                section = TSection::Room;
                room = RoomAt(position->first, position->second);
            } else {
                section = TSection::Other;
                OtherLines.emplace_back(line);
            }
            continue;
        }
        switch (section) {
        case TSection::World: WorldLines.emplace_back(line); break;
        case TSection::CutsceneMusic: CutsceneMusicLines.emplace_back(line); break;
        case TSection::Room:
            if (room)
                room->ScriptLines.emplace_back(line);
            break;
        case TSection::Other: OtherLines.emplace_back(line); break;
        case TSection::None: break;
        }
    }
    DeriveNameAndAuthor();
}

void TPWLevel::DeriveNameAndAuthor()
{
    Name.clear();
    Author.clear();
    for (const std::string& worldLine : WorldLines) {
        const std::string_view line = Trim(worldLine);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = LowerCase(Trim(line.substr(0, equals)));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (key == "name")
            Name = value;
        else if (key == "author")
            Author = value;
    }
}

TPendingFile TPWLevel::SaveEventParams()
{
    TStringList lines{"[World]"};
    lines.insert(lines.end(), WorldLines.begin(), WorldLines.end());
    lines.emplace_back();
    lines.emplace_back("[Cutscene Music]");
    lines.insert(lines.end(), CutsceneMusicLines.begin(), CutsceneMusicLines.end());
    lines.emplace_back();
    for (const auto& room : rooms_) {
        if (room->ScriptLines.empty())
            continue;
        lines.push_back(RoomSectionName(room->X(), room->Y()));
        lines.insert(lines.end(), room->ScriptLines.begin(), room->ScriptLines.end());
        lines.emplace_back();
    }
    lines.insert(lines.end(), OtherLines.begin(), OtherLines.end());
    return WriteLevelTextFile(LevelFilePath("World.ini"), lines);
}

}  // namespace rw
