#include "cli/json_records.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "cli/json_text.h"

namespace rw::cli {

namespace {

constexpr std::size_t FlushSize = 1 << 16;

}  // namespace

TJsonRecordPrinter::TJsonRecordPrinter()
    : output_([](std::string_view text) {
          std::cout << text;
          std::cout.flush();
      })
{
}

void TJsonRecordPrinter::Record()
{
    if (anyRecord_)
        text_ += anyField_ ? "\n  },\n  {" : "},\n  {";
    else
        text_ += "[\n  {";
    anyRecord_ = true;
    anyField_ = false;
    FlushIfFull();
}

void TJsonRecordPrinter::Key(std::string_view key)
{
    text_ += anyField_ ? ",\n    \"" : "\n    \"";
    text_ += key;
    text_ += "\": ";
    anyField_ = true;
}

void TJsonRecordPrinter::Field(std::string_view key, std::int64_t value)
{
    // Written in one piece: a large level prints millions of fields, and appending the key,
    // its quotes and the digits one by one costs more than working them out.
    constexpr std::size_t MostDigits = 20;
    const std::string_view before = anyField_ ? ",\n    \"" : "\n    \"";
    const std::string_view after = "\": ";
    const std::size_t start = text_.size();
    text_.resize(start + before.size() + key.size() + after.size() + MostDigits);
    char* out = text_.data() + start;
    out = std::copy(before.begin(), before.end(), out);
    out = std::copy(key.begin(), key.end(), out);
    out = std::copy(after.begin(), after.end(), out);
    out = std::to_chars(out, text_.data() + text_.size(), value).ptr;
    text_.resize(static_cast<std::size_t>(out - text_.data()));
    anyField_ = true;
}

void TJsonRecordPrinter::Field(std::string_view key, const std::string& utf8)
{
    Key(key);
    text_ += TJson(utf8).dump();
}

void TJsonRecordPrinter::Finish()
{
    if (!anyRecord_)
        text_ += "[]\n";
    else
        text_ += anyField_ ? "\n  }\n]\n" : "}\n]\n";
    output_(text_);
    text_.clear();
}

void TJsonRecordPrinter::FlushIfFull()
{
    if (text_.size() < FlushSize)
        return;
    output_(text_);
    text_.clear();
}

}  // namespace rw::cli
