/*
 * Reads and writes DefaultSavegame.ini, the level's start position and powers. Loading lower-cases
 * each line and tracks the current section. Lines under [Positions] set the start coordinates and
 * lines under [Powers] set power flags. Unknown keys, sections before the first header and numbers
 * that do not parse leave values as they were, and a missing file is only logged. Saving rebuilds
 * the whole file from the current fields.
 */
#include <optional>
#include <utility>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"

namespace rw {

namespace {

// A number that does not read as a whole 32-bit integer leaves the value as it was.
void ReadNumber(std::string_view text, std::int32_t& value)
{
    if (const auto number = ParseInt32(Trim(text)))
        value = *number;
}

// The power a lower-cased "power..." line names and where its value starts, or none. A line that
// ends before its value could start ("Power10") names none.
std::optional<std::pair<int, std::size_t>> PowerKey(std::string_view line)
{
    // "power" plus two characters are needed. "power3=1" gives power 3 with its value at index 7.
    // "power10=1" gives power 10 with its value at index 8. "power1=0" falls past the first test,
    // because '=' is not a digit, and gives power 1.
    if (!StartsWith(line, "power") || line.size() < 7)
        return std::nullopt;
    const char first = line[5];
    const char second = line[6];
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (first == '1' && isDigit(second) && line.size() >= 8)
        return std::pair{10 + (second - '0'), std::size_t{8}};
    if (isDigit(first) && second == '=')
        return std::pair{first - '0', std::size_t{7}};
    return std::nullopt;
}

}  // namespace

void TPWLevel::LoadDefaultSavegame()
{
    LogLine(LogInfo, "TPWLevel.LoadDefaultSavegame()");
    TLogIndent indent(Log);
    const std::string path = LevelFilePath("DefaultSavegame.ini");
    if (!FileExists(path)) {
        LogLine(LogWarning, "Warning: DefaultSavegame.ini not found at expected path \"" + path + "\"");
        return;
    }
    enum class TSection { None, PositionKeys, PowerKeys };
    TSection section = TSection::None;
    const std::pair<const char*, std::int32_t*> positionKeys[] = {
        {"x map=", &StartXMap}, {"y map=", &StartYMap}, {"x pos=", &StartXPos}, {"y pos=", &StartYPos}};
    for (const std::string& rawLine : ReadLevelTextFile(path)) {
        // Lower-casing the whole line lets section names and keys match whatever case the file
        // uses.
        const std::string line = LowerCase(rawLine);
        if (line == "[positions]") {
            section = TSection::PositionKeys;
        } else if (line == "[powers]") {
            section = TSection::PowerKeys;
        } else if (section == TSection::PositionKeys) {
            // Each key is six characters including '=', so the value starts at index 6: "x map=12"
            // sets StartXMap to 12.
            for (const auto& [key, value] : positionKeys)
                if (StartsWith(line, key))
                    ReadNumber(std::string_view(line).substr(6), *value);
        } else if (section == TSection::PowerKeys) {
            const auto power = PowerKey(line);
            // Power numbers at or above PowerCount are skipped, so the index below stays in range.
            if (!power || power->first >= PowerCount)
                continue;
            // Starting from the current flag means an unreadable value keeps the power as it was;
            // any nonzero number turns it on.
            std::int32_t value = Powers[static_cast<std::size_t>(power->first)] ? 1 : 0;
            ReadNumber(std::string_view(line).substr(power->second), value);
            Powers[static_cast<std::size_t>(power->first)] = value != 0;
        }
    }
}

TPendingFile TPWLevel::SaveDefaultSavegame()
{
    return WriteLevelTextFile(LevelFilePath("DefaultSavegame.ini"), JoinLinesCrLf(DefaultSavegameLines()));
}

TStringList TPWLevel::DefaultSavegameLines() const
{
    TStringList lines{"[Positions]",
                      "X Map=" + std::to_string(StartXMap),
                      "Y Map=" + std::to_string(StartYMap),
                      "X Pos=" + std::to_string(StartXPos),
                      "Y Pos=" + std::to_string(StartYPos),
                      "[Powers]"};
    // Every power is written as "Power<n>=0" or "=1", which the lower-casing reader matches again.
    for (int power = 0; power < PowerCount; ++power)
        lines.push_back("Power" + std::to_string(power) + "=" + (Powers[static_cast<std::size_t>(power)] ? "1" : "0"));
    return lines;
}

}  // namespace rw
