#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "app/color_ref.h"

namespace rw {

class TPngImage;

inline QColor ToQColor(TColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// A copy of the picture with its alpha channel, ready to be drawn with its transparency.
QImage ToQImage(const TPngImage& image);

// Text is 8-bit bytes; each byte shows as the character of the same code, so every byte survives.
inline QString ToQString(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes a text shown by ToQString stands for.
inline std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

inline QByteArray ToQByteArray(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

}  // namespace rw
