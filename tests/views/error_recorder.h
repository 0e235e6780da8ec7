#pragma once

#include <string>
#include <vector>

#include "views/error_box.h"

namespace rw::test {

// Collects the errors that widgets would show in a box, for as long as it lives.
class TErrorRecorder {
public:
    TErrorRecorder()
        : previous_(SetErrorSink([this](const std::string& message) { Messages.push_back(message); }))
    {
    }
    ~TErrorRecorder() { SetErrorSink(previous_); }
    TErrorRecorder(const TErrorRecorder&) = delete;
    TErrorRecorder& operator=(const TErrorRecorder&) = delete;

    std::vector<std::string> Messages;

private:
    TErrorSink previous_;
};

}  // namespace rw::test
