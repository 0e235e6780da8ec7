#pragma once

#include "level/png_image.h"

namespace rw {

// The game's colour key for tilesets and objects: a truecolour or palette image without alpha
// gets an alpha channel that hides exactly its magenta (255, 0, 255) pixels and shows all others.
// Images of other colour types are left as they are.
void MakeMagentaTransparent(TPngImage& image);

}  // namespace rw
