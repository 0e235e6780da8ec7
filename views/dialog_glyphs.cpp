/*
 * Draws three 18-pixel button glyphs. Each one starts from Blank, which fills the image with one
 * key colour, and paints over it without reaching the bottom row, so the bottom-left pixel keeps
 * the key colour.
 */
#include "views/dialog_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace rw {

namespace {

constexpr int GlyphSize = 18;
const QColor Transparent(128, 128, 0);

QImage Blank()
{
    QImage image(GlyphSize, GlyphSize, QImage::Format_RGB32);
    image.fill(Transparent);
    return image;
}

}  // namespace

QImage OkGlyph()
{
    QImage image = Blank();
    QPainter painter(&image);
    // With antialiasing off, edge pixels cannot blend with the key colour into shades that no
    // longer match it exactly.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygon({{3, 9}, {7, 13}, {14, 4}}));
    return image;
}

QImage CancelGlyph()
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(192, 0, 0), 3, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(4, 4, 13, 13);
    painter.drawLine(13, 4, 4, 13);
    return image;
}

QImage FolderGlyph()
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(QColor(96, 64, 0));
    painter.setBrush(QColor(240, 200, 80));
    // With a pen, the rectangle covers width + 1 pixels, so the body spans x 2..15 and y 5..14.
    painter.drawRect(2, 5, 13, 9);
    painter.drawRect(2, 3, 5, 2);
    return image;
}

}  // namespace rw
