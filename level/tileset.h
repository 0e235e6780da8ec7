#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "level/png_image.h"

namespace rw {

class TPWLog;

// A tileset picture is 16 × 8 tiles of 24 × 24 pixels.
inline constexpr int TilesetColumns = 16;
inline constexpr int TilesetRows = 8;

// The holder of one tileset number of a level: whether rooms use it, and its picture once read
// and made transparent where the game expects it (magenta pixels and the whole of tile 0).
class TPWTileset {
public:
    TPWTileset(std::uint8_t number, TPWLog* log) : Number(number), Log(log) {}
    TPWTileset(const TPWTileset&) = delete;
    TPWTileset& operator=(const TPWTileset&) = delete;

    // Reads the tileset from the level's folder, else from the game's shared graphics; logs
    // and throws TError when the file cannot be read, leaving an empty image behind.
    void Load(const std::string& levelFolder, const std::string& gameFolder);
    void Unload();
    void PrepareTransparency();

    const std::uint8_t Number;
    bool Wanted = false;
    bool Loaded = false;
    std::unique_ptr<TPngImage> Image;
    bool Prepared = false;
    TPWLog* const Log;

private:
    void LogLine(int level, const std::string& text) const;
};

}  // namespace rw
