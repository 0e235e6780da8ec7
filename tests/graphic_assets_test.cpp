/*
 * Tests how pictures are loaded and prepared. Magenta is hidden only in images without their own
 * alpha. A tileset hides tile zero and is prepared only when its format can be made transparent,
 * and each load gets a new generation number. A level loads the tilesets and backgrounds its rooms
 * use, looking in its own folder before the game folder. Object pictures come from the game
 * folder, and a miss is remembered until another folder is given. Errors are logged with file and
 * cause, and the log indent returns to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"
#include "level/magenta.h"
#include "level/object_collection.h"
#include "tests/support/asset_fixtures.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::EncodePng;
using test::HasLogLine;
using test::TRawPng;
using test::WriteFileAt;

// Fully opaque magenta, the colour that becomes transparent.
constexpr TRgba Magenta{255, 0, 255, 255};

// One image, whether it has alpha after the magenta pass, and the alpha each pixel should end
// with. PrintTo names the case in test output.
struct TMagentaCase {
    const char* Name;
    TRawPng Png;
    bool HasAlpha;
    std::vector<std::uint8_t> Alpha;  // expected alpha per pixel afterwards
    friend void PrintTo(const TMagentaCase& c, std::ostream* os) { *os << c.Name; }
};

std::vector<TMagentaCase> MagentaCases()
{
    // In RGB and palette images only exact magenta is hidden, so blue 254 stays. A grey image
    // gains no alpha, and images with their own alpha per pixel keep it, even on magenta as in
    // RgbaKeepsItsAlpha.
    return {
        {"Rgb", test::RgbPng(4, 1, {Magenta, {255, 0, 254, 255}, {0, 0, 0, 255}, Magenta}), true, {0, 255, 255, 0}},
        {"PaletteWithItsOwnTransparency", {4, 1, 8, PngPalette, {0, 1, 2, 1}, {Magenta, {9, 9, 9, 0}, {1, 2, 3, 255}}},
         true, {0, 255, 255, 255}},
        {"Grey", {2, 1, 8, PngGrey, {255, 0}}, false, {255, 255}},
        {"GreyAlpha", {2, 1, 8, PngGreyAlpha, {255, 40, 0, 255}}, true, {40, 255}},
        {"RgbaKeepsItsAlpha", {2, 1, 8, PngRgba, {255, 0, 255, 200, 1, 2, 3, 0}}, true, {200, 0}},
    };
}

class MagentaTest : public testing::TestWithParam<TMagentaCase> {};

TEST_P(MagentaTest, HidesMagentaOnlyInImagesWithoutAlpha)
{
    test::TTempFolder folder;
    test::WriteFile(folder / "image.png", EncodePng(GetParam().Png));
    TPngImage image;
    image.LoadFromFile(folder / "image.png");
    MakeMagentaTransparent(image);
    EXPECT_EQ(image.HasAlpha(), GetParam().HasAlpha);
    for (int x = 0; x < image.Width(); ++x)
        EXPECT_EQ(image.Pixel(x, 0).A, GetParam().Alpha[static_cast<std::size_t>(x)]) << "pixel " << x;
}

INSTANTIATE_TEST_SUITE_P(GraphicAssets, MagentaTest, testing::ValuesIn(MagentaCases()),
                         [](const auto& test) { return std::string(test.param.Name); });

class TilesetTest : public testing::Test {
protected:
    // Tile zero is the top-left CellSize square of the tileset.
    bool InTileZero(int x, int y) const { return x < CellSize && y < CellSize; }

    test::TTempFolder game;
    TPWLog log{LogInfo};
    // Tileset number 4, logging at info level.
    TPWTileset tileset{4, &log};
};

TEST_F(TilesetTest, TruecolourTilesetHidesMagentaAndTileZero)
{
    // Pixels where x plus y is a multiple of 5 are magenta; the rest carry their coordinates in
    // red and green.
    const auto color = [](int x, int y) { return (x + y) % 5 == 0 ? Magenta : TRgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255}; };
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset4.png", EncodePng(test::TilesetPng(color)));
    tileset.Load("", game.Path());
    EXPECT_TRUE(tileset.Loaded);
    EXPECT_TRUE(tileset.Prepared);
    EXPECT_TRUE(HasLogLine(log, LogInfo, "Loading tileset #4 from file \"" + game / "Data/Tilesets/Tileset4.png\""));
    const TPngImage& image = *tileset.Image;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            ASSERT_EQ(image.AlphaRow(y)[x], InTileZero(x, y) || (x + y) % 5 == 0 ? 0 : 255) << x << "," << y;
}

TEST_F(TilesetTest, TilesetWithItsOwnAlphaKeepsItExceptInTileZero)
{
    // All pixels are magenta, but the alpha varies; at x 100, y 1 it is 301 mod 256, which is 45.
    std::vector<std::uint16_t> samples;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 384; ++x)
            samples.insert(samples.end(), {255, 0, 255, static_cast<std::uint16_t>((x * 3 + y) % 256)});
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset4.png", EncodePng({384, 192, 8, PngRgba, samples}));
    tileset.Load("", game.Path());
    ASSERT_TRUE(tileset.Prepared);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 384; ++x)
            ASSERT_EQ(tileset.Image->AlphaRow(y)[x], InTileZero(x, y) ? 0 : (x * 3 + y) % 256) << x << "," << y;
}

TEST_F(TilesetTest, GreyTilesetStaysLoadedButUnprepared)
{
    // Grey has no alpha to make transparent, so it is loaded and logged as an error but not
    // prepared.
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset4.png", EncodePng({384, 192, 8, PngGrey, std::vector<std::uint16_t>(384 * 192, 200)}));
    tileset.Load("", game.Path());
    EXPECT_TRUE(tileset.Loaded);
    EXPECT_FALSE(tileset.Prepared);
    EXPECT_FALSE(tileset.Image->HasAlpha());
    EXPECT_TRUE(HasLogLine(log, LogError, "Cannot load tileset #4 because it is not a transparent-able PNG format."));
}

TEST_F(TilesetTest, SmallTilesetIsPreparedWithoutReachingPastItsEdge)
{
    // The 10 by 3 image is smaller than the tileset, and preparation touches only its own pixels,
    // each ending with alpha 0.
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset4.png", EncodePng(test::RgbPng(10, 3, std::vector<TRgba>(30, {1, 1, 1, 255}))));
    tileset.Load("", game.Path());
    EXPECT_TRUE(tileset.Prepared);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(tileset.Image->AlphaRow(y)[x], 0);
}

TEST_F(TilesetTest, UnreadableTilesetLogsAndThrowsLeavingAnEmptyPicture)
{
    const std::string path = game / "Data/Tilesets/Tileset4.png";
    // No file was written, so Load throws, but it leaves an empty image rather than none.
    EXPECT_THROW(tileset.Load("", game.Path()), TError);
    EXPECT_FALSE(tileset.Loaded);
    ASSERT_TRUE(tileset.Image);
    EXPECT_TRUE(tileset.Image->Empty());
    EXPECT_TRUE(HasLogLine(log, LogError,
                           "Cannot load tileset #4 from file \"" + path + "\", the following exception occurred: \"" +
                               "Cannot read PNG image \"" + path + "\": No such file or directory\""));
}

// Views tell a replaced picture by the generation, whatever address the new one gets.
TEST_F(TilesetTest, ReloadAfterUnloadIsPreparedAgainUnderANewGeneration)
{
    // A second tileset's generation counts as well, so numbers must differ across tilesets, not
    // just across one tileset's loads.
    TPWTileset other{4, &log};
    std::vector<std::uint64_t> generations{other.Generation(), tileset.Generation()};
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset4.png", EncodePng(test::PlainTilesetPng({5, 5, 5, 255})));
    tileset.Load("", game.Path());
    generations.push_back(tileset.Generation());
    tileset.Unload();
    generations.push_back(tileset.Generation());
    EXPECT_FALSE(tileset.Loaded);
    EXPECT_FALSE(tileset.Prepared);
    EXPECT_FALSE(tileset.Image);
    // A second Unload does nothing and keeps the generation.
    tileset.Unload();
    EXPECT_EQ(tileset.Generation(), generations.back());
    tileset.Load("", game.Path());
    generations.push_back(tileset.Generation());
    EXPECT_TRUE(tileset.Prepared);
    EXPECT_EQ(tileset.Image->Pixel(0, 0).A, 0);
    EXPECT_EQ(tileset.Image->Pixel(24, 0).A, 255);
    std::sort(generations.begin(), generations.end());
    // Five generation values, sorted with no two equal, so each load, unload and tileset got its
    // own.
    EXPECT_EQ(std::adjacent_find(generations.begin(), generations.end()), generations.end());
}

// Room bytes naming tilesets A and B and the background, all else zero.
TRoomData RoomUsing(std::uint8_t tilesetA, std::uint8_t tilesetB, std::uint8_t background)
{
    TRoomData data{};
    data[TilesetA] = tilesetA;
    data[TilesetB] = tilesetB;
    data[Background] = background;
    return data;
}

class LevelAssetsTest : public testing::Test {
protected:
    // Saves a level of these rooms into Worlds/Test/ of the game folder and returns its map file.
    std::string SaveLevel(const std::vector<TRoomData>& rooms)
    {
        // A level of these rooms in one row, saved as Worlds/Test/Map.bin under the game folder.
        TPWLevel level;
        for (std::size_t i = 0; i < rooms.size(); ++i)
            level.AddRoom(static_cast<std::int32_t>(i), 0, rooms[i]);
        std::filesystem::create_directories(levelFolder);
        level.SaveToFile(levelFolder + "Map.bin");
        return levelFolder + "Map.bin";
    }

    // A one-row image of the given width, whose width shows which file was loaded.
    void WriteGradient(const std::string& folder, const std::string& relative, int width)
    {
        WriteFileAt(folder, relative, EncodePng(test::RgbPng(width, 1, std::vector<TRgba>(static_cast<std::size_t>(width)))));
    }

    test::TTempFolder game;
    // Ends with a slash so file names can be appended directly.
    const std::string levelFolder = game / "Worlds/Test/";
    TPWLog log{LogInfo};
};

// Tileset 5 exists in both folders and the level's copy wins, while gradient 2 comes from the
// level folder at width 2. Spellings differ in case everywhere, and gradient 1 is used by no room.
TEST_F(LevelAssetsTest, LevelFolderWinsOverTheGameFolderWhateverTheLetterCase)
{
    WriteFileAt(game.Path(), "DATA/tilesets/TILESET1.PNG", EncodePng(test::PlainTilesetPng({200, 0, 0, 255})));
    WriteFileAt(game.Path(), "DATA/tilesets/tileset3.png", EncodePng(test::PlainTilesetPng({0, 0, 200, 255})));
    WriteFileAt(game.Path(), "DATA/tilesets/Tileset5.png", EncodePng(test::PlainTilesetPng({9, 9, 9, 255})));
    WriteFileAt(levelFolder, "tilesets/tileset5.PNG", EncodePng(test::PlainTilesetPng({0, 200, 0, 255})));
    WriteGradient(game.Path(), "DATA/gradients/GRADIENT0.png", 3);
    WriteGradient(game.Path(), "DATA/gradients/gradient2.PNG", 3);
    WriteGradient(levelFolder, "GRADIENTS/Gradient2.png", 2);
    const std::string mapFile = SaveLevel({RoomUsing(5, 1, 0), RoomUsing(3, 5, 2)});

    TPWLevel level(&log, game.Path());
    level.LoadFromFile(mapFile);

    EXPECT_EQ(level.Tilesets[5]->Image->Pixel(30, 30), (TRgba{0, 200, 0, 255}));
    EXPECT_EQ(level.Tilesets[1]->Image->Pixel(30, 30), (TRgba{200, 0, 0, 255}));
    EXPECT_EQ(level.Tilesets[3]->Image->Pixel(30, 30), (TRgba{0, 0, 200, 255}));
    // The rooms use tilesets 5, 1, 3 and 5, so only 1, 3 and 5 are wanted, loaded and prepared.
    for (int n = 0; n < TilesetCount; ++n) {
        const bool used = n == 1 || n == 3 || n == 5;
        EXPECT_EQ(level.Tilesets[n]->Wanted, used) << n;
        EXPECT_EQ(level.Tilesets[n]->Loaded, used) << n;
        EXPECT_EQ(level.Tilesets[n]->Prepared, used) << n;
    }
    EXPECT_EQ(level.Gradients[2].Width(), 2);
    EXPECT_EQ(level.Gradients[0].Width(), 3);
    EXPECT_TRUE(level.Gradients[1].Empty());
    EXPECT_TRUE(HasLogLine(log, LogInfo, "Loading tileset #5 from file \"" + levelFolder + "tilesets/tileset5.PNG\""));
    EXPECT_TRUE(HasLogLine(log, LogInfo, "Loading tileset #1 from file \"" + game / "DATA/tilesets/TILESET1.PNG\""));
    EXPECT_TRUE(HasLogLine(log, LogInfo, "Loading background #2 from file \"" + levelFolder + "GRADIENTS/Gradient2.png\""));
    EXPECT_TRUE(HasLogLine(log, LogInfo, "Loading background #0 from file \"" + game / "DATA/gradients/GRADIENT0.png\""));
    EXPECT_TRUE(HasLogLine(log, LogInfo, "TPWLevel.LoadTilesets()..."));
    EXPECT_TRUE(HasLogLine(log, LogInfo, "TPWLevel.LoadBackgrounds()..."));
    // Nested load logging indents and the indent returns to zero.
    EXPECT_EQ(log.IndentLevel(), 0);
}

TEST_F(LevelAssetsTest, TilesetFoundNowhereFailsTheLoadNamingTheSharedFile)
{
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset1.png", EncodePng(test::PlainTilesetPng({1, 1, 1, 255})));
    WriteGradient(game.Path(), "Data/Gradients/Gradient0.png", 1);
    const std::string mapFile = SaveLevel({RoomUsing(1, 9, 0)});
    TPWLevel level(&log, game.Path());
    EXPECT_THROW(level.LoadFromFile(mapFile), TError);
    // When found nowhere, the message names the game folder path in its usual spelling.
    const std::string path = game / "Data/Tilesets/Tileset9.png";
    EXPECT_TRUE(HasLogLine(log, LogError,
                           "Cannot load tileset #9 from file \"" + path + "\", the following exception occurred: \"" +
                               "Cannot read PNG image \"" + path + "\": No such file or directory\""));
    // The indent returns to zero even though the load threw.
    EXPECT_EQ(log.IndentLevel(), 0);
}

TEST_F(LevelAssetsTest, GradientFoundNowhereFailsTheLoad)
{
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset0.png", EncodePng(test::PlainTilesetPng({1, 1, 1, 255})));
    const std::string mapFile = SaveLevel({RoomUsing(0, 0, 4)});
    TPWLevel level(&log, game.Path());
    EXPECT_THROW(level.LoadFromFile(mapFile), TError);
    const std::string path = game / "Data/Gradients/Gradient4.png";
    EXPECT_TRUE(HasLogLine(log, LogError,
                           "Cannot load background #4 from file \"" + path + "\", the following exception occurred: \"" +
                               "Cannot read PNG image \"" + path + "\": No such file or directory\""));
}

TEST_F(LevelAssetsTest, TilesetsAndGradientsNoRoomUsesLoadOnDemand)
{
    WriteFileAt(game.Path(), "Data/Tilesets/Tileset7.png", EncodePng(test::PlainTilesetPng({1, 1, 1, 255})));
    WriteGradient(game.Path(), "Data/Gradients/Gradient9.png", 5);
    TPWLevel level(&log, game.Path());
    // Tilesets and backgrounds no room names can be loaded on request.
    level.LoadTileset(7);
    EXPECT_TRUE(level.Tilesets[7]->Wanted);
    EXPECT_TRUE(level.Tilesets[7]->Prepared);
    level.LoadBackground(9);
    EXPECT_EQ(level.Gradients[9].Width(), 5);
    // A missing tileset throws, but the request still marks it wanted.
    EXPECT_THROW(level.LoadTileset(8), TError);
    EXPECT_TRUE(level.Tilesets[8]->Wanted);
}

TEST_F(LevelAssetsTest, TilesetReferencesFollowTheRoomsNumbersLoadedOrNot)
{
    TPWLevel level;
    TPWRoom& room = level.AddRoom(0, 0, RoomUsing(3, 4, 0));
    // Adding a room sets no references; UpdateFromData reads them from the bytes.
    EXPECT_EQ(room.TilesetRefA, nullptr);
    room.UpdateFromData();
    EXPECT_EQ(room.TilesetRefA, level.Tilesets[3].get());
    EXPECT_EQ(room.TilesetRefB, level.Tilesets[4].get());
    room.Data[TilesetB] = 200;
    room.UpdateFromData();
    // The reference follows number 200 even though nothing loaded that tileset.
    EXPECT_EQ(room.TilesetRefB, level.Tilesets[200].get());
    EXPECT_FALSE(room.TilesetRefB->Loaded);
}

TEST(ObjectCollection, OneEntryPerBankAndObjectInOrderOfCreation)
{
    TPWObjectCollection objects;
    // Get creates an entry on first request for a bank and object and returns the same one after.
    TPWObject& first = objects.Get(1, 2);
    EXPECT_EQ(&objects.Get(2, 1), &objects.Get(2, 1));
    EXPECT_EQ(&objects.Get(1, 2), &first);
    EXPECT_NE(&objects.Get(1, 2), &objects.Get(2, 1));
    ASSERT_EQ(objects.Objects().size(), 2u);
    // Entries keep creation order, so the second is bank 2, object 1.
    EXPECT_EQ(objects.Objects()[1]->Bank, 2);
    EXPECT_EQ(objects.Objects()[1]->Index, 1);
    EXPECT_FALSE(first.Image);
    objects.Clear();
    EXPECT_TRUE(objects.Objects().empty());
    // After Clear, Get creates entries again.
    EXPECT_EQ(objects.Get(255, 255).Bank, 255);
}

TEST(ObjectCollection, PicturesComeFromTheGameFolderWithMagentaHidden)
{
    test::TTempFolder game;
    // Found despite letter case differing in every part of the path; the magenta pixel comes out
    // transparent.
    WriteFileAt(game.Path(), "data/objects/BANK3/object7.PNG", EncodePng(test::RgbPng(2, 1, {Magenta, {1, 2, 3, 255}})));
    WriteFileAt(game.Path(), "data/objects/BANK3/Object9.png", "not a picture");
    TPWObjectCollection objects;
    TPWObject& present = objects.Get(3, 7);
    present.LoadImage(game.Path());
    ASSERT_TRUE(present.Image);
    EXPECT_EQ(present.Image->Pixel(0, 0).A, 0);
    EXPECT_EQ(present.Image->Pixel(1, 0), (TRgba{1, 2, 3, 255}));

    TPWObject& broken = objects.Get(3, 9);
    // An unreadable file leaves no image and does not throw.
    broken.LoadImage(game.Path());
    EXPECT_FALSE(broken.Image);
}

// The room view asks for every object on each rebuild, so a picture the game folder lacks must
// not be looked for again until the folder changes. A picture written after the first miss
// shows whether the disk was read again.
TEST(ObjectCollection, APictureNotFoundIsLookedForAgainOnlyInAnotherGameFolder)
{
    // Runs once with no file and once with an unreadable one.
    for (const char* before : {"", "not a picture"}) {
        SCOPED_TRACE(*before ? "unreadable" : "missing");
        test::TTempFolder game;
        test::TTempFolder otherGame;
        const std::string relative = "Data/Objects/Bank0/Object8.png";
        if (*before)
            WriteFileAt(game.Path(), relative, before);
        TPWObjectCollection objects;
        TPWObject& object = objects.Get(0, 8);
        object.LoadImage(game.Path());
        EXPECT_FALSE(object.Image);

        // The picture written now is not read from the same folder, because the miss was
        // remembered.
        WriteFileAt(game.Path(), relative, EncodePng(test::RgbPng(1, 1, {{4, 4, 4, 255}})));
        object.LoadImage(game.Path());
        EXPECT_FALSE(object.Image);
        // Another folder clears the remembered miss, so going back to the first folder reads the
        // new picture.
        object.LoadImage(otherGame.Path());
        EXPECT_FALSE(object.Image);
        object.LoadImage(game.Path());
        ASSERT_TRUE(object.Image);
        EXPECT_EQ(object.Image->Pixel(0, 0), (TRgba{4, 4, 4, 255}));
    }
}

}  // namespace
}  // namespace rw
