/*
 * Tests how the level map picture is built, checked, written and reached from the command line.
 * ReducePicture averages squares of a room picture into RGBA bytes. TLevelMapPicture places one
 * reduced block for each room position inside the rooms' bounds and refuses sizes it cannot hold.
 * WriteMapPicture writes the bands to a PNG file and reports progress through a callback that may
 * stop it. The fixture's cross of rooms is compared block by block with each room painted alone
 * and reduced at the same scale; Render hands over bands of rows, which the tests join in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/error.h"
#include "level/png_image.h"
#include "render/map_picture.h"
#include "render/map_picture_file.h"
#include "render/room_picture.h"
#include "tests/support/cli_runner.h"
#include "tests/support/fixtures.h"
#include "tests/support/picture_fixtures.h"

namespace rw {
namespace {

// Red goes in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, with no alpha bits. Pixel(1, 3,
// 7) is 0x010307.
std::uint32_t Pixel(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

TEST(ReducePicture, AveragesEachSquarePerChannelRoundingHalfUp)
{
    // Scale 2: sums of 2 (a half) round up, sums of 1 (a quarter) down, 1019 of 4 x 255 up to 255.
    TRaster picture(4, 2);
    // Rows run left to right. The left 2 × 2 square gives red 0+0+0+2 = 2 (0.5, up to 1), green 1
    // (0.25, down to 0) and blue 1019 (254.75, up to 255). The right square gives red 5/4 → 1,
    // green 3 and blue 29/4 → 7.
    picture.Pixels() = {Pixel(0, 1, 255), Pixel(0, 0, 255), Pixel(1, 3, 7), Pixel(1, 3, 7),
                        Pixel(0, 0, 255), Pixel(2, 0, 254), Pixel(1, 3, 7), Pixel(2, 3, 8)};
    std::vector<std::uint8_t> out(12, 0xEE);  // a stride of three pixels: the last stays untouched
    // The last argument is the destination stride in bytes. The output is two pixels wide, so only
    // the first 8 bytes of the row are written, each pixel with alpha 255.
    ReducePicture(picture, 2, out.data(), 12);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 0, 255, 255, 1, 3, 7, 255, 0xEE, 0xEE, 0xEE, 0xEE}));

    // Scale 3: 5 of 9 rounds up, 4 of 9 down.
    TRaster nine(3, 3);
    std::ranges::fill(nine.Pixels(), Pixel(0, 0, 0));
    // Red sums to 5 over nine pixels, 0.56, which rounds up to 1.
    for (int i = 0; i < 5; ++i)
        nine.Pixels()[i] |= Pixel(1, 0, 0);
    // Green sums to 4 over nine pixels, 0.44, which rounds down to 0. The expected pixel is
    // therefore 1, 0, 0 with alpha 255.
    for (int i = 0; i < 4; ++i)
        nine.Pixels()[i] |= Pixel(0, 1, 0);
    std::vector<std::uint8_t> one(4);
    ReducePicture(nine, 3, one.data(), 4);
    EXPECT_EQ(one, (std::vector<std::uint8_t>{1, 0, 0, 255}));
}

// The picture level's five rooms in a cross around (0, 0), with a hidden room behind the centre.
class MapPictureTest : public testing::Test {
protected:
    MapPictureTest()
    {
        // Centre and Right each get one tile of their own, so their blocks differ from the other
        // rooms' and from the hidden room's.
        test::TPictureLevel::SetTile(*world.Center, 1, 3, 4, 0x21);
        test::TPictureLevel::SetTile(*world.Right, 2, 0, 4, 0x93);
        // This second room at (0, 0) is the hidden one. The map must show the room that was there
        // first.
        world.AddRoom(0, 0, 2);
        world.Update();
        // With neighbours off, a room's picture depends only on that room, so the map's blocks can
        // be compared with Reduced.
        picture.SetShowNeighbors(false);
    }

    // The room's own single picture, reduced.
    std::vector<std::uint8_t> Reduced(TPWRoom& room, int scale)
    {
        // Paints the room alone with neighbours off, then reduces it into a buffer one block wide,
        // so the stride is width × 4 bytes.
        TRoomPicture single(world.Objects);
        single.SetShowNeighbors(false);
        single.SetRoom(room);
        const int width = RoomWidth / scale;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * (RoomHeight / scale) * 4);
        ReducePicture(single.Paint(), scale, rgba.data(), static_cast<std::size_t>(width) * 4);
        return rgba;
    }

    // Copies out the block of RoomWidth/scale × RoomHeight/scale pixels whose top-left corner is
    // at (left, top) in map pixels. The map holds mapWidth RGBA pixels per row.
    static std::vector<std::uint8_t> Block(const std::vector<std::uint8_t>& map, int mapWidth, int left, int top,
                                           int scale)
    {
        std::vector<std::uint8_t> block;
        for (int y = top; y < top + RoomHeight / scale; ++y) {
            // Byte offset of the block's row y: (y × mapWidth + left) × 4.
            const auto row = map.begin() + (static_cast<std::ptrdiff_t>(y) * mapWidth + left) * 4;
            block.insert(block.end(), row, row + RoomWidth / scale * 4);
        }
        return block;
    }

    test::TPictureLevel world;
    TRoomPicture picture{world.Objects};
};

TEST_F(MapPictureTest, EachFirstRoomFillsItsBlockAndEmptyPlacesStayTransparent)
{
    // Room pictures are 600 × 240 pixels, as the width check for the wide level shows. Scale 120
    // gives blocks of 5 × 2 pixels and scale 24 gives 25 × 10.
    for (const int scale : {120, 24}) {
        const TLevelMapPicture map(world.Level, scale);
        const int block = RoomWidth / scale;
        const int blockHeight = RoomHeight / scale;
        // The rooms span −1 to 1 on both axes, which makes the map three blocks each way.
        ASSERT_EQ(map.Width(), 3 * block);
        ASSERT_EQ(map.Height(), 3 * blockHeight);
        // The count is five, not the six rooms the level holds, because the hidden room shares the
        // centre's position.
        EXPECT_EQ(map.RoomCount(), 5u);
        std::vector<std::uint8_t> pixels;
        std::vector<int> bands;
        map.Render(picture, 1, [&](const std::uint8_t* rgba, int rows) {
            bands.push_back(rows);
            pixels.insert(pixels.end(), rgba, rgba + static_cast<std::size_t>(map.Width()) * 4 * rows);
        });
        // With one job there is one band for each row of rooms, each band one block high and
        // delivered in order.
        EXPECT_EQ(bands, std::vector<int>(3, blockHeight));
        EXPECT_EQ(Block(pixels, map.Width(), block, blockHeight, scale), Reduced(*world.Center, scale));
        // The centre block matches Center's own picture and not the last-added hidden room's, so
        // the map drew the first room at that position.
        EXPECT_NE(Reduced(*world.Center, scale), Reduced(*world.Level.Rooms().back(), scale));
        EXPECT_EQ(Block(pixels, map.Width(), 2 * block, blockHeight, scale), Reduced(*world.Right, scale));
        EXPECT_EQ(Block(pixels, map.Width(), 0, blockHeight, scale), Reduced(*world.Left, scale));
        EXPECT_EQ(Block(pixels, map.Width(), block, 0, scale), Reduced(*world.Up, scale));
        EXPECT_EQ(Block(pixels, map.Width(), block, 2 * blockHeight, scale), Reduced(*world.Down, scale));
        // The four corners hold no room, so all their bytes, alpha included, stay 0.
        for (const auto& [left, top] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
            EXPECT_EQ(Block(pixels, map.Width(), left * block, top * blockHeight, scale),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(block) * blockHeight * 4, 0));
    }
}

// Thousands of rooms' masks would take many times the map's memory.
TEST_F(MapPictureTest, DrawingTheMapLeavesNoNewPassabilityMasksBehind)
{
    // Center is painted with the passability layer shown, so it already owns a mask before the map
    // is drawn.
    TRoomPicture shown(world.Objects);
    shown.SetLayerVisible(PassabilityLayer, true);
    shown.SetRoom(*world.Center);
    shown.Paint();
    ASSERT_NE(world.Center->PassabilityMask(), nullptr);
    const TLevelMapPicture map(world.Level, 60);
    map.Render(picture, 1, [](const std::uint8_t*, int) {});
    // After drawing, Center keeps the mask it already had, and no other room has gained one.
    for (const auto& room : world.Level.Rooms())
        EXPECT_EQ(room->PassabilityMask() != nullptr, room.get() == world.Center) << room->X() << "," << room->Y();
}

TEST(MapPictureLimits, TooLargeEmptyOrWronglyScaledMapsAreRefused)
{
    // An empty level is refused. Scale 8 gives whole blocks of 75 × 30 pixels, so the scale is not
    // what fails here.
    TPWLevel level;
    EXPECT_THROW(TLevelMapPicture(level, 8), TError);
    level.AddRoom(0, 0, {});
    // With one room present, scale 7 is still refused; the command line also exits with status 2
    // for --scale 7.
    EXPECT_THROW(TLevelMapPicture(level, 7), TError);
    // The bounds now span 2,000,000,001 rooms on each axis, and the refusal's message suggests a
    // larger --scale.
    level.AddRoom(2'000'000'000, -2'000'000'000, {});
    try {
        TLevelMapPicture(level, 120);
        FAIL();
    } catch (const TError& error) {
        EXPECT_NE(std::string(error.what()).find("larger --scale"), std::string::npos) << error.what();
    }
    TPWLevel sparse;  // 8388609 rooms a side: pixels of each side that multiply past 64 bits
    sparse.AddRoom(0, 0, {});
    // At scale 1 this is 5,033,165,400 × 2,013,266,160 pixels, about 1.01e19.
    sparse.AddRoom(8'388'608, 8'388'608, {});
    EXPECT_THROW(TLevelMapPicture(sparse, 1), TError);
    // MapPictureSize gives the same verdict from the bounds alone, without building a picture.
    EXPECT_FALSE(MapPictureSize(*RoomBounds(sparse), 1).Allowed());
    TPWLevel wide;
    wide.AddRoom(0, 0, {});
    wide.AddRoom(3000, 0, {});  // 3001 x 1 rooms: 3001 x 240 x 600 pixels pass at scale 2 only
    EXPECT_THROW(TLevelMapPicture(wide, 1), TError);
    // Scale 2 gives 3001 × 300 = 900,300 by 120 pixels, about 108 million, and is accepted. Scale
    // 1 gives about 432 million and is refused, so the limit lies between those two counts.
    EXPECT_EQ(TLevelMapPicture(wide, 2).Width(), 3001 * 300);
}

// A stop after the first band and one after the last: either leaves the earlier file alone.
TEST_F(MapPictureTest, WritingReportsEachBandAndAStopLeavesNothingBehind)
{
    test::TTempFolder work;
    const std::string path = work / "map.png";
    const TLevelMapPicture map(world.Level, 60);
    std::vector<std::pair<int, int>> reports;
    // The callback receives the bands written so far and the total, and returns true to go on.
    // Three bands means one for each row of rooms.
    ASSERT_TRUE(WriteMapPicture(map, TMapLayers(), 2, path, [&](int written, int total) {
        reports.emplace_back(written, total);
        return true;
    }));
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    const std::string complete = test::ReadFile(path);

    // Hiding the background makes any finished second write differ from the first file, so an
    // unchanged file shows that the stopped write replaced nothing.
    TMapLayers others;
    others.SetVisible(BackgroundLayer, false);
    for (const int last : {1, 3}) {
        // The write stops once `written` reaches `last`. With last = 1 it stops after the first
        // band; with last = 3 it stops after the final band, and even then the file is not
        // replaced and the call returns false.
        EXPECT_FALSE(WriteMapPicture(map, others, 2, path, [&](int written, int) { return written < last; }));
        EXPECT_EQ(test::ReadFile(path), complete) << last;
        // Only map.png remains in the folder, so a stopped write leaves no other file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.Path()), {}), 1) << last;
    }
    // A stopped write to a path that did not exist creates nothing there.
    EXPECT_FALSE(WriteMapPicture(map, others, 2, work / "new.png", [](int, int) { return false; }));
    EXPECT_FALSE(std::filesystem::exists(work / "new.png"));
}

TEST_F(MapPictureTest, CommandLineWritesTheMapPicture)
{
    test::TTempFolder work;
    const std::string levelFolder = work / "Level/";
    std::filesystem::create_directories(levelFolder);
    world.Level.SaveToFile(levelFolder + "Map.bin");
    const std::string output = work / "map.png";
    // The command runs with the picture game folder and the temporary folder as its working
    // folder.
    const test::TCliRun run = test::RunCli(test::PictureGameFolder(),
                                           "render-map '" + levelFolder + "' --scale 20 --layers B1 -o '" + output + "'",
                                           work.Path());
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Width 90 is 3 blocks × 600/20, and height 36 is 3 blocks × 240/20.
    EXPECT_EQ(run.Out, "{\n  \"written\": \"" + output + "\",\n  \"width\": 90,\n  \"height\": 36,\n  \"rooms\": 5\n}\n");

    // The file written for --layers B1 must equal a render showing layer 1 alone.
    for (int layer = 0; layer < PictureLayerCount; ++layer)
        picture.SetLayerVisible(layer, layer == 1);
    const TLevelMapPicture map(world.Level, 20);
    std::vector<std::uint8_t> expected;
    map.Render(picture, 1, [&](const std::uint8_t* rgba, int rows) { expected.insert(expected.end(), rgba, rgba + 90 * 4 * rows); });
    TPngImage written;
    // The PNG's decoded pixels are compared byte for byte with the RGBA bands.
    written.LoadFromFile(output);
    EXPECT_EQ(written.Pixels(), expected);

    // A scale that is refused, a scale that is not a number and an unknown layer letter each make
    // the command exit with status 2.
    for (const char* arguments : {"--scale 7", "--scale x", "--layers Q"}) {
        const test::TCliRun wrong =
            test::RunCli(test::PictureGameFolder(), "render-map '" + levelFolder + "' " + arguments + " -o '" + output + "'",
                         work.Path());
        EXPECT_EQ(wrong.Status, 2) << arguments;
    }
}

}  // namespace
}  // namespace rw
