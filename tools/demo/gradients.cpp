/*
 * Paints each entry of Gradients as one-pixel rows of interpolated colour and saves it through
 * SaveKeyed as GradientN.png, where N is the entry's Number.
 */
#include "tools/demo/gradients.h"

#include <vector>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"

namespace rw::demo {

namespace {

struct TStop {
    double At;  // 0 at the top, 1 at the bottom
    TRgba Colour;
};

struct TGradient {
    int Number;
    int Width;
    int Height;
    std::vector<TStop> Stops;
};

TRgba ColourAt(const std::vector<TStop>& stops, double at)
{
    // Stops must rise in At and start at 0, and the first stop at or beyond the position closes
    // the segment. For example, 0.85 in gradient 1 gives t = 0.5 between the 0.7 and 1 stops,
    // which is (175, 215, 253).
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (at <= stops[i].At)
            return Mix(stops[i - 1].Colour, stops[i].Colour, (at - stops[i - 1].At) / (stops[i].At - stops[i - 1].At));
    return stops.back().Colour;
}

// Number only names the file; Width and Height set the picture size.
const std::vector<TGradient> Gradients = {
    {0, 600, 240, {{0, Rgb(150, 170, 200)}, {1, Rgb(222, 226, 236)}}},
    {1, 600, 240, {{0, Rgb(64, 136, 230)}, {0.7, Rgb(150, 200, 250)}, {1, Rgb(200, 230, 255)}}},
    {2, 320, 120, {{0, Rgb(60, 40, 120)}, {0.6, Rgb(240, 120, 80)}, {1, Rgb(255, 212, 120)}}},
    {3, 900, 360, {{0, Rgb(6, 10, 40)}, {1, Rgb(44, 54, 116)}}},
    {4, 600, 240, {{0, Rgb(20, 14, 30)}, {1, Rgb(64, 44, 74)}}},
    {5, 600, 480, {{0, Rgb(90, 190, 230)}, {1, Rgb(10, 40, 110)}}},
};

}  // namespace

void WriteGradients(const std::string& folder)
{
    for (const TGradient& gradient : Gradients) {
        TCanvas picture(gradient.Width, gradient.Height);
        for (int y = 0; y < gradient.Height; ++y)
            picture.FillRect(0, y, gradient.Width, 1, ColourAt(gradient.Stops, (y + 0.5) / gradient.Height));
        // Fully drawn, so this writes plain RGB.
        picture.SaveKeyed(folder + "Gradient" + std::to_string(gradient.Number) + ".png");
    }
}

}  // namespace rw::demo
