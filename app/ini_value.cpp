/*
 * IniValue scans the lines once and tracks whether it is inside the first section whose name
 * matches. It returns at the first matching key and stops at the next header. ReadIniValue reads
 * the file through ReadTextLines and turns any exception into the empty text.
 */
#include "app/ini_value.h"

#include "app/files.h"

namespace rw {

namespace {

std::string_view Unquoted(std::string_view value)
{
    // Quotes are removed only when both ends carry the same one: 'abc' gives abc, while "abc' is
    // kept as it stands.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The name of a section header "[name]", or none for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    // A line such as "[a" with no ']' is no header and is read as an ordinary line; text after the
    // ']' is ignored.
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

}  // namespace

std::string IniValue(const TStringList& lines, std::string_view section, std::string_view key)
{
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& line : lines) {
        if (const auto name = SectionName(line)) {
            if (inSection)
                break;
            // sectionSeen keeps a later section of the same name from being entered again.
            inSection = !sectionSeen && SameText(*name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || !SameText(Trim(std::string_view(line).substr(0, equals)), key))
            continue;
        const std::string_view value = Unquoted(Trim(std::string_view(line).substr(equals + 1)));
        return std::string(value.substr(0, MaxIniValueLength));
    }
    return {};
}

std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key) noexcept
{
    try {
        return FileExists(path) ? IniValue(ReadTextLines(path), section, key) : std::string();
    } catch (...) {
        return {};
    }
}

}  // namespace rw
