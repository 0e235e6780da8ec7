/*
 * Tests the PNG reader and writer end to end through temporary files. Each case builds raw
 * samples, encodes them with the fixture encoder, writes the file and loads it into a TPngImage,
 * then checks size, colour type, alpha and every pixel. One parameterised suite covers each colour
 * type and bit depth. A second covers damaged or oversized files, which must fail with a message
 * naming the path and the cause and must leave the previously loaded picture untouched. Other
 * tests cover access outside the image, refusal of bad sizes without touching existing files, and
 * peak memory when large text chunks are present.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include "app/error.h"
#include "app/files.h"
#include "level/png_image.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::EncodePng;
using test::TRawPng;

// A 3 × 2 picture in one of the file forms the game's graphics come in, and what it reads as.
struct TColorTypeCase {
    // The name is printed by PrintTo and becomes the test-name suffix through the lambda in
    // INSTANTIATE_TEST_SUITE_P.
    const char* Name;
    TRawPng Png;
    // Transparency given by a transparent grey value or by palette entries still gives false here,
    // as the GreyWithTransparentColour and Palette4WithAlpha cases show; only a real alpha channel
    // counts.
    bool HasAlpha;
    // There are six entries in row-major order, indexed y * 3 + x.
    std::vector<TRgba> Expected;
    friend void PrintTo(const TColorTypeCase& c, std::ostream* os) { *os << c.Name; }
};

// The six pixels are opaque and in row-major order; the Rgb cases use them both as input and as
// expected output.
const std::vector<TRgba> Colours = {{255, 0, 255, 255}, {0, 0, 0, 255},   {12, 34, 56, 255},
                                    {255, 255, 255, 255}, {200, 100, 50, 255}, {1, 2, 3, 255}};

TRawPng Rgb16()
{
    TRawPng png = test::RgbPng(3, 2, Colours);
    // Each 8-bit sample v is widened as v * 257, so 255 becomes 65535 and 12 becomes 3084; since
    // the case expects Colours back, reading must scale 16-bit samples down to the same 8-bit
    // values.
    png.BitDepth = 16;
    for (auto& sample : png.Samples)
        sample = static_cast<std::uint16_t>(sample * 257);
    return png;
}

TRawPng Interlaced()
{
    TRawPng png = test::RgbPng(3, 2, Colours);
    // The pixels are the same as in Rgb8, so interlacing must not change what is read.
    png.Interlaced = true;
    return png;
}

std::vector<TColorTypeCase> ColorTypeCases()
{
    // Grey1 expands 1-bit samples to 0 or 255. GreyWithTransparentColour makes grey 9 transparent,
    // so those pixels read alpha 0. The 16-bit cases store v * 257 (2570 for 10, 32896 for 128)
    // and expect v. Palette cases map each index to its entry, so index 2 in Palette8 gives {7, 8,
    // 9, 255}.
    return {
        {"Grey8", {3, 2, 8, PngGrey, {0, 128, 255, 7, 77, 200}}, false,
         {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}, {7, 7, 7, 255}, {77, 77, 77, 255}, {200, 200, 200, 255}}},
        {"Grey1", {3, 2, 1, PngGrey, {1, 0, 1, 0, 0, 1}}, false,
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"GreyWithTransparentColour", {3, 2, 8, PngGrey, {0, 9, 9, 255, 9, 1}, {}, {9}}, false,
         {{0, 0, 0, 255}, {9, 9, 9, 0}, {9, 9, 9, 0}, {255, 255, 255, 255}, {9, 9, 9, 0}, {1, 1, 1, 255}}},
        {"GreyAlpha8", {3, 2, 8, PngGreyAlpha, {10, 0, 20, 128, 30, 255, 40, 1, 50, 254, 60, 77}}, true,
         {{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255}, {40, 40, 40, 1}, {50, 50, 50, 254}, {60, 60, 60, 77}}},
        {"GreyAlpha16", {3, 2, 16, PngGreyAlpha, {2570, 0, 5140, 32896, 7710, 65535, 10280, 257, 12850, 65278, 15420, 19789}},
         true,
         {{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255}, {40, 40, 40, 1}, {50, 50, 50, 254}, {60, 60, 60, 77}}},
        {"Rgb8", test::RgbPng(3, 2, Colours), false, Colours},
        {"Rgb16", Rgb16(), false, Colours},
        {"RgbInterlaced", Interlaced(), false, Colours},
        {"Rgba8", {3, 2, 8, PngRgba, {255, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 128, 9, 9, 9, 255, 0, 0, 0, 0, 100, 101, 102, 103}}, true,
         {{255, 0, 255, 0}, {1, 2, 3, 4}, {5, 6, 7, 128}, {9, 9, 9, 255}, {0, 0, 0, 0}, {100, 101, 102, 103}}},
        {"Rgba16", {3, 2, 16, PngRgba, {65535, 0, 65535, 0, 257, 514, 771, 1028, 1285, 1542, 1799, 32896,
                                        2313, 2313, 2313, 65535, 0, 0, 0, 0, 25700, 25957, 26214, 26471}}, true,
         {{255, 0, 255, 0}, {1, 2, 3, 4}, {5, 6, 7, 128}, {9, 9, 9, 255}, {0, 0, 0, 0}, {100, 101, 102, 103}}},
        {"Palette8", {3, 2, 8, PngPalette, {2, 0, 1, 1, 2, 0}, {{10, 20, 30, 255}, {255, 0, 255, 255}, {7, 8, 9, 255}}}, false,
         {{7, 8, 9, 255}, {10, 20, 30, 255}, {255, 0, 255, 255}, {255, 0, 255, 255}, {7, 8, 9, 255}, {10, 20, 30, 255}}},
        {"Palette4WithAlpha", {3, 2, 4, PngPalette, {0, 1, 2, 2, 1, 0}, {{1, 1, 1, 0}, {2, 2, 2, 100}, {3, 3, 3, 255}}}, false,
         {{1, 1, 1, 0}, {2, 2, 2, 100}, {3, 3, 3, 255}, {3, 3, 3, 255}, {2, 2, 2, 100}, {1, 1, 1, 0}}},
    };
}

class ColorTypeTest : public testing::TestWithParam<TColorTypeCase> {};

TEST_P(ColorTypeTest, ReadsPixelsAndKeepsTheFilesColourType)
{
    const TColorTypeCase& c = GetParam();
    test::TTempFolder folder;
    test::WriteFile(folder / "image.png", EncodePng(c.Png));
    TPngImage image;
    image.LoadFromFile(folder / "image.png");
    // The image reports the file's own colour type rather than the RGBA form its pixels are read
    // in.
    EXPECT_EQ(image.ColorType(), c.Png.ColorType);
    EXPECT_EQ(image.HasAlpha(), c.HasAlpha);
    ASSERT_EQ(image.Width(), 3);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_FALSE(image.Empty());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const TRgba expected = c.Expected[static_cast<std::size_t>(y * 3 + x)];
            EXPECT_EQ(image.Pixel(x, y), expected) << "pixel " << x << "," << y;
            // The alpha row is read only when an alpha channel exists, because otherwise it has
            // size 0 (checked below).
            if (c.HasAlpha) {
                EXPECT_EQ(image.AlphaRow(y)[x], expected.A);
            }
        }
    }
    EXPECT_EQ(image.AlphaRow(0).Size(), c.HasAlpha ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(PngImage, ColorTypeTest, testing::ValuesIn(ColorTypeCases()),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(PngImage, AddedAlphaChannelStartsFromEachPixelsOpacityAndCanBeWritten)
{
    test::TTempFolder folder;
    // The palette has two entries, with alpha 0 and 255, and one pixel uses each.
    test::WriteFile(folder / "palette.png", EncodePng({2, 1, 8, PngPalette, {0, 1}, {{1, 1, 1, 0}, {2, 2, 2, 255}}}));
    TPngImage image;
    image.LoadFromFile(folder / "palette.png");
    ASSERT_FALSE(image.HasAlpha());
    // The new channel is seeded from each pixel's opacity as the palette gives it.
    image.AddAlphaChannel();
    TAlphaRow alpha = image.AlphaRow(0);
    ASSERT_EQ(alpha.Size(), 2);
    EXPECT_EQ(alpha[0], 0);
    EXPECT_EQ(alpha[1], 255);
    // Writing through the row changes what Pixel returns, so TAlphaRow refers into the image's own
    // storage.
    alpha[1] = 42;
    EXPECT_EQ(image.Pixel(1, 0), (TRgba{2, 2, 2, 42}));
    // Adding alpha does not change the reported colour type.
    EXPECT_EQ(image.ColorType(), PngPalette);
}

TEST(PngImage, AccessOutsideTheImageReadsNothingAndWritesNothing)
{
    // A 2 × 2 RGBA image needs 16 bytes; all are 9, so any stray write would show.
    TPngImage image(2, 2, std::vector<std::uint8_t>(16, 9));
    EXPECT_EQ(image.Pixel(2, 0), TRgba{});
    EXPECT_EQ(image.Pixel(-1, 1), TRgba{});
    EXPECT_EQ(image.AlphaRow(2).Size(), 0);
    EXPECT_EQ(image.AlphaRow(-1).Size(), 0);
    image.SetPixel(2, 1, {1, 1, 1, 1});
    image.SetPixel(0, -1, {1, 1, 1, 1});
    // Neither out-of-range SetPixel changed a byte.
    EXPECT_EQ(image.Pixels(), std::vector<std::uint8_t>(16, 9));
    EXPECT_TRUE(TPngImage().Empty());
}

TEST(PngImage, WritesRgbaAndReadsItBack)
{
    test::TTempFolder folder;
    std::vector<std::uint8_t> pixels;
    // i * 37 + 11 wraps in uint8_t; for example i = 7 gives 270, stored as 14.
    for (int i = 0; i < 5 * 3 * 4; ++i)
        pixels.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    TPngImage written(5, 3, pixels);
    // (4, 2) is the last pixel, bytes 56 to 59 of 60, so the copy's last four bytes are replaced
    // to match.
    written.SetPixel(4, 2, {1, 2, 3, 4});
    pixels.resize(pixels.size() - 4);
    pixels.insert(pixels.end(), {1, 2, 3, 4});
    written.SaveToFile(folder / "out.png");
    TPngImage read;
    read.LoadFromFile(folder / "out.png");
    EXPECT_EQ(read.ColorType(), PngRgba);
    EXPECT_TRUE(read.HasAlpha());
    EXPECT_EQ(read.Width(), 5);
    EXPECT_EQ(read.Height(), 3);
    EXPECT_EQ(read.Pixels(), pixels);
}

TEST(PngImage, WritesGreyAndReadsItBack)
{
    test::TTempFolder folder;
    const std::vector<std::uint8_t> grey = {0, 64, 192, 255, 1, 128, 254, 7};
    SaveGreyPng(folder / "grey.png", 4, 2, grey);
    TPngImage read;
    read.LoadFromFile(folder / "grey.png");
    EXPECT_EQ(read.ColorType(), PngGrey);
    ASSERT_EQ(read.Width(), 4);
    ASSERT_EQ(read.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = grey[static_cast<std::size_t>(y * 4 + x)];
            EXPECT_EQ(read.Pixel(x, y), (TRgba{v, v, v, 255}));
        }
}

TEST(PngImage, RefusesPixelsThatDoNotMatchTheSize)
{
    // 3 × 2 × 4 = 24 bytes are needed, so 23 is one short.
    EXPECT_THROW(TPngImage(3, 2, std::vector<std::uint8_t>(23)), TError);
    EXPECT_THROW(TPngImage(-1, 2, {}), TError);
    // The buffer size is correct, so only the width past MaxImageSide can cause the refusal.
    EXPECT_THROW(TPngImage(MaxImageSide + 1, 1, std::vector<std::uint8_t>((MaxImageSide + 1) * 4)), TError);
    test::TTempFolder folder;
    // A 4 × 2 grey image needs 8 bytes, and 7 are given; the check after it shows no file is left
    // behind.
    EXPECT_THROW(SaveGreyPng(folder / "grey.png", 4, 2, std::vector<std::uint8_t>(7)), TError);
    EXPECT_FALSE(FileExists(folder / "grey.png"));
}

TEST(PngImage, FailedWriteKeepsTheOldFile)
{
    test::TTempFolder folder;
    test::WriteFile(folder / "out.png", "old");
    // Saving an empty image fails, and the existing file keeps its content.
    EXPECT_THROW(TPngImage().SaveToFile(folder / "out.png"), TError);
    EXPECT_EQ(test::ReadFile(folder / "out.png"), "old");
    EXPECT_THROW(TPngImage(1, 1, {1, 2, 3, 4}).SaveToFile(folder / "no folder/out.png"), TError);
}

// A file that must not load, and a piece of the message that says why.
struct TBadFileCase {
    const char* Name;
    std::string Bytes;
    // Cause must appear as a substring of what().
    const char* Cause;
    friend void PrintTo(const TBadFileCase& c, std::ostream* os) { *os << c.Name; }
};

// The 4096 varied pixels give a file long enough that the cuts below land in different parts of
// it.
std::string ValidPng()
{
    std::vector<TRgba> pixels;
    for (int i = 0; i < 64 * 64; ++i)
        pixels.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 64), 255});
    return EncodePng(test::RgbPng(64, 64, pixels));
}

std::string WithFlippedByte(std::string bytes, std::size_t fromEnd)
{
    // XOR with 0x55 changes the byte that lies fromEnd bytes before the end.
    bytes[bytes.size() - fromEnd] ^= 0x55;
    return bytes;
}

std::vector<TBadFileCase> BadFileCases()
{
    // A PNG ends with a 12-byte IEND chunk (length, type, CRC), so dropping 12 bytes removes
    // exactly IEND, and byte 14 from the end lies in the CRC of the chunk before it. The 32769
    // message implies MaxImageSide is 32768. An 8192 × 8192 image keeps each side within that but
    // is still refused.
    const std::string valid = ValidPng();
    return {
        {"NotAPng", "just some text that is long enough", "Not a PNG file"},
        {"Empty", "", "end of file"},
        {"CutInTheHeader", valid.substr(0, 20), "end of file"},
        {"CutInTheImageData", valid.substr(0, valid.size() / 2), "end of file"},
        {"CutBeforeTheEnd", valid.substr(0, valid.size() - 12), "end of file"},
        {"DamagedChecksum", WithFlippedByte(valid, 14), "IDAT: CRC error"},
        {"WiderThanAllowed", test::PngWithDeclaredSize(MaxImageSide + 1, 1, PngRgba), "32769 x 1 pixels"},
        {"TallerThanAllowed", test::PngWithDeclaredSize(1, 1u << 30, PngGrey), "1 x 1073741824 pixels"},
        {"MorePixelsThanAllowed", test::PngWithDeclaredSize(8192, 8192, PngRgba), "8192 x 8192 pixels"},
    };
}

class BadFileTest : public testing::TestWithParam<TBadFileCase> {};

TEST_P(BadFileTest, FailsWithItsCauseAndKeepsThePreviousPicture)
{
    test::TTempFolder folder;
    const std::string path = folder / "bad.png";
    test::WriteFile(path, GetParam().Bytes);
    // A loaded 1 × 1 picture must survive the failed load.
    TPngImage image(1, 1, {1, 2, 3, 4});
    try {
        image.LoadFromFile(path);
        FAIL() << "the file loaded";
    } catch (const TError& error) {
        const std::string message = error.what();
        // The path must appear in double quotes.
        EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Cause), std::string::npos) << message;
    }
    EXPECT_EQ(image.Width(), 1);
    EXPECT_EQ(image.Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(PngImage, BadFileTest, testing::ValuesIn(BadFileCases()),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(PngImage, MissingFileNamesTheFile)
{
    test::TTempFolder folder;
    TPngImage image;
    try {
        image.LoadFromFile(folder / "none.png");
        FAIL();
    } catch (const TError& error) {
        // The exact message is checked, ending with the system's text for a missing file.
        EXPECT_EQ(std::string(error.what()), "Cannot read PNG image \"" + folder / "none.png" + "\": No such file or directory");
    }
    EXPECT_TRUE(image.Empty());
}

long PeakResidentKilobytes()
{
    // ru_maxrss is the peak resident size, in kilobytes on Linux. Because a peak only grows, the
    // difference around the load is the new high the load reached.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PngImage, TextChunksAreSkippedNotKept)
{
    // 8,000,000 repeated bytes compress at level 9 to a small fraction of that, so the file stays
    // small while each zTXt chunk would inflate to 8 MB.
    const std::string text(8'000'000, 'a');
    std::string deflated(compressBound(text.size()), '\0');
    uLongf deflatedSize = deflated.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize,
                        reinterpret_cast<const Bytef*>(text.data()), text.size(), 9), Z_OK);
    deflated.resize(deflatedSize);
    using namespace std::string_literals;
    // The tEXt payload is a keyword, a NUL, then the text. The iTXt payload is a keyword, NUL,
    // compression flag 0, method 0, language "en", NUL, an empty translated keyword, NUL, then the
    // text.
    std::string chunks = test::PngChunk("tEXt", "Title\0plain"s) + test::PngChunk("iTXt", "Title\0\0\0en\0\0plain"s);
    // Kept, these would take 800 MB.
    for (int i = 0; i < 100; ++i)
        chunks += test::PngChunk("zTXt", "Comment\0\0"s + deflated);
    std::string png = EncodePng(test::RgbPng(1, 1, {{1, 2, 3, 255}}));
    // The 8-byte signature plus IHDR (4 length + 4 type + 13 data + 4 CRC) gives offset 33.
    png.insert(33, chunks);  // after the signature and IHDR
    test::TTempFolder folder;
    test::WriteFile(folder / "text.png", png);

    const long before = PeakResidentKilobytes();
    TPngImage image;
    image.LoadFromFile(folder / "text.png");
    // 200,000 KB is about 200 MB, far below the 800 MB that keeping the text would take.
    EXPECT_LT(PeakResidentKilobytes() - before, 200'000);
    EXPECT_EQ(image.Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 255}));
}

}  // namespace
}  // namespace rw
