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
    TPWTileset(std::uint8_t number, TPWLog* log);
    TPWTileset(const TPWTileset&) = delete;
    TPWTileset& operator=(const TPWTileset&) = delete;

    // Reads the tileset from the level's folder, else from the game's shared graphics; logs
    // and throws TError when the file cannot be read, leaving an empty image behind.
    void Load(const std::string& levelFolder, const std::string& gameFolder);
    void Unload();
    // Shares the other holder's picture, as read and prepared there, for drawing on another
    // thread while the other holder may load again.
    void SharePictureOf(const TPWTileset& other);
    void PrepareTransparency();
    // Renewed whenever Load, Unload or SharePictureOf replaces or drops the picture, and never
    // shared with another holder, so a drawing made from it can tell that it is out of date; the
    // picture's address cannot, since a new one may be made where the old one was. Replace Image
    // only through those.
    std::uint64_t Generation() const { return generation_; }

    const std::uint8_t Number;
    bool Wanted = false;
    bool Loaded = false;
    // Never changed once read and prepared: loading again makes a new picture, so a holder
    // that shares the old one keeps it as it was.
    std::shared_ptr<TPngImage> Image;
    bool Prepared = false;
    TPWLog* const Log;

private:
    void LogLine(int level, const std::string& text) const;

    std::uint64_t generation_;
};

}  // namespace rw
