/*
 * Replaces the process's file calls open, mkstemp, write, fsync, close, rename and unlink with
 * C-linkage definitions. Each one resolves the next definition by dlsym(RTLD_NEXT) and forwards to
 * it unless ShouldFail says the call is to fail; a failed call returns -1 with the armed errno.
 * ArmCallFaults fills the shared state under its mutex and then sets the atomic flag.
 * DisarmCallFaults clears both and hands back the recorded calls. Only calls on paths starting
 * with the armed folder are numbered, counting every kind together in the order they are made.
 */
#include "tests/support/call_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace rw::test {

namespace {

// FailAt starts at -1, which no index reaches because indexes start at 0. FailedKind stays empty
// until the chosen call fails, and only from then on can Persistent fail other calls.
struct TFaultState {
    std::mutex Lock;
    bool Armed = false;
    std::string Folder;
    int FailAt = -1;
    int Error = 0;
    bool Persistent = false;
    std::optional<TFileCall> FailedKind;
    std::vector<TCallRecord> Calls;
};

// Read without the lock, so that calls outside a test's save stay cheap.
std::atomic<bool> Armed{false};

TFaultState& State()
{
    static TFaultState* state = new TFaultState;  // never freed: calls may come during exit
    return *state;
}

template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT skips this program's own definition and finds the library's; without it no real
    // call could be made, so the process aborts.
    void* symbol = ::dlsym(RTLD_NEXT, name);
    if (!symbol)
        std::abort();
    return reinterpret_cast<Function>(symbol);
}

std::string DescriptorPath(int fd)
{
    std::string path(4096, '\0');
    // readlink does not add a terminator, so the string is cut to the length it reports. On
    // failure (-1) the path is empty and matches no folder unless the folder is empty.
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path.data(), path.size());
    path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return path;
}

// Whether the call is to fail; records it when it concerns the folder.
template <typename FileOf>
bool ShouldFail(TFileCall call, FileOf fileOf)
{
    // The unlocked flag lets calls made while disarmed skip the path lookup and the mutex. The
    // locked flag below is checked again because disarming may happen in between.
    if (!Armed)
        return false;
    const std::string file = fileOf();
    TFaultState& state = State();
    std::lock_guard lock(state.Lock);
    // The match is a plain prefix test. For a rename the text starts with the source path, so only
    // the source decides.
    if (!state.Armed || file.compare(0, state.Folder.size(), state.Folder) != 0)
        return false;
    // The index is the number of calls already recorded; with failAt 2, the third matching call
    // fails.
    const int index = static_cast<int>(state.Calls.size());
    state.Calls.push_back({call, file});
    if (index == state.FailAt) {
        state.FailedKind = call;
        return true;
    }
    // Before the chosen call, FailedKind is empty and never equals a call kind, so nothing fails
    // early even when persistent.
    return state.Persistent && state.FailedKind == call;
}

int Failed()
{
    errno = State().Error;
    return -1;
}

}  // namespace

const char* CallName(TFileCall call)
{
    switch (call) {
    case TFileCall::Open: return "open";
    case TFileCall::MakeTemp: return "mkstemp";
    case TFileCall::Write: return "write";
    case TFileCall::Fsync: return "fsync";
    case TFileCall::Close: return "close";
    case TFileCall::Rename: return "rename";
    case TFileCall::Unlink: return "unlink";
    }
    return "?";
}

void ArmCallFaults(const std::string& folder, int failAt, int error, bool persistent)
{
    TFaultState& state = State();
    std::lock_guard lock(state.Lock);
    // One trailing slash is dropped, except from "/" alone, so that the folder named without its
    // slash also matches.
    state.Folder = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    state.FailAt = failAt;
    state.Error = error;
    state.Persistent = persistent;
    state.FailedKind.reset();
    state.Calls.clear();
    state.Armed = true;
    // The atomic flag is set last, once the state it guards is complete.
    Armed = true;
}

std::vector<TCallRecord> DisarmCallFaults()
{
    TFaultState& state = State();
    std::lock_guard lock(state.Lock);
    state.Armed = false;
    Armed = false;
    // Moving the records out empties the state; ArmCallFaults clears it again anyway.
    return std::move(state.Calls);
}

}  // namespace rw::test

using rw::test::DescriptorPath;
using rw::test::Failed;
using rw::test::Real;
using rw::test::ShouldFail;
using rw::test::TFileCall;

extern "C" {

int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    // The mode argument exists only with O_CREAT or O_TMPFILE, so it is read from the variadic
    // list only then and passed as 0 otherwise.
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    // The static local resolves the real function once, on first use, with thread-safe
    // initialisation.
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    if (ShouldFail(TFileCall::Open, [&] { return std::string(path); }))
        return Failed();
    return real(path, flags, mode);
}

int mkstemp(char* pattern)
{
    static const auto real = Real<int (*)(char*)>("mkstemp");
    if (ShouldFail(TFileCall::MakeTemp, [&] { return std::string(pattern); }))
        return Failed();
    return real(pattern);
}

ssize_t write(int fd, const void* bytes, size_t size)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    // write, fsync and close get only a descriptor, so the path comes from /proc.
    if (ShouldFail(TFileCall::Write, [&] { return DescriptorPath(fd); }))
        return Failed();
    return real(fd, bytes, size);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    if (ShouldFail(TFileCall::Fsync, [&] { return DescriptorPath(fd); }))
        return Failed();
    return real(fd);
}

// A failed close still releases the descriptor, as Linux does.
int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    // The decision comes before the real close, because the descriptor's path cannot be read once
    // it is closed.
    const bool fail = ShouldFail(TFileCall::Close, [&] { return DescriptorPath(fd); });
    const int result = real(fd);
    return fail ? Failed() : result;
}

int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    // Both paths are recorded, with " -> " between them.
    if (ShouldFail(TFileCall::Rename, [&] { return std::string(from) + " -> " + to; }))
        return Failed();
    return real(from, to);
}

int unlink(const char* path)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    if (ShouldFail(TFileCall::Unlink, [&] { return std::string(path); }))
        return Failed();
    return real(path);
}

}  // extern "C"
