/*
 * Small helpers over byte text that fold and trim ASCII only: case-insensitive comparison,
 * trimming, strict 32-bit parsing, and splitting or joining lines. ForEachLine is the one scanner
 * behind SplitLines and CountLines, so the count SplitLines reserves matches the lines it makes,
 * at the cost of a second pass over the text.
 */
#include "app/text.h"

#include <algorithm>
#include <charconv>

namespace rw {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The cast keeps bytes from 128 up, which are negative in a signed char, from counting as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// substr clamps to the text, so a text shorter than the prefix yields a shorter piece that cannot
// compare equal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    // from_chars takes a minus but no plus, so one plus is dropped here; "+" and "+-5" are
    // refused, since the latter would otherwise parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty or out-of-range text fails in from_chars; the end check refuses trailing bytes, as
    // in "12a".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {

// Calls `line` with each line of the text, in order.
template <typename TLineFunction>
void ForEachLine(std::string_view text, TLineFunction line)
{
    // Two single-byte searches (memchr), each redone only once passed: a search for either
    // of two bytes tests them one byte at a time.
    std::size_t nextCr = text.find('\r');
    std::size_t nextLf = text.find('\n');
    std::size_t start = 0;
    while (start < text.size()) {
        // A found position is kept until start passes it; npos never falls below start, so a byte
        // once missing is never searched for again.
        if (nextCr < start)
            nextCr = text.find('\r', start);
        if (nextLf < start)
            nextLf = text.find('\n', start);
        const std::size_t brk = std::min(nextCr, nextLf);
        if (brk == std::string_view::npos) {
            line(text.substr(start));
            break;
        }
        line(text.substr(start, brk - start));
        start = brk + 1;
        // CR LF is one break. For "a" CR CR the lines are "a" and an empty one; for "a" LF only
        // "a", since the loop stops once start reaches the end.
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

}  // namespace

TStringList SplitLines(std::string_view text)
{
    TStringList lines;
    lines.reserve(CountLines(text));
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::size_t CountLines(std::string_view text)
{
    std::size_t count = 0;
    ForEachLine(text, [&count](std::string_view) { ++count; });
    return count;
}

std::string JoinLinesCrLf(const TStringList& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace rw
