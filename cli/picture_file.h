#pragma once

#include <string>

namespace rw {
class TRaster;
}

namespace rw::cli {

// Writes a picture of drawing-surface pixels as an opaque RGBA PNG.
void WritePicture(const TRaster& picture, const std::string& file);

}  // namespace rw::cli
