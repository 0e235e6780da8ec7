// Writes a large synthetic level for measuring the program: make-large-level N OUTDIR.

#include <filesystem>
#include <iostream>

#include "app/text.h"
#include "level/level.h"
#include "tools/large_level/large_world.h"

// Needs exactly two arguments; a missing or unparsable count, or one outside 1 to MaxRooms, prints
// usage and exits with 2. Any exception while creating the folder, building or saving is reported
// and exits with 1.
int main(int argc, char** argv)
{
    const auto count = argc == 3 ? rw::ParseInt32(argv[1]) : std::nullopt;
    if (!count || *count < 1 || static_cast<std::size_t>(*count) > rw::MaxRooms) {
        std::cerr << "Usage: make-large-level ROOMS OUTDIR   (ROOMS from 1 to " << rw::MaxRooms << ")\n";
        return 2;
    }
    std::string folder = argv[2];
    // Adds a trailing slash so that Map.bin is written inside the folder.
    if (folder.back() != '/')
        folder += '/';
    try {
        std::filesystem::create_directories(folder);
        rw::TPWLevel level;
        rw::large::BuildLargeWorld(level, *count);
        level.SaveToFile(folder + "Map.bin");
    } catch (const std::exception& error) {
        std::cerr << "make-large-level: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
