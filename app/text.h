#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

// Text here is 8-bit bytes; case rules and trimming touch ASCII only, so every other byte survives.

using TStringList = std::vector<std::string>;

std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);

// Drops leading and trailing blanks and control characters (bytes up to 32).
std::string_view Trim(std::string_view text);

// An optionally signed run of decimal digits that fits 32 bits, nothing else.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// Splits text at CR LF, LF or CR; a final line break does not start another line.
TStringList SplitLines(std::string_view text);
// How many lines SplitLines makes of the text, without making them.
std::size_t CountLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLinesCrLf(const TStringList& lines);

}  // namespace rw
