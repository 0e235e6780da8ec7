/*
 * Turns 8-bit level text into UTF-8 strings and JSON arrays, and prints a JSON document indented
 * by two spaces, with a newline, to standard output.
 */
#include "cli/json_text.h"

#include <iostream>

namespace rw::cli {

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // A byte from 0x80 up becomes two bytes: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 =
            // 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

TJson TextArray(const TStringList& lines)
{
    TJson array = TJson::array();
    for (const auto& line : lines)
        array.push_back(Latin1ToUtf8(line));
    return array;
}

void PrintJson(const TJson& document)
{
    std::cout << document.dump(2) << '\n';
    std::cout.flush();
}

}  // namespace rw::cli
