#pragma once

#include <functional>
#include <string>

#include "app/log.h"
#include "level/png_image.h"
#include "tests/support/png_fixtures.h"

namespace rw::test {

// Writes a file, making the folders on its way.
void WriteFileAt(const std::string& folder, const std::string& relative, const std::string& bytes);

// A whole tileset picture, 384 × 192 truecolour pixels without alpha, coloured by `color`.
TRawPng TilesetPng(const std::function<TRgba(int x, int y)>& color);
// Every pixel of the tileset the same colour.
TRawPng PlainTilesetPng(TRgba color);

// Whether the log holds a line of that level with that text, at any indent.
bool HasLogLine(const TPWLog& log, int level, const std::string& text);

}  // namespace rw::test
