#pragma once

#include <string>
#include <string_view>

namespace rw {

// The folder of this program's state, ending in '/': $XDG_STATE_HOME/Roomwright/, or
// ~/.local/state/Roomwright/ without it; empty when neither can be found.
std::string StateFolder();

// The log's copy on disk, so that a report survives the crash it describes. Each run starts
// a new file and keeps the last few runs' files beside it as roomwright.1.log, .2, ...
class TLogFile {
public:
    static constexpr int KeptRuns = 4;

    // Opens `folder`/roomwright.log, making the folder when needed. A file that cannot be made
    // leaves the log without a copy on disk; Descriptor() is then -1.
    explicit TLogFile(const std::string& folder);
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    const std::string& Path() const { return path_; }
    // Open for appending whole lines, also from a signal handler.
    int Descriptor() const { return fd_; }
    // Appends the line and a line break in one write, unbuffered.
    void WriteLine(std::string_view line) const;

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace rw
