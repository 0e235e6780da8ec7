/*
 * Tests how a level reads the start position and powers from DefaultSavegame.ini and how it writes
 * them back. Load writes an empty gzipped map and an empty World.ini beside an optional savegame,
 * then loads the level, so only the savegame changes from case to case. The tests cover key
 * matching, trimming, sections, malformed values, a missing file that logs a warning, and a
 * byte-exact round trip of the saved file.
 */
#include <gtest/gtest.h>

#include "app/log.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::Gzip;
using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

// A level's start room, start position and power flags gathered into one value.
struct TStart {
    std::int32_t xMap, yMap, xPos, yPos;
    std::array<bool, PowerCount> powers;
};

class DefaultSavegameTest : public ::testing::Test {
protected:
    // Passing a null savegame leaves the file out, which is how the missing-file case is tested.
    std::unique_ptr<TPWLevel> Load(const std::string* savegame)
    {
        WriteFile(folder / "Map.bin", Gzip(""));
        WriteFile(folder / "World.ini", "");
        if (savegame)
            WriteFile(folder / "DefaultSavegame.ini", *savegame);
        auto level = std::make_unique<TPWLevel>(&log, test::TestGameFolder());
        level->LoadFromFile(folder / "Map.bin");
        return level;
    }

    static TStart StartOf(const TPWLevel& level)
    {
        return {level.StartXMap, level.StartYMap, level.StartXPos, level.StartYPos, level.Powers};
    }

    TTempFolder folder;
    TPWLog log{1000};
};

constexpr std::array<bool, PowerCount> NoPowers{};

TEST_F(DefaultSavegameTest, KeysAreReadAsTheGameReadsThem)
{
    // Powers 1 and 11 switched on, everything else off.
    std::array<bool, PowerCount> powers01011{};
    powers01011[1] = powers01011[11] = true;
    // Keys match regardless of case and values are trimmed, with CRLF line ends accepted. Keys
    // before any section are ignored, and a header with a leading blank is not recognised. An
    // unknown header leaves the previous section in force. A malformed or empty value leaves the
    // earlier value in place. Only Power0 to Power11 spelled exactly count, and a power key with
    // no '=' is ignored.
    const struct {
        const char* what;
        std::string file;
        std::int32_t xMap, yMap, xPos, yPos;
        std::array<bool, PowerCount> powers;
    } cases[] = {
        {"keys without regard to case", "[POSITIONS]\nX MAP=12\ny map=-3\nX Pos=4\nY POS=5\n", 12, -3, 4, 5, NoPowers},
        {"value trimmed", "[Positions]\r\nX Map= 1000 \r\n", 1000, 0, 0, 0, NoPowers},
        {"key outside a section", "X Map=5\n[Positions]\n", 0, 0, 0, 0, NoPowers},
        {"blank before the header", "[Powers]\n [positions]\nX Map=5\n", 0, 0, 0, 0, NoPowers},
        {"other headers keep the section", "[Positions]\n[Other]\nX Map=5\n", 5, 0, 0, 0, NoPowers},
        {"malformed numbers keep the value", "[Positions]\nX Map=5\nX Map=5x\nY Map=\n", 5, 0, 0, 0, NoPowers},
        {"powers", "[Powers]\nPower1=1\nPower11=1\nPower0=0\nPower12=1\nPower1x=1\nPower=1\n", 0, 0, 0, 0, powers01011},
        {"two-digit power keys without a value", "[Powers]\nPower1=1\nPower11=1\nPower10\nPower11\n", 0, 0, 0, 0, powers01011},
    };
    for (const auto& c : cases) {
        const auto level = Load(&c.file);
        EXPECT_EQ(level->StartXMap, c.xMap) << c.what;
        EXPECT_EQ(level->StartYMap, c.yMap) << c.what;
        EXPECT_EQ(level->StartXPos, c.xPos) << c.what;
        EXPECT_EQ(level->StartYPos, c.yPos) << c.what;
        EXPECT_EQ(level->Powers, c.powers) << c.what;
    }
}

TEST_F(DefaultSavegameTest, PowerValuesCountWhenNotZero)
{
    // " 7 " is trimmed and counts, -1 counts, and 0 does not. "yes" is not a number and leaves
    // power 5 off.
    const std::string file = "[Powers]\nPower2= 7 \nPower3=0\nPower4=-1\nPower5=yes\nPower10=1\n";
    const auto level = Load(&file);
    std::array<bool, PowerCount> expected{};
    expected[2] = expected[4] = expected[10] = true;
    EXPECT_EQ(level->Powers, expected);
}

TEST_F(DefaultSavegameTest, MissingFileWarnsAndKeepsAFreshStart)
{
    const auto level = Load(nullptr);
    EXPECT_EQ(level->StartXMap, 0);
    EXPECT_EQ(level->Powers, NoPowers);
    // The warning must appear among the log's pending lines with exactly this prefix and the
    // quoted path.
    const std::string warning =
        "500\t\t\tWarning: DefaultSavegame.ini not found at expected path \"" + folder / "DefaultSavegame.ini" + "\"";
    EXPECT_NE(std::find(log.Pending().begin(), log.Pending().end(), warning), log.Pending().end());
}

TEST_F(DefaultSavegameTest, SavedFileIsExactlyTheEighteenLinesAndReadsBackTheSame)
{
    // Keys in lower case, an extra key and powers given only in part. The saved file spells out
    // every key in its own case with CRLF line ends and lists all twelve powers.
    const std::string file = "[positions]\nx map=-7\ny map=1000\nx pos=24\ny pos=9\nextra=1\n[powers]\npower3=1\npower11=1\n";
    const auto level = Load(&file);
    TTempFolder out;
    level->SaveToFile(out / "Map.bin");
    const std::string saved = ReadFile(out / "DefaultSavegame.ini");
    EXPECT_EQ(saved,
              "[Positions]\r\nX Map=-7\r\nY Map=1000\r\nX Pos=24\r\nY Pos=9\r\n[Powers]\r\n"
              "Power0=0\r\nPower1=0\r\nPower2=0\r\nPower3=1\r\nPower4=0\r\nPower5=0\r\n"
              "Power6=0\r\nPower7=0\r\nPower8=0\r\nPower9=0\r\nPower10=0\r\nPower11=1\r\n");
    const auto reread = Load(&saved);
    EXPECT_EQ(reread->StartXMap, -7);
    EXPECT_EQ(reread->Powers, level->Powers);
    reread->SaveToFile(out / "Map.bin");
    // Saving a file that was itself read from a saved file gives exactly the same bytes.
    EXPECT_EQ(ReadFile(out / "DefaultSavegame.ini"), saved);
}

}  // namespace
}  // namespace rw
