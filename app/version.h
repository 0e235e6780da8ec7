#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// A program version: major, minor, release, build.
using TVersion = std::array<std::uint16_t, 4>;

// This program's version, from the build's project version.
TVersion OwnVersion();
// "major.minor.release.build" in decimal.
std::string VersionText(const TVersion& version);
std::string OwnVersionText();
// The project version as written, such as "1.2.0": what --version, About, the package and the
// desktop metadata show.
std::string OwnVersionName();

// Up to four integers, each ended by one character that cannot continue it; missing ones are 0
// and anything after the fourth is ignored. None when a number before a break is no integer.
// Each number keeps its low 16 bits.
std::optional<TVersion> ParseVersion(std::string_view text);
// The answer names a version that is later than `own`; an answer that is no version is not.
bool IsNewerVersion(std::string_view answer, const TVersion& own = OwnVersion());

// For a URL's query: letters, digits, "-", "." and "_" stay, a blank becomes "+", every other
// byte "%" and two upper-case hexadecimal digits.
std::string UrlEncode(std::string_view text);

}  // namespace rw
