/*
 * Draws shared symbols as filled triangles and ellipses on a TCanvas at fractional coordinates.
 * Arrow turns its outline through Turned. Ring builds its shape on a scratch canvas before drawing
 * it onto the target.
 */
#include "tools/demo/shapes.h"

#include <cmath>
#include <numbers>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"

namespace rw::demo {

namespace {

// Turns an offset from a centre clockwise (y grows downwards) by quarter turns.
TPoint Turned(double cx, double cy, double dx, double dy, int quarterTurns)
{
    // The double modulo also maps negative counts: -1 becomes 3 turns. Each turn maps (dx, dy) to
    // (-dy, dx), so (1, 0), pointing right, becomes (0, 1), pointing down.
    for (int i = 0; i < (quarterTurns % 4 + 4) % 4; ++i) {
        const double x = dx;
        dx = -dy;
        dy = x;
    }
    return {cx + dx, cy + dy};
}

}  // namespace

void Arrow(TCanvas& canvas, double cx, double cy, double length, int quarterTurns, TRgba color)
{
    // Length 14: the shaft runs from 7 pixels left of the centre to the centre and is about 4.7
    // wide. The head spans 14 pixels, from -0.5 to the tip at 7.
    const double half = length / 2;
    const double shaft = length / 6;
    const auto at = [&](double dx, double dy) { return Turned(cx, cy, dx, dy, quarterTurns); };
    canvas.FillTriangle(at(-half, -shaft), at(0, -shaft), at(0, shaft), color);
    canvas.FillTriangle(at(-half, -shaft), at(0, shaft), at(-half, shaft), color);
    canvas.FillTriangle(at(-0.5, -half), at(half, 0), at(-0.5, half), color);
}

void Star(TCanvas& canvas, double cx, double cy, double radius, TRgba color)
{
    TPoint points[10];
    for (int i = 0; i < 10; ++i) {
        // Ten points start straight up and lie 36 degrees apart, alternating between the full
        // radius and 45 percent of it. The triangles fan out from the centre.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        points[i] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
    }
    for (int i = 0; i < 10; ++i)
        canvas.FillTriangle({cx, cy}, points[i], points[(i + 1) % 10], color);
}

void Heart(TCanvas& canvas, double cx, double cy, double width, TRgba color)
{
    const double lobe = width / 2;
    canvas.FillEllipse(cx - lobe, cy - lobe * 0.9, lobe + 0.5, lobe, color);
    canvas.FillEllipse(cx - 0.5, cy - lobe * 0.9, lobe + 0.5, lobe, color);
    canvas.FillTriangle({cx - lobe + 0.3, cy - lobe * 0.25}, {cx + lobe - 0.3, cy - lobe * 0.25}, {cx, cy + lobe * 0.9},
                        color);
}

void Ring(TCanvas& canvas, double x, double y, double width, double height, double thickness, TRgba color)
{
    // The scratch canvas is just large enough to hold the ellipse. The inner ellipse is cleared
    // there, not on the target.
    TCanvas ring(static_cast<int>(std::ceil(x + width)) + 1, static_cast<int>(std::ceil(y + height)) + 1);
    ring.FillEllipse(x, y, width, height, color);
    ring.FillEllipse(x + thickness, y + thickness, width - 2 * thickness, height - 2 * thickness, Clear);
    canvas.Draw(ring, 0, 0);
}

}  // namespace rw::demo
