#include <cstddef>
#include <cstdint>

#include "app/settings.h"
#include "fuzz/fuzz_folder.h"

// A settings file is read, written back and read again: whatever was read must be writable
// and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw;
    static const fuzz::TFuzzFolder folder;
    const std::string path = folder.Write("Roomwright.ini", data, size);
    TSettings settings(path, [](const std::string&) {});
    settings.Load();
    settings.Save();
    TSettings again(path, [](const std::string&) {});
    again.Load();
    if (again.GameFolder != settings.GameFolder || again.Recent != settings.Recent ||
        again.LayoutA != settings.LayoutA || again.GameLauncher != settings.GameLauncher ||
        again.AutosaveSeconds != settings.AutosaveSeconds || again.ListWindowPlaces != settings.ListWindowPlaces)
        __builtin_trap();
    return 0;
}
