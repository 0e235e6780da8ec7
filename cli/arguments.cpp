#include "cli/arguments.h"

#include "app/text.h"
#include "cli/commands.h"

namespace rw::cli {

std::vector<std::int32_t> ParseNumberList(const std::string& text, std::size_t count, const std::string& option)
{
    std::vector<std::int32_t> numbers;
    bool valid = true;
    for (std::size_t start = 0; valid;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto number = ParseInt32(Trim(std::string_view(text).substr(start, comma - start)));
        valid = number.has_value();
        if (valid)
            numbers.push_back(*number);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    if (valid && numbers.size() == count)
        return numbers;
    throw TUsageError(option + " takes " + std::to_string(count) + " whole numbers separated by commas, not \"" + text + "\"");
}

}  // namespace rw::cli
