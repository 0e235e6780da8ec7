/*
 * Converts a raster's packed pixels into RGBA bytes and saves them as a PNG of the raster's size.
 */
#include "cli/picture_file.h"

#include <cstdint>
#include <vector>

#include "level/png_image.h"
#include "render/raster.h"

namespace rw::cli {

void WritePicture(const TRaster& picture, const std::string& file)
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.Pixels().size() * 4);
    for (const std::uint32_t pixel : picture.Pixels())
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                 static_cast<std::uint8_t>(pixel), 255});
    TPngImage(picture.Width(), picture.Height(), std::move(rgba)).SaveToFile(file);
}

}  // namespace rw::cli
