#pragma once

#include <functional>
#include <string>
#include <typeinfo>

namespace rw {

class TPWLog;

// Reports every C++ exception of the program into the log at the moment it is thrown, before
// any handler runs, so that also exceptions a caller catches leave their trace. Then it asks
// the user through the function given, in the thread that threw. One report at a time: a throw
// while a report is being written or asked about is not reported.
class TCrashReporter {
public:
    // Shows the crash question; returns once the user answered.
    using TAsk = std::function<void()>;

    static void Arm(TPWLog& log, TAsk ask);
    static void Disarm();

    // The report of one throw, also what the throw hook calls.
    static void Report(void* object, const std::type_info& type, const void* address);
};

}  // namespace rw
