/*
 * Reads the level's World.ini into lists and writes those lists back. LoadEventParams sorts each
 * line by the section header above it into the world lines, the cutscene music lines, the script
 * lines of the room that a header's coordinates name, or the other lines, where the headers of
 * unknown sections are kept too. DeriveNameAndAuthor must run after that sorting, because it reads
 * only the world lines. Saving rebuilds the text through FillEventParamText in a fixed order and
 * writes each room header afresh from the room's coordinates, so a header that was read leniently
 * comes back in RoomName's form.
 */
#include <optional>
#include <utility>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"

namespace rw {

namespace {

// Names up to this long are read leniently, as the game reads them; longer ones only in the
// exact form the writer gives rooms far from the centre, such as "x-1000y-1000".
constexpr std::size_t MaxLenientNameLength = 10;

std::string RoomName(std::int32_t x, std::int32_t y) { return "x" + std::to_string(x) + "y" + std::to_string(y); }

std::string RoomSectionName(std::int32_t x, std::int32_t y) { return "[" + RoomName(x, y) + "]"; }

// Coordinates from a name without its brackets, at most ten characters long, such as "x-2y15".
std::pair<std::int32_t, std::int32_t> ReadShortRoomName(std::string_view name)
{
    std::int32_t value = 0;  // ten characters hold at most eight digits
    bool negative = false;
    std::int32_t x = 0;
    // Characters other than digits, '-' and 'y' are skipped, and a '-' starts the number afresh:
    // "x-2y15" gives x = -2 at the 'y' and y = 15 at the end.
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
    return {x, negative ? -value : value};
}

// The coordinates of a name exactly as RoomName writes them, or none.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadWrittenRoomName(std::string_view name)
{
    // Only the first 'y' splits the name, and the round trip through RoomName refuses any other
    // spelling, such as leading zeros or a capital Y; "x-1000y-1000" splits into "-1000" and
    // "-1000". The name is never empty here, since ReadRoomName sends only names longer than ten
    // characters.
    const std::size_t y = name.find('y');
    if (name.front() != 'x' || y == std::string_view::npos)
        return std::nullopt;
    const auto x = ParseInt32(name.substr(1, y - 1));
    const auto yValue = ParseInt32(name.substr(y + 1));
    if (!x || !yValue || RoomName(*x, *yValue) != name)
        return std::nullopt;
    return std::pair{*x, *yValue};
}

std::optional<std::pair<std::int32_t, std::int32_t>> ReadRoomName(std::string_view name)
{
    if (name.size() <= MaxLenientNameLength)
        return ReadShortRoomName(name);
    return ReadWrittenRoomName(name);
}

// A header "[x...y...]" names a room: the coordinates, or none when it is some other section.
std::optional<std::pair<std::int32_t, std::int32_t>> RoomSectionCoordinates(std::string_view header)
{
    // Only a lower-case 'x' straight after the bracket marks a room, and a 'y' must appear
    // somewhere in the header.
    if (header.size() < 2 || header[1] != 'x' || header.find('y') == std::string_view::npos)
        return std::nullopt;
    const std::string_view afterBracket = Trim(header.substr(1));
    // Shorter remainders are not taken as rooms, so their sections fall to the other lines.
    if (afterBracket.size() < 4)
        return std::nullopt;
    std::string_view name = afterBracket;
    // The closing bracket is optional; without it the whole remainder is read as the name.
    if (name.back() == ']')
        name = Trim(name.substr(0, name.size() - 1));
    return ReadRoomName(name);
}

}  // namespace

void TPWLevel::LoadEventParams()
{
    LogLine(LogInfo, "TPWLevel.LoadEventParams()...");
    const std::string path = LevelFilePath("World.ini");
    // A missing file passes with only a warning when just the picture is wanted; otherwise the
    // file is read regardless.
    if (PictureOnly && !FileExists(path)) {
        LogLine(LogWarning, "Warning: World.ini not found at expected path \"" + path + "\"");
        return;
    }
    const TStringList lines = ReadLevelTextFile(path);
    enum class TSection { None, World, CutsceneMusic, Room, Other };
    TSection section = TSection::None;
    TPWRoom* room = nullptr;
    for (const std::string& rawLine : lines) {
        const std::string_view line = Trim(rawLine);
        // Blank lines and comment lines starting with ';' are dropped, so a later save does not
        // keep them.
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
                // Unknown headers go into OtherLines together with their content, so saving writes
                // those sections back in their order.
                section = TSection::Other;
                OtherLines.emplace_back(line);
            }
            continue;
        }
        switch (section) {
        case TSection::World: WorldLines.emplace_back(line); break;
        case TSection::CutsceneMusic: CutsceneMusicLines.emplace_back(line); break;
        case TSection::Room:
            // When RoomAt gives no room, the lines of that section are dropped.
            if (room)
                room->ScriptLines.emplace_back(line);
            break;
        case TSection::Other: OtherLines.emplace_back(line); break;
        // Lines before the first header belong to no section and are dropped.
        case TSection::None: break;
        }
    }
    DeriveNameAndAuthor();
}

void TPWLevel::DeriveNameAndAuthor()
{
    Name.clear();
    Author.clear();
    // Keys match regardless of case and surrounding spaces. When a key appears more than once, the
    // last line wins, and lines without '=' are skipped, so Name and Author stay empty when
    // absent.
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
    std::string text;
    FillEventParamText(text);
    return WriteLevelTextFile(LevelFilePath("World.ini"), text);
}

void TPWLevel::FillEventParamText(std::string& text) const
{
    // Every line ends in "\r\n"; the world and cutscene music sections are always written, even
    // when empty, each followed by a blank line.
    text.clear();
    const auto add = [&text](std::string_view line) {
        text += line;
        text += "\r\n";
    };
    const auto addAll = [&add](const TStringList& lines) {
        for (const std::string& line : lines)
            add(line);
    };
    add("[World]");
    addAll(WorldLines);
    add({});
    add("[Cutscene Music]");
    addAll(CutsceneMusicLines);
    add({});
    for (const auto& room : rooms_) {
        // Rooms without script lines get no section, so an empty room section is not written back.
        if (room->ScriptLines.empty())
            continue;
        add(RoomSectionName(room->X(), room->Y()));
        addAll(room->ScriptLines);
        add({});
    }
    // Other sections go last, their headers among their own lines.
    addAll(OtherLines);
}

}  // namespace rw
