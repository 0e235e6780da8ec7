/*
 * Checks the colour-type argument of SaveToFile. RGB output drops alpha, the default output keeps
 * RGBA, and any other type throws and writes no file. Each test runs in a fresh folder that
 * mkdtemp makes in SetUp and TearDown deletes with all its contents.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/error.h"
#include "level/magenta.h"
#include "level/png_image.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class PngWrite : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces XXXXXX in place, so it needs the writable buffer from pattern.data().
        std::string pattern = (fs::temp_directory_path() / "roomwright-png-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The trailing slash lets tests append file names directly.
        folder_ = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string folder_;
};

// Truecolour without alpha is what the game keys by magenta; the alpha bytes must not leak in.
TEST_F(PngWrite, RgbDropsAlphaAndIsKeyedByMagentaOnReading)
{
    // The three pixels are magenta with alpha 0, a half-transparent colour, and an opaque colour.
    const TPngImage image(3, 1, {255, 0, 255, 0, 10, 20, 30, 128, 1, 2, 3, 255});
    image.SaveToFile(folder_ + "rgb.png", PngRgb);
    TPngImage read;
    read.LoadFromFile(folder_ + "rgb.png");
    EXPECT_EQ(read.ColorType(), PngRgb);
    EXPECT_FALSE(read.HasAlpha());
    EXPECT_EQ(read.Pixel(1, 0), (TRgba{10, 20, 30, 255}));
    // After the RGB round trip only colour is left, so the magenta pixel turns transparent by its
    // colour alone, while the other pixels stay opaque.
    MakeMagentaTransparent(read);
    EXPECT_EQ(read.Pixel(0, 0).A, 0);
    EXPECT_EQ(read.Pixel(2, 0), (TRgba{1, 2, 3, 255}));
}

TEST_F(PngWrite, RgbaKeepsPartialAlpha)
{
    const TPngImage image(1, 1, {10, 20, 30, 128});
    // With no type argument the image is written as RGBA.
    image.SaveToFile(folder_ + "rgba.png");
    TPngImage read;
    read.LoadFromFile(folder_ + "rgba.png");
    EXPECT_EQ(read.ColorType(), PngRgba);
    EXPECT_EQ(read.Pixel(0, 0), (TRgba{10, 20, 30, 128}));
}

TEST_F(PngWrite, OtherColourTypesAreRefusedAndWriteNothing)
{
    const TPngImage image(1, 1, {10, 20, 30, 255});
    EXPECT_THROW(image.SaveToFile(folder_ + "grey.png", PngGrey), TError);
    EXPECT_FALSE(fs::exists(folder_ + "grey.png"));
}

}  // namespace
}  // namespace rw
