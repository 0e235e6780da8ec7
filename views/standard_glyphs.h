#pragma once

#include <QImage>

namespace rw {

// The pictures of the dialogs' OK and Cancel buttons: a tick and a cross on a background
// colour that the button leaves out, with no disabled look of their own.
QImage OkGlyph();
QImage CancelGlyph();

}  // namespace rw
