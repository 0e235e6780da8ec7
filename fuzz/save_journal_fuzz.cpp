#include <cstddef>
#include <cstdint>

#include "app/error.h"
#include "app/save_journal.h"
#include "fuzz/fuzz_folder.h"

// The journal of an interrupted save, as a level folder from an archive may bring one: it may
// name anything, and only the folder's own level files may be touched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rw;
    static const fuzz::TFuzzFolder folder;
    for (const char* name : {"Map.bin", ".Map.bin.old", ".Map.bin.AbCdEf", "World.ini"})
        folder.Write(name, name);
    folder.Write(".roomwright-save", data, size);
    try {
        RecoverInterruptedSave(folder.Path());
    } catch (const TError&) {
    }
    return 0;
}
