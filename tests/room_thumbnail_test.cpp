#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/room_thumbnail.h"

namespace rw {
namespace {

// One row of grey pixels, each value in red, green and blue alike.
TRaster GreyRow(const std::vector<std::uint32_t>& values)
{
    TRaster row(static_cast<int>(values.size()), 1);
    for (std::size_t x = 0; x < values.size(); ++x)
        row.Pixels()[x] = values[x] * 0x010101;
    return row;
}

std::vector<std::uint32_t> GreyValues(const TRaster& picture)
{
    std::vector<std::uint32_t> values;
    for (const std::uint32_t pixel : picture.Pixels()) {
        EXPECT_EQ(pixel, (pixel & 0xFF) * 0x010101) << "channels mixed apart";
        values.push_back(pixel & 0xFF);
    }
    return values;
}

TEST(ResamplePictureTest, EachPixelIsTheAverageOfTheAreaItCovers)
{
    const struct {
        std::vector<std::uint32_t> From;
        int Width;
        std::vector<std::uint32_t> To;
    } cases[] = {
        {{0, 255}, 1, {128}},                  // half and half, rounded
        {{0, 255, 0}, 2, {85, 85}},            // each covers one and a half pixels
        {{30, 60, 90, 120, 150, 180}, 4, {40, 80, 130, 170}},
        {{10, 200}, 4, {10, 10, 200, 200}},    // enlarging keeps the edge
        {{10, 200}, 3, {10, 105, 200}},        // the middle one straddles it
        {{77}, 5, {77, 77, 77, 77, 77}},
        {{1, 2, 3}, 3, {1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GreyValues(ResamplePicture(GreyRow(c.From), c.Width, 1)), c.To) << c.From.size() << " to " << c.Width;
}

TEST(ResamplePictureTest, RowsAreAveragedAsColumnsAreAndChannelsApart)
{
    TRaster source(1, 3);
    source.Pixels() = {0xFF0000, 0x00FF00, 0x0000FF};
    const TRaster reduced = ResamplePicture(source, 1, 1);
    EXPECT_EQ(reduced.At(0, 0), 0x555555u);
    const TRaster halved = ResamplePicture(source, 2, 2);
    EXPECT_EQ(halved.Pixels(), (std::vector<std::uint32_t>{0xAA5500, 0xAA5500, 0x0055AA, 0x0055AA}));
}

}  // namespace
}  // namespace rw
