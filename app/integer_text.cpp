/*
 * Scan splits text into leading spaces, an optional sign, an optional '$' or 0x prefix and a run
 * of digits. IntegerTextEnd returns where that run stops. ParseIntegerText accepts the text only
 * when the run is not empty and reaches the end of the text.
 */
#include "app/integer_text.h"

#include <limits>

namespace rw {

namespace {

struct TIntegerParts {
    bool Negative = false;
    bool Hex = false;
    std::size_t DigitsBegin = 0;
    std::size_t End = 0;
};

int DigitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

TIntegerParts Scan(std::string_view text)
{
    TIntegerParts parts;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        parts.Negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        parts.Hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        parts.Hex = true;
        i += 2;
    }
    parts.DigitsBegin = i;
    while (i < text.size() && DigitValue(text[i], parts.Hex) >= 0)
        ++i;
    parts.End = i;
    return parts;
}

}  // namespace

std::size_t IntegerTextEnd(std::string_view text) { return Scan(text).End; }

std::optional<std::int32_t> ParseIntegerText(std::string_view text)
{
    const TIntegerParts parts = Scan(text);
    if (parts.End != text.size() || parts.DigitsBegin == parts.End)
        return std::nullopt;
    // Decimal allows up to 2147483647, or 2147483648 when negative. Hex allows any 32-bit pattern,
    // so "$FFFFFFFF" gives -1.
    const std::uint64_t limit = parts.Hex ? 0xFFFF'FFFFu : std::uint64_t{std::numeric_limits<std::int32_t>::max()} + parts.Negative;
    std::uint64_t value = 0;
    for (std::size_t i = parts.DigitsBegin; i < parts.End; ++i) {
        value = value * (parts.Hex ? 16u : 10u) + static_cast<std::uint64_t>(DigitValue(text[i], parts.Hex));
        // The check on every digit keeps the value far below 64-bit overflow, even when there are
        // many leading zeros.
        if (value > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // The sign is applied in unsigned 32-bit arithmetic, so "-2147483648" becomes 0x80000000
    // without a signed overflow.
    return static_cast<std::int32_t>(parts.Negative ? 0u - bits : bits);
}

}  // namespace rw
