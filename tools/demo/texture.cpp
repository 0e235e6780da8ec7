/*
 * Deterministic per-pixel noise and two texture helpers built on it.
 */
#include "tools/demo/texture.h"

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"

namespace rw::demo {

int Noise(int x, int y, int seed)
{
    // Multiplies and xor-shifts in unsigned arithmetic, where overflow wraps. The low 8 bits give
    // 0..255.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

void Speckle(TCanvas& canvas, int x, int y, int width, int height, TRgba base, int seed)
{
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px) {
            const int n = Noise(px, py, seed);
            // Values below 28 (28 of 256) shade by 0.82 and values above 232 (23 of 256) by 1.14.
            // The rest keep base.
            canvas.Plot(px, py, n < 28 ? Shade(base, 0.82) : n > 232 ? Shade(base, 1.14) : base);
        }
}

void Bevel(TCanvas& canvas, int x, int y, int width, int height, TRgba base, int size)
{
    const TRgba light = Shade(base, 1.25);
    const TRgba dark = Shade(base, 0.7);
    for (int i = 0; i < size; ++i) {
        canvas.FillRect(x, y + i, width - i, 1, light);
        canvas.FillRect(x + i, y, 1, height - i, light);
        // Dark strips start one pixel further in, so each corner pixel of ring i stays with the
        // light edges.
        canvas.FillRect(x + i + 1, y + height - 1 - i, width - i - 1, 1, dark);
        canvas.FillRect(x + width - 1 - i, y + i + 1, 1, height - i - 1, dark);
    }
}

}  // namespace rw::demo
