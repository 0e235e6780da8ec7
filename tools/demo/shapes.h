#pragma once

#include "level/png_image.h"

namespace rw::demo {

class TCanvas;

// Symbols that tiles and objects share. Sizes are in pixels, centres may fall between pixels.

// An arrow pointing right, turned clockwise by quarter turns (1 down, 2 left, 3 up).
void Arrow(TCanvas& canvas, double centreX, double centreY, double length, int quarterTurns, TRgba color);
void Star(TCanvas& canvas, double centreX, double centreY, double radius, TRgba color);
void Heart(TCanvas& canvas, double centreX, double centreY, double width, TRgba color);
// A ring: the ellipse in the rectangle without its inner part `thickness` pixels in.
void Ring(TCanvas& canvas, double x, double y, double width, double height, double thickness, TRgba color);

}  // namespace rw::demo
