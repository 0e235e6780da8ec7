#include "level/tileset.h"

#include <atomic>

#include "app/error.h"
#include "app/log.h"
#include "level/asset_paths.h"
#include "level/magenta.h"
#include "level/room.h"

namespace rw {

namespace {

// Shared by every holder, so that no two ever carry the same number; atomic because the core
// does not tie a level to one thread.
std::uint64_t NewGeneration()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TPWTileset::TPWTileset(std::uint8_t number, TPWLog* log) : Number(number), Log(log), generation_(NewGeneration()) {}

void TPWTileset::LogLine(int level, const std::string& text) const
{
    if (Log)
        Log->Add(level, text);
}

void TPWTileset::Load(const std::string& levelFolder, const std::string& gameFolder)
{
    // A failed read leaves an empty picture, so that views do not try again on every paint.
    Image = std::make_unique<TPngImage>();
    generation_ = NewGeneration();
    Loaded = false;
    Prepared = false;
    const std::string path = TilesetPath(levelFolder, gameFolder, Number);
    const std::string name = "tileset #" + std::to_string(Number) + " from file \"" + path + "\"";
    LogLine(LogInfo, "Loading " + name);
    try {
        Image->LoadFromFile(path);
    } catch (const TError& error) {
        LogLine(LogError, "Cannot load " + name + ", the following exception occurred: \"" + error.what() + "\"");
        throw;
    }
    Loaded = true;
    PrepareTransparency();
}

void TPWTileset::Unload()
{
    if (!Loaded)
        return;
    Image.reset();
    generation_ = NewGeneration();
    Loaded = false;
    Prepared = false;
}

void TPWTileset::SharePictureOf(const TPWTileset& other)
{
    Image = other.Image;
    generation_ = NewGeneration();
    Loaded = other.Loaded;
    Prepared = other.Prepared;
}

void TPWTileset::PrepareTransparency()
{
    if (Prepared || !Loaded)
        return;
    MakeMagentaTransparent(*Image);
    if (!Image->HasAlpha()) {
        LogLine(LogError,
                "Cannot load tileset #" + std::to_string(Number) + " because it is not a transparent-able PNG format.");
        return;
    }
    for (int y = 0; y < CellSize; ++y) {
        const TAlphaRow alpha = Image->AlphaRow(y);
        for (int x = 0; x < CellSize && x < alpha.Size(); ++x)
            alpha[x] = 0;
    }
    Prepared = true;
}

}  // namespace rw
