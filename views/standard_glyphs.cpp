/*
 * Draws the 16-pixel tick and cross glyphs. Each is one stroke, made with a round-capped pen on a
 * magenta field.
 */
#include "views/standard_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace rw {

namespace {

constexpr int GlyphSize = 16;
// A colour no stroke uses, so only the background is left out.
const QColor Background(255, 0, 255);

QImage Glyph(const QColor& color, const QPainterPath& path)
{
    QImage image(GlyphSize, GlyphSize, QImage::Format_RGB32);
    // The fill comes first, so every pixel the stroke misses is the background colour.
    image.fill(Background);
    QPainter painter(&image);
    // QPainter does not antialias by default. Each pixel is therefore either the stroke colour or
    // the background, with no blends of the two.
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return image;
}

}  // namespace

QImage OkGlyph()
{
    QPainterPath tick;
    tick.moveTo(3, 8);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 3.5);
    return Glyph(QColor(0, 128, 0), tick);
}

QImage CancelGlyph()
{
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(12, 12);
    cross.moveTo(12, 4);
    cross.lineTo(4, 12);
    return Glyph(QColor(192, 0, 0), cross);
}

}  // namespace rw
