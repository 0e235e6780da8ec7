#pragma once

#include <typeinfo>

namespace rw {

class TPWLog;

// Reports every C++ exception of the program into the log at the moment it is thrown, before
// any handler runs, so that also exceptions a caller catches leave their trace. It only writes:
// whether anything handles the exception is not known yet, so asking the user is left to
// whoever finds one that nothing handled. One report at a time: a throw while a report is
// being written is not reported.
class TCrashReporter {
public:
    static void Arm(TPWLog& log);
    static void Disarm();

    // The report of one throw, also what the throw hook calls.
    static void Report(void* object, const std::type_info& type, const void* address);
};

}  // namespace rw
