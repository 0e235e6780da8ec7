/*
 * Cuts a button bitmap into equally wide glyphs, turns the background colour transparent, and
 * keeps the normal and disabled looks ready. SetBitmap converts the bitmap, counts its glyphs and
 * clears both kept looks. Normal and Disabled then build their look through Image on first use.
 * Disabled takes the bitmap's second glyph when there is one; otherwise it embosses the normal
 * look and rebuilds it whenever the two colours change.
 */
#include "views/button_glyph.h"

#include <algorithm>

namespace rw {

namespace {

constexpr int MaxGlyphs = 4;

}  // namespace

void TButtonGlyph::SetBitmap(const QImage& bitmap)
{
    bitmap_ = bitmap.convertToFormat(QImage::Format_ARGB32);
    // A 64x16 bitmap gives 4 glyphs, 80x16 gives 5 clamped to 4, and 8x16 gives 0 raised to 1; the
    // height test keeps the division away from zero.
    numGlyphs_ = bitmap_.isNull() || bitmap_.height() == 0 ? 1 : std::clamp(bitmap_.width() / bitmap_.height(), 1, MaxGlyphs);
    // Cleared so that the next Normal or Disabled builds its look from the new bitmap.
    normal_ = QImage();
    disabled_ = QImage();
}

QImage TButtonGlyph::Image(int index) const
{
    QImage image = bitmap_.copy(index * Width(), 0, Width(), Height());
    // The key colour is sampled once from the whole bitmap's bottom-left pixel and applies to
    // every glyph; only exact matches become fully transparent.
    const QRgb background = bitmap_.pixel(0, bitmap_.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == background)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

const QImage& TButtonGlyph::Normal()
{
    if (normal_.isNull() && !Empty())
        normal_ = Image(0);
    return normal_;
}

const QImage& TButtonGlyph::Disabled(const QColor& highlight, const QColor& shadow)
{
    if (Empty())
        return disabled_;
    // The bitmap's own disabled glyph does not depend on the colours, so it is built only once.
    if (numGlyphs_ > 1) {
        if (disabled_.isNull())
            disabled_ = Image(1);
        return disabled_;
    }
    if (disabled_.isNull() || highlight != disabledHighlight_ || shadow != disabledShadow_) {
        const QImage& normal = Normal();
        disabled_ = QImage(normal.size(), QImage::Format_ARGB32);
        disabled_.fill(Qt::transparent);
        // Every visible pixel once in the highlight colour a pixel right and down, then in the
        // shadow colour in its place: an embossed silhouette.
        for (const auto& [colour, offset] : {std::pair{highlight, 1}, std::pair{shadow, 0}})
            for (int y = 0; y + offset < normal.height(); ++y)
                for (int x = 0; x + offset < normal.width(); ++x)
                    if (qAlpha(normal.pixel(x, y)) != 0)
                        disabled_.setPixel(x + offset, y + offset, colour.rgba());
        // Remembering the colours lets later calls with the same pair reuse the image.
        disabledHighlight_ = highlight;
        disabledShadow_ = shadow;
    }
    return disabled_;
}

}  // namespace rw
