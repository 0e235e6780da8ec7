/*
 * Tests three things: how a room reads its shift keys from script lines, how a set of keys turns
 * into a target room, and how the map keys are rewritten in place. Each suite builds a level in
 * memory, places shift objects with RoomWith, sets the room's script lines and checks
 * ReadShiftKeys, TargetRoom or RewriteShiftMap. TargetRoom is tested on the keys alone, given a
 * room position and no level. The cases mark where a value stops being read: blanks, signs, letter
 * case, the 32-bit range and overflow.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {

// Lives in namespace rw so that gtest finds it by argument lookup and prints every field of a
// failing key set, with an absent value shown as "-".
void PrintTo(const TShiftKeys& keys, std::ostream* out)
{
    const auto value = [](const std::optional<std::int32_t>& v) { return v ? std::to_string(*v) : std::string("-"); };
    *out << "{defined " << keys.Defined << ", xmap " << value(keys.ShiftXMap) << ", ymap " << value(keys.ShiftYMap)
         << ", xpos " << value(keys.ShiftXPos) << ", ypos " << value(keys.ShiftYPos) << ", absolute " << keys.Absolute
         << "}";
}

}  // namespace rw

namespace rw::test {
namespace {

// The 32-bit limits mark the edges where reading a value or adding an offset must still succeed or
// must fail.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// One script line and the ShiftXMap value it should give, or nullopt when the line must be
// rejected.
struct TValueCase {
    const char* Line;
    std::optional<std::int32_t> Expected;
};

// The room holds a shift C object, so the shift is defined exactly when the value is valid.
// Quotes keep blanks at the end visible in the test's name.
void PrintTo(const TValueCase& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.Line)); }

class ShiftValueTest : public testing::TestWithParam<TValueCase> {};

// Only ShiftXMap is checked, so each case varies just the value text and the spelling of the key
// in front of it.
TEST_P(ShiftValueTest, ReadsOnlyAWholeIntegerRightAfterTheKey)
{
    TPWLevel level;
    TPWRoom& room = level.AddRoom(1000, 1000, RoomWith({{4, 3, 2, ShiftObjectC}}));
    room.ScriptLines = {GetParam().Line};
    const TShiftKeys keys = room.ReadShiftKeys('C');
    EXPECT_EQ(keys.ShiftXMap, GetParam().Expected);
    // Because the room has a C object, one valid line is enough to make the shift defined, and one
    // rejected line leaves it undefined.
    EXPECT_EQ(keys.Defined, GetParam().Expected.has_value());
}

// Blanks between '=' and the number, a plus sign and any letter case in the key are accepted. A
// trailing blank, a tab, a blank after the minus, hex, 2147483648 (one past the maximum) and any
// blank before the key or its parenthesis are all rejected.
INSTANTIATE_TEST_SUITE_P(Lines, ShiftValueTest,
                         testing::Values(TValueCase{"ShiftXMap(C)=4", 4},
                                         TValueCase{"ShiftXMap(C)= 4", 4},
                                         TValueCase{"ShiftXMap(C)=   -4", -4},
                                         TValueCase{"ShiftXMap(C)=+4", 4},
                                         TValueCase{"shiftxmap(c)=7", 7},
                                         TValueCase{"SHIFTXMAP(C)=7", 7},
                                         TValueCase{"ShiftXMap(C)=2147483647", Max32},
                                         TValueCase{"ShiftXMap(C)=-2147483648", Min32},
                                         TValueCase{"ShiftXMap(C)=4 ", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=x", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=4x", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=  ", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=- 4", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=\t4", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=2147483648", std::nullopt},
                                         TValueCase{"ShiftXMap(C)=0x10", std::nullopt},
                                         TValueCase{" ShiftXMap(C)=4", std::nullopt},
                                         TValueCase{"ShiftXMap (C)=4", std::nullopt},
                                         TValueCase{"ShiftXMap(C)4", std::nullopt}));

// The first character of Name picks the shift letter to read. Expected lists Defined, ShiftXMap,
// ShiftYMap, ShiftXPos, ShiftYPos and Absolute in that order.
struct TKeysCase {
    const char* Name;
    TStringList Lines;
    TShiftKeys Expected;
};

void PrintTo(const TKeysCase& c, std::ostream* out) { *out << c.Name; }

class ShiftKeysTest : public testing::TestWithParam<TKeysCase> {};

// The room holds shift objects A and B but not C.
TEST_P(ShiftKeysTest, LastLineDecidesEachKey)
{
    TPWLevel level;
    TPWRoom& room = level.AddRoom(1000, 1000, RoomWith({{5, 0, 0, ShiftObjectA}, {7, 24, 9, ShiftObjectA + 1}}));
    room.ScriptLines = GetParam().Lines;
    // Case names therefore start with the letter under test, e.g. "BIgnoresOtherLetters" reads
    // 'B'.
    const char letter = GetParam().Name[0];
    EXPECT_EQ(room.ReadShiftKeys(letter), GetParam().Expected);
}

// Any ShiftAbsoluteTarget line sets Absolute, whatever its value ("False", empty or "1"), but
// Absolute alone does not make the shift defined. Keys are still read for C without an object, yet
// Defined stays false. A later invalid line clears an earlier value, as in XMap 2 followed by z.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ShiftKeysTest,
    testing::Values(
        TKeysCase{"AllFour", {"ShiftXMap(A)=1", "ShiftYMap(A)=-2", "ShiftXPos(A)=3", "ShiftYPos(A)=4"}, {true, 1, -2, 3, 4, false}},
        TKeysCase{"AInvalidLaterLineSpoilsEarlierValue", {"ShiftXMap(A)=2", "ShiftXMap(A)=z", "ShiftYPos(A)=1"}, {true, {}, {}, {}, 1, false}},
        TKeysCase{"ALaterValidLineWins", {"ShiftYMap(A)=z", "ShiftYMap(A)=8"}, {true, {}, 8, {}, {}, false}},
        TKeysCase{"AAbsoluteTrue", {"ShiftXMap(A)=1", "ShiftAbsoluteTarget(A)=True"}, {true, 1, {}, {}, {}, true}},
        TKeysCase{"AAbsoluteFalse", {"ShiftAbsoluteTarget(A)=False", "ShiftXMap(A)=1"}, {true, 1, {}, {}, {}, true}},
        TKeysCase{"AAbsoluteEmpty", {"shiftabsolutetarget(a)=", "ShiftXMap(A)=1"}, {true, 1, {}, {}, {}, true}},
        TKeysCase{"AOnlyInvalidValues", {"ShiftXMap(A)=", "ShiftYPos(A)=q", "ShiftAbsoluteTarget(A)=1"}, {false, {}, {}, {}, {}, true}},
        TKeysCase{"BIgnoresOtherLetters", {"ShiftXMap(A)=1", "ShiftXMap(C)=2", "ShiftXPos(b)=5"}, {true, {}, {}, 5, {}, false}},
        TKeysCase{"CHasNoObject", {"ShiftXMap(C)=1", "ShiftYMap(C)=2"}, {false, 1, 2, {}, {}, false}},
        TKeysCase{"DIsNoShiftLetter", {"ShiftXMap(D)=1"}, {false, {}, {}, {}, {}, false}}),
    [](const testing::TestParamInfo<TKeysCase>& caseInfo) { return std::string(caseInfo.param.Name); });

// X and Y are the room's map position; Expected is the room the keys lead to, or nullopt when
// there is none.
struct TTargetCase {
    std::int32_t X;
    std::int32_t Y;
    TShiftKeys Keys;
    std::optional<TMapPosition> Expected;
};

void PrintTo(const TTargetCase& c, std::ostream* out)
{
    *out << "(" << c.X << ", " << c.Y << ") ";
    rw::PrintTo(c.Keys, out);
}

class ShiftTargetTest : public testing::TestWithParam<TTargetCase> {};

TEST_P(ShiftTargetTest, RelativeValuesAreOffsetsAndAbsentKeysKeepTheRoom)
{
    const TTargetCase& c = GetParam();
    const auto target = c.Keys.TargetRoom(c.X, c.Y);
    ASSERT_EQ(target.has_value(), c.Expected.has_value());
    if (target) {
        EXPECT_EQ(target->X, c.Expected->X);
        EXPECT_EQ(target->Y, c.Expected->Y);
    }
}

// A relative key adds an offset (1000 + 1 = 1001), while an absolute one replaces the coordinate
// (1). Position keys never move the room. Sums past the 32-bit range, such as Max32 + 1, Min32 - 1
// and -5 + Min32, give no target. Max32 + Min32 = -1 stays in range and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShiftTargetTest,
    testing::Values(TTargetCase{1000, 1000, {true, 1, {}, {}, {}, false}, TMapPosition{1001, 1000}},
                    TTargetCase{1000, 1000, {true, 1, {}, {}, {}, true}, TMapPosition{1, 1000}},
                    TTargetCase{1000, 1000, {true, {}, -1, {}, {}, false}, TMapPosition{1000, 999}},
                    TTargetCase{1000, 1000, {true, {}, {}, 3, 4, true}, TMapPosition{1000, 1000}},
                    TTargetCase{Max32, 0, {true, -1, {}, {}, {}, false}, TMapPosition{Max32 - 1, 0}},
                    TTargetCase{Max32, 0, {true, 1, {}, {}, {}, false}, std::nullopt},
                    TTargetCase{0, Min32, {true, {}, -1, {}, {}, false}, std::nullopt},
                    TTargetCase{-5, 0, {true, Min32, {}, {}, {}, false}, std::nullopt},
                    TTargetCase{Max32, Max32, {true, Min32, Min32, {}, {}, false}, TMapPosition{-1, -1}},
                    TTargetCase{Max32, 0, {true, 1, {}, {}, {}, true}, TMapPosition{1, 0}}));

// The rewriter matches the key regardless of letter case and of text before it, including blanks,
// "Say=" and "//". It replaces the whole matching line with the canonical key and new value, and
// it also replaces lines whose old value was invalid. Lines for another letter, and position keys,
// stay as they were.
TEST(RewriteShiftMap, RewritesEveryLineThatCarriesTheLetterMapKeys)
{
    TPWLevel level;
    TPWRoom& room = level.AddRoom(1000, 1000, RoomWith({{4, 0, 0, ShiftObjectA}}));
    room.ScriptLines = {"  shiftxmap(a)=5", "ShiftYMap(A)=x", "ShiftXMap(B)=7", "ShiftXPos(A)=2",
                        "Say=ShiftYMap(A)=1", "//ShiftXMap(A)=1"};
    // This check proves that the reader and the rewriter disagree on leading blanks before the
    // rewrite runs.
    ASSERT_FALSE(room.ReadShiftKeys('A').ShiftXMap) << "blanks before the key hide the line from the reader";

    room.RewriteShiftMap('a', -2, 9);

    const TStringList expected = {"ShiftXMap(A)=-2", "ShiftYMap(A)=9", "ShiftXMap(B)=7",
                                  "ShiftXPos(A)=2",  "ShiftYMap(A)=9", "ShiftXMap(A)=-2"};
    EXPECT_EQ(room.ScriptLines, expected);
    // The last XMap line now reads -2, so the reader picks it up.
    EXPECT_EQ(room.ReadShiftKeys('A').ShiftXMap, -2);
}

// With only a YMap line present, the XMap value 3 is dropped rather than appended.
TEST(RewriteShiftMap, AddsNoLineForAnAbsentKey)
{
    TPWLevel level;
    // The room has no shift objects, which shows that rewriting does not depend on them.
    TPWRoom& room = level.AddRoom(0, 0, TRoomData{});
    room.ScriptLines = {"ShiftYMap(C)=1", "Other=2"};
    room.RewriteShiftMap('C', 3, -4);
    EXPECT_EQ(room.ScriptLines, (TStringList{"ShiftYMap(C)=-4", "Other=2"}));
}

}  // namespace
}  // namespace rw::test
