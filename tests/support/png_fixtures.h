#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/png_image.h"

namespace rw::test {

// A PNG exactly as a file stores it, so that every colour type, depth and chunk the reader
// meets can be written. Samples are given one value per sample, row by row, and are packed
// for depths below 8 and stored big-endian for depth 16.
struct TRawPng {
    int Width = 0;
    int Height = 0;
    int BitDepth = 8;
    int ColorType = PngRgb;
    std::vector<std::uint16_t> Samples{};
    std::vector<TRgba> Palette{};                   // its A values become a tRNS chunk when any is below 255
    std::vector<std::uint16_t> TransparentColor{};  // tRNS of grey (1 value) or truecolour (3 values) images
    bool Interlaced = false;
};

std::string EncodePng(const TRawPng& png);
// An RGB image (colour type 2) of 8-bit samples taken from the pixels' colours.
TRawPng RgbPng(int width, int height, const std::vector<TRgba>& pixels);
// The bytes of one chunk with its length and CRC.
std::string PngChunk(const std::string& type, const std::string& data);
// The signature, an IHDR of that size and colour type, a small IDAT and IEND.
std::string PngWithDeclaredSize(std::uint32_t width, std::uint32_t height, int colorType);

}  // namespace rw::test
