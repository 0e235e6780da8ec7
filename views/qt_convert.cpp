#include "views/qt_convert.h"

#include "level/png_image.h"

namespace rw {

QImage ToQImage(const TPngImage& image)
{
    if (image.Empty())
        return {};
    // The image's bytes are red, green, blue, alpha per pixel, which is exactly Qt's RGBA8888 layout.
    const QImage view(image.Pixels().data(), image.Width(), image.Height(), image.Width() * 4,
                      QImage::Format_RGBA8888);
    return view.copy();
}

}  // namespace rw
