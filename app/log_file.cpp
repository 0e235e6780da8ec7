/*
 * Shifts earlier runs' log files one number up, then opens this run's roomwright.log in the given
 * folder and appends each line to it with one unbuffered write. An empty folder, or a file that
 * cannot be opened, leaves the descriptor at -1, and every later write is skipped.
 */
#include "app/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace rw {

namespace {

std::string RunFile(const std::string& folder, int run)
{
    return folder + (run == 0 ? std::string("roomwright.log") : "roomwright." + std::to_string(run) + ".log");
}

void KeepEarlierRuns(const std::string& folder)
{
    // Going from the highest number down moves each file before its new name is reused: with
    // KeptRuns 4, .3 replaces .4, then .2 goes to .3, .1 to .2, and roomwright.log to .1. A rename
    // of a missing file just fails and is ignored.
    for (int run = TLogFile::KeptRuns; run > 0; --run)
        std::rename(RunFile(folder, run - 1).c_str(), RunFile(folder, run).c_str());
}

}  // namespace

std::string StateFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/Roomwright/";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.local/state/Roomwright/";
    return {};
}

TLogFile::TLogFile(const std::string& folder)
{
    if (folder.empty())
        return;
    std::error_code error;
    // A failure here is ignored; the open below then fails too and leaves fd_ at -1.
    std::filesystem::create_directories(folder, error);
    KeepEarlierRuns(folder);
    path_ = RunFile(folder, 0);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

TLogFile::~TLogFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void TLogFile::WriteLine(std::string_view line) const
{
    if (fd_ < 0)
        return;
    std::string text(line);
    text += '\n';
    // A full disk loses log lines, never the program's work.
    [[maybe_unused]] const auto written = ::write(fd_, text.data(), text.size());
}

}  // namespace rw
