#include "cli/json_records.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "cli/json_text.h"

namespace rw::cli {

namespace {

constexpr std::size_t FlushSize = 1 << 16;
// Enough for any integer's digits and sign.
constexpr std::size_t MostDigits = 20;

char* Put(std::string_view text, char* out) { return std::copy(text.begin(), text.end(), out); }

}  // namespace

TJsonRecordPrinter::TJsonRecordPrinter()
    : TJsonRecordPrinter([](std::string_view text) {
          std::cout << text;
          std::cout.flush();
      })
{
}

TJsonRecordPrinter::TJsonRecordPrinter(TOutput output) : output_(std::move(output)), text_(FlushSize, '\0') {}

void TJsonRecordPrinter::Record()
{
    Append(!anyRecord_ ? "[\n  {" : anyField_ ? "\n  },\n  {" : "},\n  {");
    anyRecord_ = true;
    anyField_ = false;
}

// Each field is written straight into the text in one piece: a large level prints millions of
// them, and appending the key, its quotes and the value one by one costs more than making them.
char* TJsonRecordPrinter::Key(std::string_view key, std::size_t valueBytes)
{
    const std::string_view before = anyField_ ? ",\n    \"" : "\n    \"";
    const std::string_view after = "\": ";
    char* out = Room(before.size() + key.size() + after.size() + valueBytes);
    anyField_ = true;
    return Put(after, Put(key, Put(before, out)));
}

void TJsonRecordPrinter::Field(std::string_view key, std::int64_t value)
{
    char* out = Key(key, MostDigits);
    out = std::to_chars(out, out + MostDigits, value).ptr;
    used_ = static_cast<std::size_t>(out - text_.data());
}

void TJsonRecordPrinter::Field(std::string_view key, const std::string& utf8)
{
    const std::string value = TJson(utf8).dump();
    used_ = static_cast<std::size_t>(Put(value, Key(key, value.size())) - text_.data());
}

void TJsonRecordPrinter::Finish()
{
    Append(!anyRecord_ ? "[]\n" : anyField_ ? "\n  }\n]\n" : "}\n]\n");
    Flush();
}

void TJsonRecordPrinter::Append(std::string_view text)
{
    used_ = static_cast<std::size_t>(Put(text, Room(text.size())) - text_.data());
}

char* TJsonRecordPrinter::Room(std::size_t bytes)
{
    if (used_ + bytes > text_.size()) {
        Flush();
        if (bytes > text_.size())
            text_.resize(bytes);
    }
    return text_.data() + used_;
}

void TJsonRecordPrinter::Flush()
{
    output_({text_.data(), used_});
    used_ = 0;
}

}  // namespace rw::cli
