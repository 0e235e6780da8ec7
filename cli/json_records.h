#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rw::cli {

// Prints a JSON array of flat objects exactly as PrintJson prints the same document, record by
// record instead of building it first: a large level has hundreds of thousands of findings.
// Call Record before each object's fields and Finish at the end.
class TJsonRecordPrinter {
public:
    // Takes each piece of the text in turn.
    using TOutput = std::function<void(std::string_view text)>;

    // To standard output, or to `output`.
    TJsonRecordPrinter();
    explicit TJsonRecordPrinter(TOutput output);
    TJsonRecordPrinter(const TJsonRecordPrinter&) = delete;
    TJsonRecordPrinter& operator=(const TJsonRecordPrinter&) = delete;

    void Record();
    void Field(std::string_view key, std::int64_t value);
    // `utf8` is escaped as the JSON library escapes it.
    void Field(std::string_view key, const std::string& utf8);
    // Closes the array and prints what is left with the closing newline.
    void Finish();

private:
    // Writes the key and returns where its value goes, with room for `valueBytes`.
    char* Key(std::string_view key, std::size_t valueBytes);
    void Append(std::string_view text);
    // Where `bytes` more go, after printing what the text holds if they do not fit.
    char* Room(std::size_t bytes);
    void Flush();

    TOutput output_;
    std::string text_;  // the first used_ bytes are still to print
    std::size_t used_ = 0;
    bool anyRecord_ = false;
    bool anyField_ = false;
};

}  // namespace rw::cli
