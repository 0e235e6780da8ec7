#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <memory>
#include <string>
#include <vector>

namespace rw {

// Images come from downloaded levels. A file declaring more than 32768 pixels a side or
// 16,777,216 pixels in all (64 MiB of RGBA) is refused before any pixel memory is taken;
// real tilesets are 384 × 192.
inline constexpr int MaxImageSide = 32768;
inline constexpr std::int64_t MaxImagePixels = 16'777'216;

// PNG colour types as a file's header states them.
enum TPngColorType : int {
    PngGrey = 0,
    PngRgb = 2,
    PngPalette = 3,
    PngGreyAlpha = 4,
    PngRgba = 6,
};

struct TRgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
    bool operator==(const TRgba&) const = default;
};

// The alpha values of one pixel row, read through the interleaved pixels.
template <typename Byte>
class TAlphaRowOf {
public:
    TAlphaRowOf() = default;
    TAlphaRowOf(Byte* rowPixels, int size) : pixels_(rowPixels), size_(size) {}
    // 0 when the image has no alpha channel or no such row.
    int Size() const { return size_; }
    Byte& operator[](int x) const { return pixels_[4 * static_cast<std::size_t>(x) + 3]; }

private:
    Byte* pixels_ = nullptr;
    int size_ = 0;
};
using TAlphaRow = TAlphaRowOf<std::uint8_t>;
using TConstAlphaRow = TAlphaRowOf<const std::uint8_t>;

// A picture read from or written to a PNG file. Pixels are held as 8-bit RGBA bytes, row by
// row from the top, 4 bytes a pixel in the order red, green, blue, alpha, whatever the file
// stored (palette, grey and 16-bit images are converted on reading). The alpha byte always holds
// the pixel's opacity (from the file's alpha channel or transparency chunk, else 255);
// HasAlpha() tells whether the image has an alpha channel of its own that AlphaRow exposes.
class TPngImage {
public:
    TPngImage() = default;
    // An RGBA image from width × height × 4 bytes laid out as above; throws TError when the
    // sizes disagree or exceed the limits.
    TPngImage(int width, int height, std::vector<std::uint8_t> rgba);

    // Replaces the image by the file's picture; throws TError naming the file and the cause,
    // leaving the image as it was.
    void LoadFromFile(const std::string& path);
    // Writes an 8-bit PNG of colour type PngRgba, or PngRgb, which drops the alpha bytes (the
    // game keys such pictures by magenta); the old file is replaced only by a complete new one.
    void SaveToFile(const std::string& path, TPngColorType colorType = PngRgba) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // The colour type of the file as read; PngRgba for images made in memory.
    TPngColorType ColorType() const { return colorType_; }
    bool HasAlpha() const { return hasAlpha_; }
    // Keeps each pixel's present opacity as the start of its alpha channel.
    void AddAlphaChannel() { hasAlpha_ = true; }

    // Inline, as the painters read pixels one at a time.
    TAlphaRow AlphaRow(int y)
    {
        if (!hasAlpha_ || y < 0 || y >= height_)
            return {};
        return {pixels_.data() + Offset(0, y), width_};
    }
    TConstAlphaRow AlphaRow(int y) const
    {
        if (!hasAlpha_ || y < 0 || y >= height_)
            return {};
        return {pixels_.data() + Offset(0, y), width_};
    }
    // Transparent black outside the image.
    TRgba Pixel(int x, int y) const
    {
        if (!Contains(x, y))
            return {};
        const std::uint8_t* p = pixels_.data() + Offset(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // Ignored outside the image.
    void SetPixel(int x, int y, TRgba color);
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    TPngColorType colorType_ = PngRgba;
    bool hasAlpha_ = true;
    std::vector<std::uint8_t> pixels_;
};

// Writes an 8-bit RGBA PNG a few rows at a time, for pictures too large to hold whole. The file
// replaces an old one only when Finish has written every row.
class TPngRowWriter {
public:
    // Throws TError when the file cannot be made.
    TPngRowWriter(const std::string& path, int width, int height);
    ~TPngRowWriter();
    TPngRowWriter(const TPngRowWriter&) = delete;
    TPngRowWriter& operator=(const TPngRowWriter&) = delete;

    // `count` rows of width × 4 bytes each, top to bottom after those written before.
    void WriteRows(const std::uint8_t* rgba, int count);
    void Finish();

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// Writes width × height bytes, row by row from the top, as an 8-bit greyscale PNG.
void SaveGreyPng(const std::string& path, int width, int height, std::span<const std::uint8_t> grey);

}  // namespace rw
