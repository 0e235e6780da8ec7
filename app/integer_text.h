#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rw {

// Integers as the user and the version service write them: leading blanks, an optional sign,
// then decimal digits, or hexadecimal ones after "$" or "0x". A decimal value must fit a signed
// 32-bit integer; a hexadecimal one may use all 32 bits and is taken as their two's complement.

// The whole text as such an integer, or none.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);
// The position of the first character that cannot continue an integer there; the text's length
// when every character can.
std::size_t IntegerTextEnd(std::string_view text);

}  // namespace rw
