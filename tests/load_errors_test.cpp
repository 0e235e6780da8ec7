/*
 * Builds a level folder that loads, breaks one part of it per case, and checks the message of the
 * TError that loading throws. Each case names the file whose full path must appear in quotes and a
 * piece of the expected cause, and every message must fit on one line. A load that throws nothing
 * leaves the text "no error", which fails the checks and shows in the report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/error.h"
#include "app/files.h"
#include "level/level.h"
#include "tests/support/fixtures.h"
#include "tests/support/png_fixtures.h"

namespace rw {
namespace {

using test::Gzip;
using test::MapRecord;
using test::TTempFolder;
using test::WriteFile;

// Every way a level folder from elsewhere can fail to load, as the editor meets it: the
// message names the file at fault and the cause, on one line.
TEST(LoadErrorsTest, EveryLoadErrorNamesTheFileAndTheCauseInOneLine)
{
    // A map of one blank room at x1 y1, the starting point that every spoiled folder shares.
    const std::string room = MapRecord("x1y1", TRoomData{});
    const std::string goodMap = Gzip(room);
    const struct {
        const char* name;
        const char* faultyFile;  // relative to the level folder
        const char* cause;
        // Gets the prepared folder and breaks one file or folder in it before the load.
        std::function<void(const TTempFolder&)> spoil;
    } cases[] = {
        {"no map", "Map.bin", "No such file or directory", [](const TTempFolder& f) { std::filesystem::remove(f / "Map.bin"); }},
        {"map is a folder", "Map.bin", "Is a directory",
         [](const TTempFolder& f) { std::filesystem::remove(f / "Map.bin"); std::filesystem::create_directory(f / "Map.bin"); }},
        {"cut-off gzip", "Map.bin", "unexpected end of file",
         [&](const TTempFolder& f) { WriteFile(f / "Map.bin", goodMap.substr(0, goodMap.size() / 2)); }},
        {"gzip then garbage", "Map.bin", "header flags",
         [&](const TTempFolder& f) { WriteFile(f / "Map.bin", goodMap + "\x1f\x8b\x08garbage"); }},
        {"stray x", "Map.bin", "Invalid header", [](const TTempFolder& f) { WriteFile(f / "Map.bin", Gzip("x1x")); }},
        {"no World.ini", "World.ini", "No such file or directory", [](const TTempFolder& f) { std::filesystem::remove(f / "World.ini"); }},
        {"World.ini is a folder", "World.ini", "Is a directory",
         [](const TTempFolder& f) { std::filesystem::remove(f / "World.ini"); std::filesystem::create_directory(f / "World.ini"); }},
        {"DefaultSavegame.ini of too many lines", "DefaultSavegame.ini", "more than",
         [](const TTempFolder& f) { WriteFile(f / "DefaultSavegame.ini", std::string(MaxTextLines + 1, '\n')); }},
        {"tileset not a PNG", "Tilesets/Tileset0.png", "PNG",
         [](const TTempFolder& f) { WriteFile(f / "Tilesets/Tileset0.png", "not a picture"); }},
        {"tileset of a huge size", "Tilesets/Tileset0.png", "pixels",
         [](const TTempFolder& f) { WriteFile(f / "Tilesets/Tileset0.png", test::PngWithDeclaredSize(100000, 100000, 6)); }},
        {"gradient cut off", "Gradients/Gradient0.png", "",
         [](const TTempFolder& f) {
             // A valid 2 by 2 gradient with its last 20 bytes cut off. Its cause is empty, which
             // any message contains, so only the file name and the single line are checked.
             const std::string png = test::EncodePng(test::RgbPng(2, 2, std::vector<TRgba>(4, {1, 2, 3, 255})));
             WriteFile(f / "Gradients/Gradient0.png", png.substr(0, png.size() - 20));
         }},
        {"journal of someone else's making", ".roomwright-save", "journal",
         [](const TTempFolder& f) { WriteFile(f / ".roomwright-save", std::string("old\0../x\0.x\0.x.old\0", 20)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so a spoiled file never carries into the next case.
        TTempFolder folder;
        WriteFile(folder / "Map.bin", goodMap);
        WriteFile(folder / "World.ini", "[World]\r\nName=n\r\n");
        WriteFile(folder / "DefaultSavegame.ini", "[Positions]\r\n");
        std::filesystem::create_directories(folder / "Tilesets");
        std::filesystem::create_directories(folder / "Gradients");
        // Spoiling runs after the good files are written, so it can remove or replace them.
        c.spoil(folder);
        std::string message = "no error";
        try {
            // A null log is passed; the message reaches the test only through the thrown error.
            TPWLevel level(nullptr, test::TestGameFolder());
            level.LoadFromFile(folder / "Map.bin");
        } catch (const TError& error) {
            message = error.what();
        }
        // The quotes around the full path make the check match the file named as a whole, not a
        // folder prefix of it.
        EXPECT_NE(message.find("\"" + folder / c.faultyFile + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        // Neither a carriage return nor a line feed may appear anywhere in the message.
        EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace rw
