#pragma once

#include <string>

namespace rw::demo {

class TCanvas;
struct TTheme;

// The 384 × 192 picture of a tileset in the layout of tile_layout.h.
TCanvas DrawTileset(const TTheme& theme);
// Writes folder + "Tileset" + number + ".png": keyed by magenta, or with its own alpha.
void WriteTileset(const TTheme& theme, const std::string& folder);

}  // namespace rw::demo
