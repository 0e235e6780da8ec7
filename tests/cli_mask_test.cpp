/*
 * Tests the mask command of roomwright-cli. It must write a greyscale PNG that matches the core's
 * passability mask pixel for pixel, accept a negative room position, fail with status 1 for a
 * missing room and status 2 for a malformed position, and read graphics only in commands that need
 * them. The fixture builds a game folder with one tileset, a 1×1 gradient, and a saved level of
 * two rooms.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/passability.h"
#include "level/level.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/cli_runner.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

// roomwright-cli mask on a level of two rooms whose game folder holds the graphics they use.
class CliMaskTest : public testing::Test {
protected:
    CliMaskTest()
    {
        // Every third diagonal of the tileset is magenta and the rest is near-black, so tiles
        // drawn from it contain both kinds of pixel.
        test::WriteFileAt(game.Path(), "Data/Tilesets/Tileset1.png", test::EncodePng(test::TilesetPng([](int x, int y) {
                              return (x + y) % 3 == 0 ? TRgba{255, 0, 255, 255} : TRgba{1, 1, 1, 255};
                          })));
        test::WriteFileAt(game.Path(), "Data/Gradients/Gradient0.png", test::EncodePng(test::RgbPng(1, 1, {{}})));
        TPWLevel level;
        TRoomData empty{};
        // Both rooms draw tileset A and tileset B from Tileset1, so the tileset check passes
        // whichever half a tile comes from.
        empty[TilesetA] = 1;
        empty[TilesetB] = 1;
        TRoomData data = empty;
        // Every third cell on layer 3 gets tile number cell % 256. That includes 0, which is an
        // empty cell, and values of 128 or more, which draw from tileset B.
        for (int cell = 0; cell < RoomCells; cell += 3)
            data[TileOffset(3, cell)] = static_cast<std::uint8_t>(cell % 256);
        // Two objects, on layers 6 and 4, each with its own bank, so objects also feed into the
        // mask.
        data[ObjectOffset(6, 30)] = 15;
        data[BankOffset(6, 30)] = 16;
        data[ObjectOffset(4, 31)] = 5;
        data[BankOffset(4, 31)] = 12;
        // The room at 1000,1000 holds the content; the room at -5,3 stays empty.
        level.AddRoom(1000, 1000, data);
        level.AddRoom(-5, 3, empty);
        std::filesystem::create_directories(levelFolder);
        level.SaveToFile(levelFolder + "Map.bin");
    }

    test::TCliRun Run(const std::string& arguments) const { return test::RunCli(game.Path(), arguments, work.Path()); }

    test::TTempFolder game;
    test::TTempFolder work;
    const std::string levelFolder = game / "Worlds/Demo/";
};

TEST_F(CliMaskTest, WritesTheMaskAsGreyscalePixels)
{
    const std::string output = work / "mask.png";
    const test::TCliRun run = Run("mask '" + levelFolder + "' --room 1000,1000 -o '" + output + "'");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The command reports the output path as JSON on stdout, exactly in this layout.
    EXPECT_EQ(run.Out, "{\n  \"written\": \"" + output + "\"\n}\n");

    TPngImage image;
    image.LoadFromFile(output);
    EXPECT_EQ(image.ColorType(), PngGrey);
    ASSERT_EQ(image.Width(), RoomWidth);
    ASSERT_EQ(image.Height(), RoomHeight);
    // Loads the level again with the game folder so that the core computes its mask from the same
    // graphics the command used.
    TPWLevel level(nullptr, game.Path());
    level.LoadFromFile(levelFolder + "Map.bin");
    const TPassabilityMask& mask = EnsurePassabilityMask(*level.RoomAt(1000, 1000));
    int differing = 0;
    std::array<int, 256> seen{};
    for (int y = 0; y < RoomHeight; ++y)
        for (int x = 0; x < RoomWidth; ++x) {
            const TRgba pixel = image.Pixel(x, y);
            // Each pixel must be opaque and grey, with all three channels equal to the mask value
            // at that point.
            differing += pixel != TRgba{mask.At(x, y), mask.At(x, y), mask.At(x, y), 255};
            ++seen[pixel.R];
        }
    EXPECT_EQ(differing, 0);
    // The content was chosen so that passable, solid and filled-empty values all appear in the
    // mask.
    EXPECT_GT(seen[MaskPassable], 0);
    EXPECT_GT(seen[MaskSolid], 0);
    EXPECT_GT(seen[MaskFilledEmpty], 0);
}

TEST_F(CliMaskTest, TakesNegativeRoomPositions)
{
    // Gives the room in the --room=value form with a negative x, and names the Map.bin file
    // instead of its folder.
    const test::TCliRun run = Run("mask '" + levelFolder + "Map.bin' --room=-5,3 -o '" + work / "mask.png'");
    ASSERT_EQ(run.Status, 0) << run.Err;
    TPngImage image;
    image.LoadFromFile(work / "mask.png");
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            ASSERT_EQ(image.Pixel(x, y), (TRgba{0, 0, 0, 255})) << "an empty room is passable";
}

TEST_F(CliMaskTest, RoomNotInTheLevelIsAnError)
{
    const test::TCliRun run = Run("mask '" + levelFolder + "' --room 7,7 -o '" + work / "mask.png'");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "roomwright-cli: The level has no room at 7,7\n");
    // A failed command must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(work / "mask.png"));
}

TEST_F(CliMaskTest, RoomThatIsNoPositionIsWrongUsage)
{
    // The four bad values are: no comma, the wrong separator, a non-number, and a y too large for
    // the position.
    for (const char* room : {"7", "7;7", "x,1", "1,99999999999"}) {
        const test::TCliRun run = Run("mask '" + levelFolder + "' --room '" + room + "' -o '" + work / "mask.png'");
        EXPECT_EQ(run.Status, 2) << room;
    }
}

TEST_F(CliMaskTest, OnlyCommandsThatNeedTheGraphicsReadThem)
{
    // With a tileset gone, the rooms command still works, while mask fails and names the missing
    // file.
    std::filesystem::remove(game / "Data/Tilesets/Tileset1.png");
    EXPECT_EQ(Run("rooms '" + levelFolder + "'").Status, 0);
    const test::TCliRun run = Run("mask '" + levelFolder + "' --room 1000,1000 -o '" + work / "mask.png'");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("needs the game's graphics"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("Tileset1.png"), std::string::npos) << run.Err;
}

}  // namespace
}  // namespace rw
