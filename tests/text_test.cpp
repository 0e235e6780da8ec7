/*
 * Table tests for the text helpers. SplitLines and CountLines must agree on CR, LF and CRLF
 * breaks. A final break adds no empty line, and embedded NUL bytes stay in the text. ParseInt32
 * takes only an optional sign and decimal digits within 32 bits. Trimming and case folding change
 * ASCII bytes only.
 */
#include <gtest/gtest.h>

#include "app/text.h"

namespace rw {
namespace {

TEST(TextTest, SplitLinesAcceptsEveryLineBreak)
{
    const struct {
        std::string text;
        TStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\rb\nc\r\nd\n\ne", {"a", "b", "c", "d", "", "e"}},
        {"\r\r\n\n", {"", "", ""}},
        {std::string("x\0y\nz", 5), {std::string("x\0y", 3), "z"}},
    };
    // CountLines is checked against the same table, so it must count exactly the lines SplitLines
    // returns.
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
        EXPECT_EQ(CountLines(c.text), c.lines.size()) << c.text;
    }
    // Joining ends every line with CRLF, the last one included.
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(TextTest, ParseInt32AcceptsOnlyWholeNumbers)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0}, {"-12", -12}, {"+7", 7}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"+-1", std::nullopt},
        {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1x", std::nullopt}, {"0x10", std::nullopt},
    };
    // Blanks at either end, a second sign, hex prefixes and 2147483648 are all rejected.
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
}

TEST(TextTest, TrimAndCaseTouchAsciiOnly)
{
    EXPECT_EQ(Trim(" \t\x01 a b \r\n"), "a b");
    // Bytes above 127, such as 0xA0, are kept even where a code page would call them blanks.
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(LowerCase("ABC\xC4z"), "abc\xC4z");
    EXPECT_TRUE(SameText("[WORLD]", "[world]"));
    // Letters outside ASCII are not folded, so these two bytes differ.
    EXPECT_FALSE(SameText("\xC4", "\xE4"));
}

}  // namespace
}  // namespace rw
