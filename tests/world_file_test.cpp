/*
 * Tests reading and writing World.ini next to a gzipped Map.bin. Load writes a map with three
 * rooms and a given World.ini into one temporary folder and loads the level from there. Resaved
 * saves the level into a second folder and returns the World.ini written there, so the input file
 * is never overwritten. The tests cover how sections are sorted and written back, how room headers
 * are parsed, coordinate ranges, the Name and Author keys, bytes outside ASCII, and a missing
 * World.ini.
 */
#include <gtest/gtest.h>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::Gzip;
using test::MapRecord;
using test::PatternRoom;
using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

class WorldFileTest : public ::testing::Test {
protected:
    // A level with rooms at (1000, 1000), (-2, 15) and (1, 0), and this World.ini.
    std::unique_ptr<TPWLevel> Load(const std::string& worldIni)
    {
        WriteFile(folder / "Map.bin", Gzip(MapRecord("x1000y1000", PatternRoom(0)) + MapRecord("x-2y15", PatternRoom(1)) +
                                           MapRecord("x1y0", PatternRoom(2))));
        WriteFile(folder / "World.ini", worldIni);
        auto level = std::make_unique<TPWLevel>(nullptr, test::TestGameFolder());
        level->LoadFromFile(folder / "Map.bin");
        return level;
    }

    std::string Resaved(TPWLevel& level)
    {
        // Saving to a separate folder keeps the input and output files apart.
        level.SaveToFile(out / "Map.bin");
        return ReadFile(out / "World.ini");
    }

    TTempFolder folder;
    TTempFolder out;
};

TEST_F(WorldFileTest, SectionsAreSortedIntoTheirPlacesAndWrittenBackInFixedOrder)
{
    // The input mixes case variants, duplicate sections, a lone-LF line and lone-CR lines, a
    // section for a missing room and text before any section.
    const auto level = Load(
        "before any section\r\n"
        "[Other]\r\n"
        "  keep = this  \r\n"
        "[WORLD]\r\n"
        "; a comment\r\n"
        "\r\n"
        "Name = My World\r\n"
        "[x1000y1000]\r\n"
        "Message=hello\r\n"
        "[x-2y15]\n"
        "ShiftXMap(A)=1\n"
        "[X1000Y1000]\r"
        "upper=1\r"
        "[x1000Y1000]\r\n"
        "noLowerY=1\r\n"
        "[ x1000y1000 ]\r\n"
        "blank=1\r\n"
        "[x1000y1000 room]\r\n"
        "longOther=1\r\n"
        "[x5y5]\r\n"
        "noSuchRoom=1\r\n"
        "[cutscene music]\r\n"
        "Intro=3\r\n"
        "[x1000y1000]\r\n"
        "Second=part\r\n");
    EXPECT_EQ(level->Name, "My World");
    EXPECT_EQ(level->RoomAt(1000, 1000)->ScriptLines, (TStringList{"Message=hello", "Second=part"}));
    EXPECT_EQ(level->RoomAt(-2, 15)->ScriptLines, TStringList{"ShiftXMap(A)=1"});
    // The result is written back in this order: World, Cutscene Music, rooms in map order, then
    // other sections. Text before any section, comments, blank lines and the section for missing
    // room x5y5 are dropped. The two x1000y1000 parts merge, and other lines are trimmed.
    EXPECT_EQ(Resaved(*level),
              "[World]\r\nName = My World\r\n\r\n"
              "[Cutscene Music]\r\nIntro=3\r\n\r\n"
              "[x1000y1000]\r\nMessage=hello\r\nSecond=part\r\n\r\n"
              "[x-2y15]\r\nShiftXMap(A)=1\r\n\r\n"
              "[Other]\r\nkeep = this\r\n"
              "[X1000Y1000]\r\nupper=1\r\n"
              "[x1000Y1000]\r\nnoLowerY=1\r\n"
              "[ x1000y1000 ]\r\nblank=1\r\n"
              "[x1000y1000 room]\r\nlongOther=1\r\n");
}

TEST_F(WorldFileTest, RoomSectionNamesReadAsTheGameReadsThem)
{
    const struct {
        const char* header;
        std::int32_t x, y;  // the room whose lines get the key; (7, 7) when none should
    } cases[] = {
        {"[x1y0]", 1, 0},
        {"[x1y0", 1, 0},          // no closing bracket
        {"[x1y0 ] ", 1, 0},       // blanks before the bracket
        {"[x1.y0]", 1, 0},        // other characters are skipped
        {"[x9Y1y0]", 1, 0},       // every y ends a number
        {"[x-2y15]", -2, 15},
        {"[x--2y15]", -2, 15},
        {"[xy]", 7, 7},           // shorter than four characters after the bracket: another section
    };
    // (7, 7) has no room, so it marks the cases where the key must go to the other sections
    // instead.
    for (const auto& c : cases) {
        const auto level = Load(std::string(c.header) + "\r\nKey=1\r\n");
        const TPWRoom* room = level->RoomAt(c.x, c.y);
        const bool expectRoom = !(c.x == 7 && c.y == 7);
        EXPECT_EQ(room ? room->ScriptLines : TStringList{}, expectRoom ? TStringList{"Key=1"} : TStringList{}) << c.header;
        // The other sections hold lines exactly when no room took the key.
        EXPECT_EQ(level->OtherLines.empty(), expectRoom) << c.header;
    }
}

TEST_F(WorldFileTest, RoomsAtAnyCoordinatesKeepTheirLinesThroughASave)
{
    // The extreme int32 values must round-trip through the section names.
    const std::pair<std::int32_t, std::int32_t> positions[] = {
        {-1000, -1000}, {10000, 1000}, {INT32_MIN, INT32_MAX}, {-12345678, 5}, {1, 0}};
    std::string map;
    std::string world;
    for (const auto& [x, y] : positions) {
        const std::string name = "x" + std::to_string(x) + "y" + std::to_string(y);
        map += MapRecord(name, PatternRoom(0));
        world += "[" + name + "]\r\nAt=" + name + "\r\n";
    }
    WriteFile(folder / "Map.bin", Gzip(map));
    // A leading zero, a plus sign or a value too large for int32 is not the writer's spelling.
    WriteFile(folder / "World.ini", world + "[x010000y1000]\r\n[x+10000y1000]\r\n[x99999999999y0]\r\n");
    TPWLevel level(nullptr, test::TestGameFolder());
    level.LoadFromFile(folder / "Map.bin");
    // Both the loaded level and one saved and read back are checked.
    const auto reread = test::SaveAndLoad(level, out.Path());
    for (const TPWLevel* loaded : {&level, reread.get()}) {
        for (const auto& [x, y] : positions)
            EXPECT_EQ(loaded->RoomAt(x, y)->ScriptLines, TStringList{"At=x" + std::to_string(x) + "y" + std::to_string(y)})
                << x << ", " << y;
        // Long names in any other spelling are not the writer's and stay other sections.
        EXPECT_EQ(loaded->OtherLines, (TStringList{"[x010000y1000]", "[x+10000y1000]", "[x99999999999y0]"}));
    }
}

TEST_F(WorldFileTest, NameAndAuthorFollowTheLastKeyOfTheWorldSection)
{
    // Keys match in any case and the last one wins. Values are trimmed, lines without a key are
    // skipped, and "name" in a room section is not the world's.
    const auto level = Load("[world]\nname = First\nAUTHOR=Someone \nNAME=x\nnot a key\n=empty key\n[x1y0]\nname=room\n");
    EXPECT_EQ(level->Name, "x");
    EXPECT_EQ(level->Author, "Someone");
}

TEST_F(WorldFileTest, EightBitTextAndLongLinesSurviveUnchanged)
{
    const std::string latin1 = "Name=Caf\xE9 \xFF\x80";
    const std::string longLine = "Script=" + std::string(1 << 20, 'z');
    // The length is given because the literal holds a NUL byte.
    const std::string binary("Bin=\x01\x02\x00\x7f", 8);
    const auto level = Load("[World]\r\n" + latin1 + "\r\n[x1y0]\r\n" + longLine + "\r\n" + binary + "\r\n");
    EXPECT_EQ(level->Name, "Caf\xE9 \xFF\x80");
    // A resave always writes a Cutscene Music section, even an empty one.
    EXPECT_EQ(Resaved(*level), "[World]\r\n" + latin1 + "\r\n\r\n[Cutscene Music]\r\n\r\n[x1y0]\r\n" + longLine + "\r\n" +
                                   binary + "\r\n\r\n");
}

TEST_F(WorldFileTest, MissingWorldIniFailsTheLoadWithALoggedError)
{
    WriteFile(folder / "Map.bin", Gzip(""));
    TPWLog log(1000);
    TPWLevel level(&log);
    EXPECT_THROW(level.LoadFromFile(folder / "Map.bin"), TError);
    // The logged line names the full path of the missing World.ini.
    const std::string expected =
        "100\t\t!!! Exception received: \"Cannot open file \"" + folder / "World.ini" + "\". No such file or directory\" !!!";
    EXPECT_NE(std::find(log.Pending().begin(), log.Pending().end(), expected), log.Pending().end());
}

}  // namespace
}  // namespace rw
