/*
 * Builds this program's version from the build's macros and writes it as dotted text, reads an
 * answer text back into four 16-bit numbers to compare with it, and percent-encodes text for a
 * query string.
 */
#include "app/version.h"

#include "app/integer_text.h"

namespace rw {

TVersion OwnVersion()
{
    return {ROOMWRIGHT_VERSION_MAJOR, ROOMWRIGHT_VERSION_MINOR, ROOMWRIGHT_VERSION_PATCH, ROOMWRIGHT_VERSION_TWEAK};
}

std::string VersionText(const TVersion& version)
{
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]) + "." +
           std::to_string(version[3]);
}

std::string OwnVersionText() { return VersionText(OwnVersion()); }

std::string OwnVersionName() { return ROOMWRIGHT_VERSION_NAME; }

std::optional<TVersion> ParseVersion(std::string_view text)
{
    TVersion version{};
    std::string_view rest = text;
    // When the whole rest is an integer, it is the last number and the rest stay 0; otherwise the
    // number runs to the break, and the one character after it is skipped. "1.2.0" gives 1, then
    // 2, then 0 as a whole: {1, 2, 0, 0}.
    for (std::uint16_t& number : version) {
        if (const auto whole = ParseIntegerText(rest)) {
            number = static_cast<std::uint16_t>(*whole);
            return version;
        }
        const std::size_t breakAt = IntegerTextEnd(rest);
        const auto before = ParseIntegerText(rest.substr(0, breakAt));
        if (!before)
            return std::nullopt;
        number = static_cast<std::uint16_t>(*before);
        rest = rest.substr(breakAt + 1);
    }
    return version;
}

bool IsNewerVersion(std::string_view answer, const TVersion& own)
{
    const auto offered = ParseVersion(answer);
    // std::array compares element by element, from major to build.
    return offered && own < *offered;
}

std::string UrlEncode(std::string_view text)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes above 127 index HexDigits by their high and low four bits: "/"
        // becomes "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
            byte == '.' || byte == '_')
            encoded += c;
        else if (byte == ' ')
            encoded += '+';
        else {
            encoded += '%';
            encoded += HexDigits[byte >> 4];
            encoded += HexDigits[byte & 15];
        }
    }
    return encoded;
}

}  // namespace rw
