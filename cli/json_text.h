#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/text.h"

namespace rw::cli {

using TJson = nlohmann::ordered_json;

// Level text is 8-bit; each byte is read as one ISO-8859-1 character.
std::string Latin1ToUtf8(std::string_view bytes);
TJson TextArray(const TStringList& lines);

// Writes the document and its closing newline to standard output.
void PrintJson(const TJson& document);

}  // namespace rw::cli
