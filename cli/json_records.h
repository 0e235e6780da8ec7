#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rw::cli {

// Prints a JSON array of flat objects to standard output exactly as PrintJson prints the same
// document, record by record instead of building it first: a large level has hundreds of
// thousands of findings. Call Record before each object's fields and Finish at the end.
class TJsonRecordPrinter {
public:
    TJsonRecordPrinter() = default;
    TJsonRecordPrinter(const TJsonRecordPrinter&) = delete;
    TJsonRecordPrinter& operator=(const TJsonRecordPrinter&) = delete;

    void Record();
    void Field(std::string_view key, std::int64_t value);
    // `utf8` is escaped as the JSON library escapes it.
    void Field(std::string_view key, const std::string& utf8);
    // Closes the array and prints what is left with the closing newline.
    void Finish();

private:
    void Key(std::string_view key);
    void FlushIfFull();

    std::string text_;
    bool anyRecord_ = false;
    bool anyField_ = false;
};

}  // namespace rw::cli
