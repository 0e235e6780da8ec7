/*
 * Helpers that build assets for tests: files written under nested folders, whole tileset pictures
 * coloured pixel by pixel, and a check for a log line at a given level whatever its tab indent.
 */
#include "tests/support/asset_fixtures.h"

#include <filesystem>

#include "level/tileset.h"
#include "level/room.h"
#include "tests/support/fixtures.h"

namespace rw::test {

void WriteFileAt(const std::string& folder, const std::string& relative, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(folder) / relative;
    // Missing folders on the way are made first, so tests can name deep paths directly.
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path.string(), bytes);
}

TRawPng TilesetPng(const std::function<TRgba(int x, int y)>& color)
{
    constexpr int Width = TilesetColumns * CellSize;
    constexpr int Height = TilesetRows * CellSize;
    std::vector<TRgba> pixels;
    // Pixels are pushed row by row, as RgbPng takes them, with y as the outer loop.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels.push_back(color(x, y));
    return RgbPng(Width, Height, pixels);
}

TRawPng PlainTilesetPng(TRgba color)
{
    return TilesetPng([color](int, int) { return color; });
}

bool HasLogLine(const TPWLog& log, int level, const std::string& text)
{
    const std::string prefix = std::to_string(level) + "\t";
    for (const std::string& line : log.Pending()) {
        if (line.rfind(prefix, 0) != 0)
            continue;
        // The search starts at the tab that ends the prefix and skips every tab after it, so
        // "2\t\t\tSaved" matches level 2 and text "Saved". The rest of the line must then equal
        // the text exactly.
        const std::size_t start = line.find_first_not_of('\t', prefix.size() - 1);
        if (start != std::string::npos && line.compare(start, std::string::npos, text) == 0)
            return true;
    }
    return false;
}

}  // namespace rw::test
