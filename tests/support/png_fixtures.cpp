/*
 * Produces PNG bytes for reader tests. EncodePng packs each row of a TRawPng to the bit layout
 * libpng expects and converts the palette and transparency into libpng's structures. It then has
 * libpng write into a string through a write callback. PngChunk and PngWithDeclaredSize build
 * bytes by hand, so a header can declare a size and colour type that the image data does not
 * match.
 */
#include "tests/support/png_fixtures.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <stdexcept>

namespace rw::test {

namespace {

// Gives samples per pixel. A palette image stores one index per pixel, and any other value is
// counted as RGBA.
int Channels(int colorType)
{
    switch (colorType) {
    case PngGrey:
    case PngPalette:
        return 1;
    case PngGreyAlpha:
        return 2;
    case PngRgb:
        return 3;
    default:
        return 4;
    }
}

std::vector<std::uint8_t> PackRow(const TRawPng& png, int y)
{
    const std::size_t samples = static_cast<std::size_t>(png.Width) * Channels(png.ColorType);
    const std::uint16_t* in = png.Samples.data() + y * samples;
    // Rounds up to whole bytes. For example, 3 grey samples at depth 2 take 6 bits, so the row is
    // 1 byte long.
    std::vector<std::uint8_t> row((samples * png.BitDepth + 7) / 8);
    for (std::size_t i = 0; i < samples; ++i) {
        // Depth 16 stores each sample big-endian, high byte first.
        if (png.BitDepth == 16) {
            row[2 * i] = static_cast<std::uint8_t>(in[i] >> 8);
            row[2 * i + 1] = static_cast<std::uint8_t>(in[i]);
        } else {
            const std::size_t bit = i * png.BitDepth;
            // Sub-byte samples fill each byte from its most significant bit, relying on the row
            // being zero-filled. For example, at depth 2, sample 1 shifts left by 8 - 2 - 2 = 4.
            row[bit / 8] |= static_cast<std::uint8_t>(in[i] << (8 - png.BitDepth - bit % 8));
        }
    }
    return row;
}

void OnWrite(png_structp png, png_bytep data, png_size_t length)
{
    // The I/O pointer is the std::string that EncodePng registered with png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

bool Write(png_structp png, png_infop info, const TRawPng& raw, png_colorp palette, png_bytep paletteAlpha,
           png_color_16p transparent, png_bytepp rows)
{
    // libpng reports errors by longjmp back to this point. This frame holds no objects with
    // destructors, so the jump skips none.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, raw.Width, raw.Height, raw.BitDepth, raw.ColorType,
                 raw.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!raw.Palette.empty())
        png_set_PLTE(png, info, palette, static_cast<int>(raw.Palette.size()));
    // Palette alpha goes into tRNS only when EncodePng passes it, which happens when some entry is
    // translucent.
    if (paletteAlpha)
        png_set_tRNS(png, info, paletteAlpha, static_cast<int>(raw.Palette.size()), nullptr);
    // For grey and truecolour images, tRNS holds one transparent colour instead of alphas.
    if (transparent)
        png_set_tRNS(png, info, nullptr, 0, transparent);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string EncodePng(const TRawPng& raw)
{
    std::vector<std::vector<std::uint8_t>> packed;
    // `rows` points into the vectors of `packed`, so `packed` must outlive the write.
    std::vector<png_bytep> rows;
    for (int y = 0; y < raw.Height; ++y)
        packed.push_back(PackRow(raw, y));
    for (auto& row : packed)
        rows.push_back(row.data());
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    bool anyAlpha = false;
    for (const TRgba& entry : raw.Palette) {
        palette.push_back({entry.R, entry.G, entry.B});
        paletteAlpha.push_back(entry.A);
        // When every entry has alpha 255, no tRNS chunk is written.
        anyAlpha = anyAlpha || entry.A < 255;
    }
    png_color_16 transparent{};
    // One value means grey and three mean RGB. Any other count leaves the colour zero.
    if (raw.TransparentColor.size() == 1)
        transparent.gray = raw.TransparentColor[0];
    if (raw.TransparentColor.size() == 3) {
        transparent.red = raw.TransparentColor[0];
        transparent.green = raw.TransparentColor[1];
        transparent.blue = raw.TransparentColor[2];
    }

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, OnWrite, nullptr);
    const bool written = Write(png, info, raw, palette.data(), anyAlpha ? paletteAlpha.data() : nullptr,
                               raw.TransparentColor.empty() ? nullptr : &transparent, rows.data());
    // Freed before the throw, so a failed encode releases libpng's structures too.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error("cannot encode the PNG fixture");
    return bytes;
}

TRawPng RgbPng(int width, int height, const std::vector<TRgba>& pixels)
{
    TRawPng png{.Width = width, .Height = height, .BitDepth = 8, .ColorType = PngRgb};
    for (const TRgba& pixel : pixels)
        png.Samples.insert(png.Samples.end(), {pixel.R, pixel.G, pixel.B});
    return png;
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    std::string chunk;
    // The four-byte big-endian length counts the data only, not the type.
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(data.size() >> shift);
    const std::string body = type + data;
    chunk += body;
    // The CRC covers the type and the data but not the length.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>(crc >> shift);
    return chunk;
}

std::string PngWithDeclaredSize(std::uint32_t width, std::uint32_t height, int colorType)
{
    std::string header;
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>(value >> shift);
    // Bit depth 8, then the colour type, then compression, filter and interlace, all 0.
    header += '\x08';
    header += static_cast<char>(colorType);
    header += std::string(3, '\0');
    // Four zero bytes compressed into a 64-byte buffer, which is ample. compress trims idatSize to
    // the real length.
    std::string idat(64, '\0');
    uLongf idatSize = static_cast<uLongf>(idat.size());
    const Bytef zero[4] = {};
    compress(reinterpret_cast<Bytef*>(idat.data()), &idatSize, zero, sizeof zero);
    idat.resize(idatSize);
    // The eight-byte PNG signature, followed by the three chunks.
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", idat) + PngChunk("IEND", "");
}

}  // namespace rw::test
