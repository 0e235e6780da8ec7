#include "cli/json_records.h"

#include <charconv>
#include <iostream>

#include "cli/json_text.h"

namespace rw::cli {

namespace {

constexpr std::size_t FlushSize = 1 << 16;

}  // namespace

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
    Key(key);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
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
    std::cout << text_;
    std::cout.flush();
    text_.clear();
}

void TJsonRecordPrinter::FlushIfFull()
{
    if (text_.size() < FlushSize)
        return;
    std::cout << text_;
    text_.clear();
}

}  // namespace rw::cli
