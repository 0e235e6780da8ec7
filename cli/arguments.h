#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw::cli {

// Exactly `count` whole numbers separated by commas, such as "1000,-3"; a usage error naming
// the option otherwise.
std::vector<std::int32_t> ParseNumberList(const std::string& text, std::size_t count, const std::string& option);

}  // namespace rw::cli
