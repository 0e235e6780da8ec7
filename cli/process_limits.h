#pragma once

#include <cstddef>

namespace rw::cli {

// For the commands that desktops run unasked on files of any origin. From its making on, the
// process may take at most `bytes` of address space (an allocation past it fails as any
// allocation can), and while it lives, the process ends with exit status 1 and one line on
// standard error once `milliseconds` have passed. Builds with AddressSanitizer or
// ThreadSanitizer reserve far more address space than they use and run several times slower:
// they keep no memory limit and give four times the time.
class TProcessLimits {
public:
    TProcessLimits(std::size_t bytes, int milliseconds);
    ~TProcessLimits();
    TProcessLimits(const TProcessLimits&) = delete;
    TProcessLimits& operator=(const TProcessLimits&) = delete;
};

}  // namespace rw::cli
