/*
 * Checks how IniValue picks one value out of INI lines. Section and key names match in any case,
 * and one matching pair of quotes is stripped. The first key in the first section of that name
 * wins. Values are cut to 1023 characters, and a missing section, key or value gives empty text.
 * ReadIniValue gives empty text for a file it cannot read.
 */
#include <gtest/gtest.h>

#include "app/ini_value.h"
#include "support/fixtures.h"

namespace rw {
namespace {

// One table row: Lines is the file's content, Section and Key are what is looked up, and Expected
// is the text IniValue must give.
struct TIniCase {
    const char* Name;
    TStringList Lines;
    const char* Section;
    const char* Key;
    std::string Expected;
};

TEST(IniValue, ReadsLikeTheGame)
{
    // 1500 characters, well past the 1023 that the cut keeps.
    const std::string longValue(1500, 'v');
    const TIniCase cases[] = {
        {"case of names", {"[world]", "name = Tower Climb"}, "World", "Name", "Tower Climb"},
        {"double quotes", {"[World]", "Name=\"Deep Caves\""}, "World", "Name", "Deep Caves"},
        {"single quotes", {"[World]", "Name='Deep Caves'"}, "World", "Name", "Deep Caves"},
        {"unpaired quote stays", {"[World]", "Name=\"Deep Caves"}, "World", "Name", "\"Deep Caves"},
        {"first key wins", {"[World]", "Name=One", "Name=Two"}, "World", "Name", "One"},
        {"first section wins", {"[World]", "Author=A", "[World]", "Name=Late"}, "World", "Name", ""},
        {"other section", {"[Other]", "Name=No", "[World]", "Author=Me"}, "World", "Name", ""},
        {"key before any section", {"Name=No", "[World]"}, "World", "Name", ""},
        {"first equals splits", {"[World]", "Name=a=b"}, "World", "Name", "a=b"},
        {"prefix is not the key", {"[World]", "Names=x"}, "World", "Name", ""},
        {"empty value", {"[World]", "Name=  "}, "World", "Name", ""},
        {"long value cut", {"[World]", "Name=" + longValue}, "World", "Name", std::string(1023, 'v')},
        {"no section", {}, "World", "Name", ""},
    };
    // Each row's Name goes into the failure message, so a failing row can be told apart from the
    // others.
    for (const TIniCase& test : cases)
        EXPECT_EQ(IniValue(test.Lines, test.Section, test.Key), test.Expected) << test.Name;
}

TEST(IniValue, FileThatCannotBeReadGivesEmptyText)
{
    test::TTempFolder folder;
    EXPECT_EQ(ReadIniValue(folder / "missing.ini", "World", "Name"), "");
    // CRLF line ends must not end up in the value read back.
    test::WriteFile(folder / "World.ini", "[World]\r\nName=Meadow\r\n");
    EXPECT_EQ(ReadIniValue(folder / "World.ini", "World", "Name"), "Meadow");
}

}  // namespace
}  // namespace rw
