#pragma once

#include <cstdint>

#include "level/png_image.h"

namespace rw::demo {

class TCanvas;

// A fixed pseudo-random value 0..255 for a pixel, so textures come out the same on every run.
int Noise(int x, int y, int seed);

// Fills the rectangle with `base`, scattering lighter and darker pixels over it.
void Speckle(TCanvas& canvas, int x, int y, int width, int height, TRgba base, int seed);
// Lighter top and left edges and darker bottom and right edges, `size` pixels wide.
void Bevel(TCanvas& canvas, int x, int y, int width, int height, TRgba base, int size = 1);

}  // namespace rw::demo
