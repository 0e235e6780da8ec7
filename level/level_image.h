#pragma once

#include <string>

#include "app/text.h"

namespace rw {

// A level's three files as a save would write them, taken at one moment. It holds no reference
// to the level, so any thread may write it while the level goes on changing.
struct TLevelImage {
    std::string MapName;     // the map file's own name, as the level's folder spells it
    std::string MapRecords;  // the map's rooms, not yet compressed
    std::string World;       // World.ini as written, lines ending in CR LF
    std::string Savegame;    // DefaultSavegame.ini likewise
};

// Writes the image's files into `folder`, which must exist, as a save does: either all three
// replace the old ones or, on failure, none does. Throws TError naming the file.
void WriteLevelImage(const TLevelImage& image, const std::string& folder);

}  // namespace rw
