/*
 * Holds a small pixel font as a table of glyphs, each five row strings, and looks glyphs up by
 * character. GlyphOf maps a character to its table entry or to a fallback block, and TextWidth
 * uses it to measure a string with one column of spacing between glyphs, scaled.
 */
#include "tools/demo/pixel_font.h"

namespace rw::demo {

namespace {

constexpr TGlyph Glyphs[] = {
    {' ', {"...", "...", "...", "...", "..."}}, {'A', {".X.", "X.X", "XXX", "X.X", "X.X"}},
    {'B', {"XX.", "X.X", "XX.", "X.X", "XX."}}, {'C', {".XX", "X..", "X..", "X..", ".XX"}},
    {'D', {"XX.", "X.X", "X.X", "X.X", "XX."}}, {'E', {"XXX", "X..", "XX.", "X..", "XXX"}},
    {'F', {"XXX", "X..", "XX.", "X..", "X.."}}, {'G', {".XX", "X..", "X.X", "X.X", ".XX"}},
    {'H', {"X.X", "X.X", "XXX", "X.X", "X.X"}}, {'I', {"XXX", ".X.", ".X.", ".X.", "XXX"}},
    {'J', {"..X", "..X", "..X", "X.X", ".X."}}, {'K', {"X.X", "X.X", "XX.", "X.X", "X.X"}},
    {'L', {"X..", "X..", "X..", "X..", "XXX"}}, {'M', {"X...X", "XX.XX", "X.X.X", "X...X", "X...X"}},
    {'N', {"X..X", "XX.X", "X.XX", "X..X", "X..X"}}, {'O', {".X.", "X.X", "X.X", "X.X", ".X."}},
    {'P', {"XX.", "X.X", "XX.", "X..", "X.."}}, {'Q', {".X.", "X.X", "X.X", "XX.", ".XX"}},
    {'R', {"XX.", "X.X", "XX.", "X.X", "X.X"}}, {'S', {".XX", "X..", ".X.", "..X", "XX."}},
    {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}}, {'U', {"X.X", "X.X", "X.X", "X.X", "XXX"}},
    {'V', {"X.X", "X.X", "X.X", "X.X", ".X."}}, {'W', {"X...X", "X...X", "X.X.X", "XX.XX", "X...X"}},
    {'X', {"X.X", "X.X", ".X.", "X.X", "X.X"}}, {'Y', {"X.X", "X.X", ".X.", ".X.", ".X."}},
    {'Z', {"XXX", "..X", ".X.", "X..", "XXX"}}, {'0', {"XXX", "X.X", "X.X", "X.X", "XXX"}},
    {'1', {".X.", "XX.", ".X.", ".X.", "XXX"}}, {'2', {"XX.", "..X", ".X.", "X..", "XXX"}},
    {'3', {"XX.", "..X", ".X.", "..X", "XX."}}, {'4', {"X.X", "X.X", "XXX", "..X", "..X"}},
    {'5', {"XXX", "X..", "XX.", "..X", "XX."}}, {'6', {".XX", "X..", "XXX", "X.X", "XXX"}},
    {'7', {"XXX", "..X", ".X.", ".X.", ".X."}}, {'8', {"XXX", "X.X", "XXX", "X.X", "XXX"}},
    {'9', {"XXX", "X.X", "XXX", "..X", "XX."}}, {'!', {".X.", ".X.", ".X.", "...", ".X."}},
    {'?', {"XX.", "..X", ".X.", "...", ".X."}}, {'.', {"...", "...", "...", "...", ".X."}},
    {'-', {"...", "...", "XXX", "...", "..."}}, {'+', {"...", ".X.", "XXX", ".X.", "..."}},
    {':', {"...", ".X.", "...", ".X.", "..."}}, {'/', {"..X", "..X", ".X.", "X..", "X.."}},
    {'<', {"..X", ".X.", "X..", ".X.", "..X"}}, {'>', {"X..", ".X.", "..X", ".X.", "X.."}},
    {'#', {"X.X", "XXX", "X.X", "XXX", "X.X"}},
};

// Returned for any character without an entry, a solid block, so characters missing from the table
// still show up in drawn text.
constexpr TGlyph Unknown{'\0', {"XXX", "XXX", "XXX", "XXX", "XXX"}};

}  // namespace

const TGlyph& GlyphOf(char letter)
{
    // Folds lowercase ASCII to uppercase, since the table holds capitals only; every other
    // character is looked up as given.
    const char wanted = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    // Linear search over the table; the first matching entry wins.
    for (const TGlyph& glyph : Glyphs)
        if (glyph.Letter == wanted)
            return glyph;
    return Unknown;
}

int TextWidth(std::string_view text, int scale)
{
    int width = 0;
    // Each glyph adds its width plus a one-column gap.
    for (const char letter : text)
        width += GlyphOf(letter).Width() + 1;
    // The trailing gap is dropped and the sum scaled; empty text returns 0 instead of -scale. With
    // two glyphs three columns wide at scale 2: (4 + 4 - 1) × 2 = 14.
    return text.empty() ? 0 : (width - 1) * scale;
}

}  // namespace rw::demo
