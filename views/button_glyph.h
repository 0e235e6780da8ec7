#pragma once

#include <QColor>
#include <QImage>

namespace rw {

// The small picture of a flat button: a bitmap of up to four equally wide images side by side
// (the normal look first, the disabled look second). Its bottom-left pixel's colour is the
// background that is left out. The looks are made once and kept until the bitmap changes.
class TButtonGlyph {
public:
    void SetBitmap(const QImage& bitmap);
    const QImage& Bitmap() const { return bitmap_; }

    // Follows the bitmap: width div height, 1 to 4; 1 for an empty bitmap.
    int NumGlyphs() const { return numGlyphs_; }
    int Width() const { return bitmap_.width() / numGlyphs_; }
    int Height() const { return bitmap_.height(); }
    bool Empty() const { return Width() == 0 || Height() == 0; }

    const QImage& Normal();
    // The bitmap's own disabled image, or else the normal one embossed in the two colours.
    const QImage& Disabled(const QColor& highlight, const QColor& shadow);

private:
    // Image `index` of the bitmap with its background left out.
    QImage Image(int index) const;

    QImage bitmap_;
    int numGlyphs_ = 1;
    QImage normal_;
    QImage disabled_;
    QColor disabledHighlight_;
    QColor disabledShadow_;
};

}  // namespace rw
