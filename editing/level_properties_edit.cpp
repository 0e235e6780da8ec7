#include "editing/level_properties_edit.h"

#include <algorithm>

#include "app/error.h"
#include "app/text.h"

namespace rw {

namespace {

void CheckOneLine(const std::string& text, const std::string& what)
{
    if (text.find_first_of("\r\n") != std::string::npos)
        throw TError("The level's " + what + " must not hold a line break");
}

// The key of a [World] line as the level reads it: trimmed, lower-cased, before the first '='.
bool HasKey(std::string_view line, std::string_view key)
{
    const std::string_view trimmed = Trim(line);
    const std::size_t equals = trimmed.find('=');
    return equals != std::string_view::npos && LowerCase(Trim(trimmed.substr(0, equals))) == key;
}

// The line takes the place of the first line of its key and the others go: a reader that takes
// the first and one that takes the last both see the new value.
void SetKey(TStringList& lines, std::string_view key, const std::string& line)
{
    const auto first = std::find_if(lines.begin(), lines.end(), [key](const std::string& l) { return HasKey(l, key); });
    if (first == lines.end()) {
        lines.push_back(line);
        return;
    }
    *first = line;
    lines.erase(std::remove_if(first + 1, lines.end(), [key](const std::string& l) { return HasKey(l, key); }), lines.end());
}

}  // namespace

std::unique_ptr<TLevelPropertiesEdit> TLevelPropertiesEdit::Make(const TLevelDocument& document, const std::string& name,
                                                                 const std::string& author,
                                                                 const std::array<bool, PowerCount>& powers)
{
    CheckOneLine(name, "name");
    CheckOneLine(author, "author");
    const TPWLevel& level = document.Level();
    const TLevelProperties before = document.Properties();
    TLevelProperties after = before;
    const std::string newName(Trim(name));
    const std::string newAuthor(Trim(author));
    if (newName != level.Name)
        SetKey(after.WorldLines, "name", "Name=" + newName);
    if (newAuthor != level.Author)
        SetKey(after.WorldLines, "author", "Author=" + newAuthor);
    after.Powers = powers;
    if (after == before)
        return nullptr;
    return std::unique_ptr<TLevelPropertiesEdit>(new TLevelPropertiesEdit(before, std::move(after)));
}

}  // namespace rw
