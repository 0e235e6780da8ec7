/*
 * Replaces __cxa_throw so that every throw first passes through TCrashReporter::Report. While a
 * log is armed, Report writes the thrown type, its message if it is a std::exception, the throw
 * site, the frames that handle exceptions and the whole stack to that log. Control then passes to
 * the runtime's own __cxa_throw. Arm and Disarm set the log under a mutex.
 */
#define BOOST_STACKTRACE_LINK
#include "app/crash_reporter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include <algorithm>
#include <atomic>
#include <boost/stacktrace.hpp>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/log.h"

namespace rw {

namespace {

struct TArmed {
    std::mutex lock;
    TPWLog* log = nullptr;
};

TArmed& Armed()
{
    // A function-local static is made on first use, so a throw during static initialisation still
    // finds it.
    static TArmed armed;
    return armed;
}

// Set while a report runs: a throw inside the report, or on another thread meanwhile, passes
// through unreported instead of recursing.
std::atomic<bool> reporting{false};

// Clears the guard on every way out of a report.
struct TGuardRelease {
    ~TGuardRelease() { reporting = false; }
};

std::string Hex(const void* address)
{
    char text[2 + 16 + 1];
    // Pads to at least eight hex digits; the buffer holds a 64-bit address's sixteen digits and
    // the terminator.
    std::snprintf(text, sizeof text, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
    return text;
}

std::string Demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    // Falls back to the mangled name when demangling fails.
    return status == 0 && plain ? plain.get() : name;
}

// The module an address lies in and its offset there.
std::pair<std::string, std::uintptr_t> ModuleOf(const void* address)
{
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return {"?", reinterpret_cast<std::uintptr_t>(address)};
    // The offset from the module's load base stays the same from run to run, unlike the address.
    return {info.dli_fname, reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
}

std::string Location(const void* address)
{
    const boost::stacktrace::frame frame(address);
    std::string line = "[" + Hex(address) + "] ";
    const std::string name = frame.name();
    line += name.empty() ? "??" : name;
    if (const std::string file = frame.source_file(); !file.empty())
        line += " at " + file + ":" + std::to_string(frame.source_line());
    return line + " in " + ModuleOf(address).first;
}

std::string RawLine(const void* address)
{
    const auto [module, offset] = ModuleOf(address);
    char text[32];
    std::snprintf(text, sizeof text, "+0x%" PRIxPTR, offset);
    return "[" + Hex(address) + "] " + module + text;
}

std::string MessageOf(void* object, const std::type_info& type)
{
    // Asks the type of the thrown object whether it is a std::exception, as a handler would.
    void* adjusted = object;
    // __do_catch adjusts the pointer to the std::exception base when the thrown type derives from
    // it, the way a catch clause would.
    if (typeid(std::exception).__do_catch(&type, &adjusted, 1))
        return static_cast<const std::exception*>(adjusted)->what();
    return {};
}

// The frames from the thrower on; those of the report itself are left out.
std::vector<const void*> FromThrower(std::vector<const void*> frames, const void* thrower)
{
    // When the thrower is not among the frames, all of them are kept.
    const auto first = std::find(frames.begin(), frames.end(), thrower);
    if (first != frames.end())
        frames.erase(frames.begin(), first);
    return frames;
}

std::vector<const void*> StackFrames()
{
    std::vector<const void*> frames;
    for (const auto& frame : boost::stacktrace::stacktrace())
        frames.push_back(frame.address());
    return frames;
}

// The frames on the stack that take part in exception handling: those with a handler or
// clean-ups the unwinder will visit.
std::vector<const void*> ExceptionFrames()
{
    std::vector<const void*> frames;
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* result) {
            if (_Unwind_GetLanguageSpecificData(context))
                static_cast<std::vector<const void*>*>(result)->push_back(reinterpret_cast<const void*>(_Unwind_GetIP(context)));
            // Keeps the walk going out to the outermost frame.
            return _URC_NO_REASON;
        },
        &frames);
    return frames;
}

void WriteReport(TPWLog& log, void* object, const std::type_info& type, const void* address)
{
    log.Add(LogCrash, "RoomwrightExceptionNotify: exception received!");
    {
        TLogIndent report(&log);
        log.AddNow(LogCrash, "Addr: [" + Hex(address) + "]");
        log.AddNow(LogCrash, Location(address));
        log.AddNow(LogCrash, Demangled(type.name()));
        log.AddNow(LogCrash, MessageOf(object, type));
        log.AddNow(LogCrash, "Exception Frame trace:");
        {
            TLogIndent frames(&log);
            for (const void* frame : FromThrower(ExceptionFrames(), address))
                log.AddNow(LogCrash, Location(frame));
        }
        log.AddNow(LogCrash, "Exception Frame trace end");
        // Captured once, so the named and raw listings show the same frames.
        const std::vector<const void*> stack = FromThrower(StackFrames(), address);
        log.AddNow(LogCrash, "Stack trace:");
        {
            TLogIndent trace(&log);
            for (const void* frame : stack)
                log.AddNow(LogCrash, Location(frame));
            log.AddNow(LogCrash, "--- raw trace ---");
            for (const void* frame : stack)
                log.AddNow(LogCrash, RawLine(frame));
        }
    }
    log.AddNow(LogCrash, "RoomwrightExceptionNotify end");
}

}  // namespace

void TCrashReporter::Arm(TPWLog& log)
{
    std::lock_guard guard(Armed().lock);
    Armed().log = &log;
}

void TCrashReporter::Disarm()
{
    std::lock_guard guard(Armed().lock);
    Armed().log = nullptr;
}

void TCrashReporter::Report(void* object, const std::type_info& type, const void* address)
{
    if (reporting.exchange(true))
        return;
    // Made only after this call has set the flag, so a call that returned early never clears the
    // flag of the report in progress.
    TGuardRelease release;
    TPWLog* log = nullptr;
    {
        std::lock_guard guard(Armed().lock);
        log = Armed().log;
    }
    if (!log)
        return;
    // Nothing of the report may take the place of the exception being thrown.
    try {
        WriteReport(*log, object, type, address);
    } catch (...) {
    }
}

}  // namespace rw

// Every throw of the program passes here first, also those inside the C++ library; the real
// throw follows unchanged.
extern "C" [[noreturn]] void __cxa_throw(void* object, void* type, void (*destroy)(void*))
{
    using TThrow = void (*)(void*, void*, void (*)(void*));
    // RTLD_NEXT finds the next __cxa_throw after this one in lookup order, the C++ runtime's own.
    // The static looks it up on the first throw only.
    static const auto realThrow = reinterpret_cast<TThrow>(::dlsym(RTLD_NEXT, "__cxa_throw"));
    // The return address lies in the throwing function, which FromThrower uses to cut the report's
    // own frames.
    rw::TCrashReporter::Report(object, *static_cast<const std::type_info*>(type), __builtin_return_address(0));
    realThrow(object, type, destroy);
    // realThrow does not return; this tells the compiler so, in keeping with the declared
    // noreturn.
    __builtin_unreachable();
}
