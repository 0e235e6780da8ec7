/*
 * Table tests for the helpers behind update checks. They cover URL encoding of text and reading
 * integers with blanks, signs and both hex prefixes, with the index where reading stopped. They
 * also cover parsing up to four version numbers and judging whether an answer is newer than the
 * program's own version. A last test ties the program's version text and name to the project
 * version.
 */
#include <gtest/gtest.h>

#include "app/integer_text.h"
#include "app/version.h"

namespace rw {
namespace {

// A space becomes '+'. Only letters, digits and "-._" stay as they are, so '~' is encoded too.
TEST(UrlEncodeTest, KeepsOnlyUnreservedBytesAndWritesUpperCaseHex)
{
    const struct {
        std::string_view Text;
        std::string_view Encoded;
    } cases[] = {
        {"Cave & Sky", "Cave+%26+Sky"},
        {"Level Maker 7", "Level+Maker+7"},
        {"AZaz09-._", "AZaz09-._"},
        {"~!*'()/?=+%", "%7E%21%2A%27%28%29%2F%3F%3D%2B%25"},
        {"\xE9t\xE9\xFF", "%E9t%E9%FF"},
        {std::string_view("a\0b\r\n", 5), "a%00b%0D%0A"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(c.Text), c.Encoded) << c.Text;
}

// End is where reading stopped. For "12 " it is 2, and the trailing space makes the parse fail. A
// tab is no blank, so "\t3" stops at 0. Hex wraps to 32 bits, so "$FFFFFFFF" is -1, while nine hex
// digits overflow.
TEST(IntegerTextTest, ReadsBlanksSignsAndBothHexadecimalPrefixes)
{
    const struct {
        std::string_view Text;
        std::optional<std::int32_t> Value;
        std::size_t End;
    } cases[] = {
        {"12", 12, 2},
        {"  -7", -7, 4},
        {"+5", 5, 2},
        {"$1f", 31, 3},
        {"0x1F", 31, 4},
        {"-$10", -16, 4},
        {"$FFFFFFFF", -1, 9},
        {"2147483647", 2147483647, 10},
        {"-2147483648", -2147483647 - 1, 11},
        {"2147483648", std::nullopt, 10},
        {"$100000000", std::nullopt, 10},
        {"", std::nullopt, 0},
        {"  ", std::nullopt, 2},
        {"-", std::nullopt, 1},
        {"$", std::nullopt, 1},
        {"12 ", std::nullopt, 2},
        {"1.2", std::nullopt, 1},
        {"beta1", std::nullopt, 0},
        {"\t3", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIntegerText(c.Text), c.Value) << c.Text;
        EXPECT_EQ(IntegerTextEnd(c.Text), c.End) << c.Text;
    }
}

TEST(ParseVersionTest, ReadsUpToFourNumbersEachEndedByOneCharacter)
{
    const struct {
        std::string_view Text;
        std::optional<TVersion> Version;
    } cases[] = {
        {"1.2.3.4", TVersion{1, 2, 3, 4}},
        {"1.2.4", TVersion{1, 2, 4, 0}},
        {"1.3.0.0\r\n", TVersion{1, 3, 0, 0}},
        {"1.2.4\r\n", std::nullopt},
        {"1.2.3.4.5", TVersion{1, 2, 3, 4}},
        {"1.2.3.4 and more", TVersion{1, 2, 3, 4}},
        {"7", TVersion{7, 0, 0, 0}},
        {" 2, 5", TVersion{2, 5, 0, 0}},
        {"$10.0x20.-1.65537", TVersion{16, 32, 65535, 1}},
        {"1-2", TVersion{1, 2, 0, 0}},
        {"beta1", std::nullopt},
        {"<html>", std::nullopt},
        {"", std::nullopt},
        {"1.", std::nullopt},
        {"1..2", std::nullopt},
        {"1.x", std::nullopt},
        {"99999999999.1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseVersion(c.Text), c.Version) << c.Text;
}

TEST(IsNewerVersionTest, ComparesAgainstTheOwnVersionNumberByNumber)
{
    const TVersion own{1, 2, 3, 4};
    const struct {
        std::string_view Answer;
        bool Newer;
    } cases[] = {
        {"1.2.3.4", false}, {"1.2.4", true},     {"1.3.0.0\r\n", true}, {"1.2.3.4.5", false}, {"1.2.3.5", true},
        {"1.2.3", false},   {"0.9.9.9", false},  {"2", true},           {"beta1", false},     {"", false},
        {"1.2.3.-1", true}, {"1.2.65539", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion(c.Answer, own), c.Newer) << c.Answer;
}

TEST(OwnVersionTest, IsTheProjectVersionWithFourNumbers)
{
    const std::string text = OwnVersionText();
    // Three dots means the text always names four numbers.
    EXPECT_EQ(std::count(text.begin(), text.end(), '.'), 3) << text;
    EXPECT_EQ(ParseVersion(text), OwnVersion());
    // The version as shown names the same numbers, missing ones being 0.
    EXPECT_EQ(ParseVersion(OwnVersionName()), OwnVersion()) << OwnVersionName();
    EXPECT_EQ(OwnVersionName(), ROOMWRIGHT_PROJECT_VERSION);
}

}  // namespace
}  // namespace rw
