#pragma once

#include <string>
#include <string_view>

#include "app/text.h"

namespace rw {

// Values longer than this are cut, as the game's own reader cuts them.
inline constexpr std::size_t MaxIniValueLength = 1023;

// The value of `key` in `section` of INI lines: names match without regard to case, the first
// matching key of the first matching section counts, blanks around the value go and a value
// enclosed in a pair of double or single quotes loses them. Empty when there is none.
std::string IniValue(const TStringList& lines, std::string_view section, std::string_view key);

// The same from a file; a file that is missing or cannot be read gives the empty text.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key) noexcept;

}  // namespace rw
