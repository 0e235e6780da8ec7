/*
 * Parses option text into exact-length lists of whole numbers, and turns each "--select" rectangle
 * into rooms added to one TRoomSelection.
 */
#include "cli/arguments.h"

#include "analysis/room_selection.h"
#include "app/text.h"
#include "cli/commands.h"

namespace rw::cli {

// Splits on the separator and trims each piece. For "1000, -3" with count 2, the first piece is
// "1000" and the second " -3" trims to "-3". A piece that does not parse stops the loop at once,
// and a wrong count of numbers also ends in the usage error.
std::vector<std::int32_t> ParseNumberList(const std::string& text, std::size_t count, const std::string& option, char separator)
{
    std::vector<std::int32_t> numbers;
    bool valid = true;
    for (std::size_t start = 0; valid;) {
        // Min turns a missing separator (npos) into the end of the text, so the last piece runs to
        // the end.
        const std::size_t comma = std::min(text.find(separator, start), text.size());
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
    throw TUsageError(option + " takes " + std::to_string(count) + " whole numbers separated by " +
                      (separator == ',' ? "commas" : "colons") + ", not \"" + text + "\"");
}

// Each rectangle must give exactly four numbers, which go to SelectRange in the order X1, Y1, X2,
// Y2; no rectangles give an empty selection.
TRoomSelection SelectRooms(const TPWLevel& level, const std::vector<std::string>& rectangles)
{
    TRoomSelection selection;
    for (const std::string& rectangle : rectangles) {
        const auto corners = ParseNumberList(rectangle, 4, "--select");
        selection.SelectRange(level, corners[0], corners[1], corners[2], corners[3]);
    }
    return selection;
}

}  // namespace rw::cli
