/*
 * Tests the render command of roomwright-cli. Each parameter case renders one room with some extra
 * arguments and compares the PNG with what TRoomPicture paints under the same neighbour and layer
 * settings. The fixture places tiles and objects in two rooms of the shared picture level and
 * saves that level under a temporary folder. Bad layer letters, an out-of-range layer and a
 * position with no y are usage errors, and a missing room is a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "level/png_image.h"
#include "render/room_picture.h"
#include "tests/support/cli_runner.h"
#include "tests/support/picture_fixtures.h"

namespace rw {
namespace {

struct TRenderCase {
    // Extra command-line arguments added after --room.
    const char* Arguments;
    // x of the room to render; the room's y is always 0.
    int RoomX;
    // Whether the core picture is painted with neighbouring rooms shown.
    bool Neighbors;
    // Visible layers as labels: B for the background, a digit for a picture layer, and P for the
    // passability layer.
    const char* Layers;
    // Shows the case in test output as its argument string.
    friend void PrintTo(const TRenderCase& c, std::ostream* os) { *os << '"' << c.Arguments << '"'; }
};

// roomwright-cli render on the saved picture level, compared with the core's picture of the
// same room.
class CliRenderTest : public testing::TestWithParam<TRenderCase> {
protected:
    CliRenderTest()
    {
        using test::TPictureLevel;
        // Tiles and objects in both the centre room and the right room, so rendering either room
        // has something to show.
        TPictureLevel::SetTile(*world.Center, 0, 3, 4, 0x21);
        TPictureLevel::SetTile(*world.Center, 3, 4, 4, 0x93);
        TPictureLevel::SetTile(*world.Right, 2, 0, 4, 0x02);
        TPictureLevel::SetObject(*world.Center, 5, 24, 9, 1, 2);
        TPictureLevel::SetObject(*world.Center, 7, 5, 4, 2, 3);
        TPictureLevel::SetObject(*world.Right, 4, 0, 2, 12, 5);
        std::filesystem::create_directories(levelFolder);
        world.Level.SaveToFile(levelFolder + "Map.bin");
    }

    test::TCliRun Run(const std::string& arguments) const
    {
        return test::RunCli(test::PictureGameFolder(), arguments, work.Path());
    }

    TRaster CorePicture(const TRenderCase& render)
    {
        TRoomPicture picture(world.Objects);
        picture.SetShowNeighbors(render.Neighbors);
        const std::string labels = render.Layers;
        picture.SetBackgroundVisible(labels.find('B') != std::string::npos);
        for (int layer = 0; layer < PictureLayerCount; ++layer)
            picture.SetLayerVisible(layer, labels.find(layer == PassabilityLayer ? 'P' : char('0' + layer)) != std::string::npos);
        picture.SetRoom(*world.Level.RoomAt(render.RoomX, 0));
        return picture.Paint();
    }

    test::TPictureLevel world;
    test::TTempFolder work;
    const std::string levelFolder = work / "Worlds/Test/";
};

TEST_P(CliRenderTest, WritesTheCorePicture)
{
    const TRenderCase& render = GetParam();
    const std::string output = work / "room.png";
    const test::TCliRun run = Run("render '" + levelFolder + "' --room " + std::to_string(render.RoomX) + ",0 " +
                                  render.Arguments + " -o '" + output + "'");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "{\n  \"written\": \"" + output + "\"\n}\n");
    TPngImage written;
    written.LoadFromFile(output);
    const TRaster expected = CorePicture(render);
    ASSERT_EQ(written.Width(), expected.Width());
    ASSERT_EQ(written.Height(), expected.Height());
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            const TRgba pixel = written.Pixel(x, y);
            // A pixel differs if it is not fully opaque or if its colour, converted to a raster
            // pixel, does not match the core picture.
            differing += pixel.A != 255 || test::Surface(pixel) != expected.At(x, y);
        }
    EXPECT_EQ(differing, 0);
}

// Cases without --single keep neighbours on, cases without --layers show every layer, and --layers
// '' hides everything, including the background.
INSTANTIATE_TEST_SUITE_P(CliRender, CliRenderTest,
                         testing::Values(TRenderCase{"", 0, true, "B01234567"},
                                         TRenderCase{"--single", 0, false, "B01234567"},
                                         TRenderCase{"--layers 3P", 0, true, "3P"},
                                         TRenderCase{"--layers=B7 --single", 0, false, "B7"},
                                         TRenderCase{"--layers ''", 1, true, ""},
                                         TRenderCase{"--layers B012345P", 1, true, "B012345P"}));

TEST_F(CliRenderTest, WrongLayersOrRoomIsWrongUsageAndWritesNothing)
{
    // The cases are an unknown layer letter, layer 8, and a room with no y. Each must exit with
    // status 2 and write no file.
    for (const char* arguments : {"--room 0,0 --layers B0x", "--room 0,0 --layers 8", "--room 0"}) {
        const test::TCliRun run = Run("render '" + levelFolder + "' " + arguments + " -o '" + work / "room.png'");
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_FALSE(std::filesystem::exists(work / "room.png")) << arguments;
    }
}

TEST_F(CliRenderTest, RoomNotInTheLevelIsAnError)
{
    const test::TCliRun run = Run("render '" + levelFolder + "' --room 3,3 -o '" + work / "room.png'");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "roomwright-cli: The level has no room at 3,3\n");
}

}  // namespace
}  // namespace rw
