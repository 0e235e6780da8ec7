/*
 * Tests the command that changes a level's name, author and powers. Make returns no command when
 * nothing would change and throws TError for values with line breaks. Redo rewrites the [World]
 * lines, which are checked by saving and reading the level back. Undo and redo each announce
 * exactly one properties change.
 */
#include <gtest/gtest.h>

#include "app/error.h"
#include "editing/level_properties_edit.h"
#include "tests/editing/document_fixture.h"

namespace rw {
namespace {

// No power set, so only name and author can make a difference.
constexpr std::array<bool, PowerCount> NoPowers{};

// Builds a saved and opened level of one room at (1000, 1000) whose [World] section holds these
// lines.
test::TDocumentFixture LevelWithWorldLines(const TStringList& lines)
{
    return test::TDocumentFixture([&lines](TPWLevel& level) {
        level.AddRoom(1000, 1000, TRoomData{});
        level.WorldLines = lines;
    });
}

// One table row: the [World] lines before, the name and author given to Make, and the lines
// expected after a save and load.
struct TRewriteCase {
    const char* Name;
    TStringList Before;
    std::string NewName;
    std::string NewAuthor;
    TStringList After;
};

class LevelPropertiesRewriteTest : public testing::TestWithParam<TRewriteCase> {};

// What the [World] section holds after the edit, read back from the saved World.ini.
TEST_P(LevelPropertiesRewriteTest, WorldLinesAfterSaveAndLoad)
{
    const TRewriteCase& rewrite = GetParam();
    test::TDocumentFixture fixture = LevelWithWorldLines(rewrite.Before);
    auto command = TLevelPropertiesEdit::Make(*fixture.document, rewrite.NewName, rewrite.NewAuthor, NoPowers);
    ASSERT_NE(command, nullptr);
    command->Redo(*fixture.document);
    // Writes the level out; the map is then read back from saved/Map.bin in the fixture folder.
    fixture.SavedFiles();
    // A level with no log, reading assets from the test game folder.
    TPWLevel saved(nullptr, test::TestGameFolder());
    saved.LoadFromFile(fixture.folder / "saved/Map.bin");
    EXPECT_EQ(saved.WorldLines, rewrite.After);
    EXPECT_EQ(saved.Name, fixture.document->Level().Name);
    EXPECT_EQ(saved.Author, fixture.document->Level().Author);
    // What is stored is the trimmed input, not the input as typed.
    EXPECT_EQ(saved.Name, std::string(Trim(rewrite.NewName)));
    EXPECT_EQ(saved.Author, std::string(Trim(rewrite.NewAuthor)));
}

// Keys match without regard to case or surrounding spaces, and a key must match whole, so Nickname
// and Coauthor stay. An unchanged key keeps its spelling, the first duplicate is rewritten in
// place and later ones go, and missing keys are appended Name first. In duplicatesGo the empty
// author adds no Author line, yet in emptyName an existing Name line is kept with an empty value.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPropertiesRewriteTest,
    testing::Values(
        TRewriteCase{"newNameInPlace", {"Name=Old", "Author=Me", "Ambience=3"}, "New", "Me", {"Name=New", "Author=Me", "Ambience=3"}},
        TRewriteCase{"unchangedKeyKeepsItsSpelling", {"name = Old", "Author=Me"}, "Old", "You", {"name = Old", "Author=You"}},
        TRewriteCase{"duplicatesGo", {"Name=A", "x=1", "NAME = B"}, "C", "", {"Name=C", "x=1"}},
        TRewriteCase{"missingKeysAppended", {"Ambience=1"}, "N", "A", {"Ambience=1", "Name=N", "Author=A"}},
        TRewriteCase{"otherKeysEndingInNameStay", {"Nickname=x", "Name=Old", "Coauthor=y"}, "New", "Z",
                     {"Nickname=x", "Name=New", "Coauthor=y", "Author=Z"}},
        TRewriteCase{"storedTrimmed", {"Name=Old"}, "  Spaced Out ", " Me\t", {"Name=Spaced Out", "Author=Me"}},
        TRewriteCase{"emptyName", {"Name=Old", "Author=Me"}, "", "Me", {"Name=", "Author=Me"}},
        TRewriteCase{"valueWithEquals", {}, "a=b", "Me", {"Name=a=b", "Author=Me"}}),
    [](const testing::TestParamInfo<TRewriteCase>& param) { return std::string(param.param.Name); });

TEST(LevelPropertiesEditTest, NothingToChangeIsNoCommand)
{
    test::TDocumentFixture fixture = LevelWithWorldLines({" Name = Hills ", "Author=Ann"});
    EXPECT_EQ(TLevelPropertiesEdit::Make(*fixture.document, "Hills", "Ann", NoPowers), nullptr);
    // Padding that reading trims away counts as no change.
    EXPECT_EQ(TLevelPropertiesEdit::Make(*fixture.document, " Hills", "Ann ", NoPowers), nullptr)
        << "only spaces that are trimmed on reading";
    std::array<bool, PowerCount> powers{};
    powers[7] = true;
    // A power flag alone is enough to make a command.
    EXPECT_NE(TLevelPropertiesEdit::Make(*fixture.document, "Hills", "Ann", powers), nullptr);
}

TEST(LevelPropertiesEditTest, ALineBreakIsRefusedAndChangesNothing)
{
    test::TDocumentFixture fixture = LevelWithWorldLines({"Name=Hills", "Author=Ann"});
    const std::string before = fixture.SavedFiles();
    // A line feed or carriage return anywhere in either value is refused, even at the start or
    // end.
    for (const auto& [name, author] : {std::pair{"Hills\nLevel=2", "Ann"}, {"Hills", "Ann\r"}, {"\r\nHills", "Ann"}})
        EXPECT_THROW(TLevelPropertiesEdit::Make(*fixture.document, name, author, NoPowers), TError) << name << author;
    // Refused input leaves the saved files byte for byte as before.
    EXPECT_EQ(fixture.SavedFiles(), before);
}

struct TChangeLog {
    std::vector<TLevelChange> changes;
    void Changed(const TLevelChange& change) { changes.push_back(change); }
};

TEST(LevelPropertiesEditTest, UndoAndRedoSetNameAuthorAndPowersAndAnnounceEachOnce)
{
    test::TDocumentFixture fixture = LevelWithWorldLines({"Name=Hills", "Author=Ann"});
    TPWLevel& level = fixture.document->Level();
    // Set directly after loading without an edit; undo later restores this value, so Make records
    // the powers the level holds when it is called.
    level.Powers[2] = true;
    std::array<bool, PowerCount> powers{};
    powers[0] = powers[11] = true;
    auto command = TLevelPropertiesEdit::Make(*fixture.document, "Dales", "Bob", powers);
    ASSERT_NE(command, nullptr);
    TChangeLog log;
    // Subscribed after Make, so only the Redo and Undo below are logged.
    fixture.document->OnChange.Add<&TChangeLog::Changed>(&log);

    command->Redo(*fixture.document);
    EXPECT_EQ(level.Name, "Dales");
    EXPECT_EQ(level.Author, "Bob");
    EXPECT_EQ(level.Powers, powers);
    command->Undo(*fixture.document);
    EXPECT_EQ(level.Name, "Hills");
    EXPECT_EQ(level.Author, "Ann");
    std::array<bool, PowerCount> loaded{};
    loaded[2] = true;
    EXPECT_EQ(level.Powers, loaded);
    ASSERT_EQ(log.changes.size(), 2u);
    // Each announcement is a properties change only: no start move and no room named.
    for (const TLevelChange& change : log.changes) {
        EXPECT_TRUE(change.PropertiesChanged);
        EXPECT_FALSE(change.StartMoved);
        EXPECT_TRUE(change.Changed.empty() && change.Inserted.empty() && change.Removed.empty());
    }
}

}  // namespace
}  // namespace rw
