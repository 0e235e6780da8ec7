#pragma once

#include <QImage>

namespace rw {

// The small pictures of the dialogs' flat buttons, drawn here. The bottom-left pixel holds the
// background colour that the button leaves out.
QImage OkGlyph();
QImage CancelGlyph();
QImage FolderGlyph();

}  // namespace rw
