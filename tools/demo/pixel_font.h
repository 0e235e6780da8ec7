#pragma once

#include <array>
#include <string_view>

namespace rw::demo {

inline constexpr int GlyphHeight = 5;

// One character of the demo pictures' tiny font: 5 rows from the top, 'X' lit; 3 pixels wide,
// except for the few letters that cannot be read at that width.
struct TGlyph {
    char Letter;
    std::array<std::string_view, GlyphHeight> Rows;
    int Width() const { return static_cast<int>(Rows[0].size()); }
    bool Lit(int column, int row) const { return Rows[row][column] == 'X'; }
};

// Lower-case letters draw as capitals; characters the font lacks draw as a small box.
const TGlyph& GlyphOf(char letter);
// Width in pixels of the text at that scale: glyphs with one pixel between them.
int TextWidth(std::string_view text, int scale = 1);

}  // namespace rw::demo
