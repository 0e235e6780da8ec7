#pragma once

#include <stdexcept>
#include <string>

namespace rw {

// A failure with the program's own message text, raised by the core and shown to the user as it stands.
class TError : public std::runtime_error {
public:
    explicit TError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rw
