/*
 * Gives truecolour and palette images an alpha channel that is 0 on pixels whose red, green and
 * blue match magenta exactly and 255 on all others.
 */
#include "level/magenta.h"

namespace rw {

void MakeMagentaTransparent(TPngImage& image)
{
    if (image.ColorType() != PngRgb && image.ColorType() != PngPalette)
        return;
    image.AddAlphaChannel();
    constexpr TRgba Magenta{255, 0, 255, 0};
    for (int y = 0; y < image.Height(); ++y) {
        const TAlphaRow alpha = image.AlphaRow(y);
        for (int x = 0; x < alpha.Size(); ++x) {
            const TRgba pixel = image.Pixel(x, y);
            alpha[x] = pixel.R == Magenta.R && pixel.G == Magenta.G && pixel.B == Magenta.B ? 0 : 255;
        }
    }
}

}  // namespace rw
