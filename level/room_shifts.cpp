/*
 * Reads and rewrites the shift keys that a room's script lines carry for the shift letters A to C:
 * ShiftXMap, ShiftYMap, ShiftXPos, ShiftYPos and ShiftAbsoluteTarget, each followed by the letter
 * in brackets and an equals sign, matched without regard to case. ReadShiftKeys gathers one
 * letter's values into a TShiftKeys, and its TargetRoom turns them into the room the shift leads
 * to. ShiftKeyLetters lists the letters that have any value key. The rewrite functions replace
 * map-key lines with canonical ones, either in the room itself or in a copy that gains the missing
 * keys.
 */
#include "level/room.h"

namespace rw {

namespace {

// ASCII only, so the result does not depend on the locale.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// For example KeyOf("shiftxmap", 'a') gives "shiftxmap(a)="; the readers pass a lower-case letter
// so that it matches lower-cased lines.
std::string KeyOf(std::string_view name, char letter) { return std::string(name) + '(' + letter + ")="; }

// A whole signed integer after optional leading spaces, with nothing after it.
std::optional<std::int32_t> ReadShiftValue(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    return ParseInt32(text.substr(start));
}

}  // namespace

std::optional<TMapPosition> TShiftKeys::TargetRoom(std::int32_t x, std::int32_t y) const
{
    // When absolute, each given value is the target coordinate and a missing one keeps the room's
    // own. Otherwise the values are offsets and a missing one is 0, so ShiftXMap(A)=2 in room (5,
    // 7) leads to (7, 7).
    if (Absolute)
        return TMapPosition{ShiftXMap.value_or(x), ShiftYMap.value_or(y)};
    return OffsetPosition(x, y, ShiftXMap.value_or(0), ShiftYMap.value_or(0));
}

TShiftKeys TPWRoom::ReadShiftKeys(char letter) const
{
    TShiftKeys keys;
    const char upper = UpperAscii(letter);
    // Any other letter gives keys with nothing set and Defined false.
    if (upper < 'A' || upper > 'C')
        return keys;
    const char lower = LowerAscii(letter);
    const std::pair<std::string, std::optional<std::int32_t> TShiftKeys::*> valueKeys[] = {
        {KeyOf("shiftxmap", lower), &TShiftKeys::ShiftXMap},
        {KeyOf("shiftymap", lower), &TShiftKeys::ShiftYMap},
        {KeyOf("shiftxpos", lower), &TShiftKeys::ShiftXPos},
        {KeyOf("shiftypos", lower), &TShiftKeys::ShiftYPos},
    };
    const std::string absoluteKey = KeyOf("shiftabsolutetarget", lower);
    for (const std::string& scriptLine : ScriptLines) {
        const std::string line = LowerCase(scriptLine);
        bool valueKey = false;
        for (const auto& [key, value] : valueKeys) {
            if (StartsWith(line, key)) {
                // A later line wins, even when it spoils an earlier valid value.
                keys.*value = ReadShiftValue(std::string_view(line).substr(key.size()));
                valueKey = true;
                break;
            }
        }
        // The value is not looked at: ShiftAbsoluteTarget(A)=False makes the shift absolute too.
        if (!valueKey && StartsWith(line, absoluteKey))
            keys.Absolute = true;
    }
    const bool anyValue = keys.ShiftXMap || keys.ShiftYMap || keys.ShiftXPos || keys.ShiftYPos;
    // Defined needs at least one value key and the letter's shift object as found by
    // ContainsObject; a ShiftAbsoluteTarget line alone defines nothing.
    keys.Defined = anyValue && ContainsObject(0, static_cast<std::uint8_t>(ShiftObjectA + (upper - 'A')));
    return keys;
}

std::string TPWRoom::ShiftKeyLetters() const
{
    std::string letters;
    for (const std::string& scriptLine : ScriptLines) {
        const std::string line = LowerCase(scriptLine);
        // Letters come out upper-case, once each, in the order their first value key appears: the
        // lines ShiftYPos(C)=1 and then ShiftXMap(a)=2 give "CA". ShiftAbsoluteTarget lines do not
        // count.
        for (const char letter : {'a', 'b', 'c'}) {
            const char upper = UpperAscii(letter);
            if (letters.find(upper) != std::string::npos)
                continue;
            for (const std::string_view name : {"shiftxmap", "shiftymap", "shiftxpos", "shiftypos"})
                if (StartsWith(line, KeyOf(name, letter))) {
                    letters += upper;
                    break;
                }
        }
    }
    return letters;
}

namespace {

// Rewrites the lines carrying the letter's map keys; returns which axes had one.
std::pair<bool, bool> RewriteShiftMapLines(TStringList& lines, char letter, std::int32_t x, std::int32_t y)
{
    const std::string xKey = KeyOf("shiftxmap", LowerAscii(letter));
    const std::string yKey = KeyOf("shiftymap", LowerAscii(letter));
    const char upper = UpperAscii(letter);
    std::pair<bool, bool> found{false, false};
    // Unlike the reader, the rewrite finds the key anywhere in the trimmed line, so a line with
    // blanks before the key, which the reader skips, comes back in the form the reader accepts.
    for (std::string& line : lines) {
        const std::string trimmed = LowerCase(Trim(line));
        if (trimmed.find(xKey) != std::string::npos) {
            // The whole line is replaced, and every line holding the key is rewritten; the flags
            // only record that at least one was.
            line = KeyOf("ShiftXMap", upper) + std::to_string(x);
            found.first = true;
        } else if (trimmed.find(yKey) != std::string::npos) {
            line = KeyOf("ShiftYMap", upper) + std::to_string(y);
            found.second = true;
        }
    }
    return found;
}

}  // namespace

void TPWRoom::RewriteShiftMap(char letter, std::int32_t x, std::int32_t y)
{
    RewriteShiftMapLines(ScriptLines, letter, x, y);
}

TStringList TPWRoom::ShiftMapLinesSetTo(char letter, TMapPosition value, TMapPosition missing) const
{
    TStringList lines = ScriptLines;
    const auto [hasX, hasY] = RewriteShiftMapLines(lines, letter, value.X, value.Y);
    const char upper = UpperAscii(letter);
    // A missing key is appended only when its value differs from `missing`: with value (5, 0) and
    // missing (0, 0), a room with neither key gains just ShiftXMap(A)=5.
    if (!hasX && value.X != missing.X)
        lines.push_back(KeyOf("ShiftXMap", upper) + std::to_string(value.X));
    if (!hasY && value.Y != missing.Y)
        lines.push_back(KeyOf("ShiftYMap", upper) + std::to_string(value.Y));
    return lines;
}

}  // namespace rw
