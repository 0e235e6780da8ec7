#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw {
class TPWLevel;
class TRoomSelection;
}  // namespace rw

namespace rw::cli {

// Exactly `count` whole numbers separated by commas, such as "1000,-3", or by another
// separator; a usage error naming the option otherwise.
std::vector<std::int32_t> ParseNumberList(const std::string& text, std::size_t count, const std::string& option,
                                          char separator = ',');
// The rooms of each rectangle "X1,Y1,X2,Y2", added as drags on the map add them.
TRoomSelection SelectRooms(const TPWLevel& level, const std::vector<std::string>& rectangles);

}  // namespace rw::cli
