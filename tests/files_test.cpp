/*
 * Tests the file helpers. They resolve paths without regard to letter case and split off folders.
 * A pending file writes to a temporary and replaces its target only on Commit. Read and write
 * failures throw TError with a message naming the file and the cause.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/error.h"
#include "app/files.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

TEST(FilesTest, ResolveInFolderFindsNamesWithoutRegardToCase)
{
    TTempFolder folder;
    std::filesystem::create_directories(folder / "data/TileSets");
    WriteFile(folder / "data/TileSets/tileset5.PNG", "");
    WriteFile(folder / "WORLD.INI", "");
    WriteFile(folder / "Map.bin", "");
    WriteFile(folder / "map.bin", "");

    const std::string base = folder.Path();
    EXPECT_EQ(ResolveInFolder(base, "Data/Tilesets/Tileset5.png"), base + "data/TileSets/tileset5.PNG");
    EXPECT_EQ(ResolveInFolder(base, "World.ini"), base + "WORLD.INI");
    EXPECT_EQ(ResolveInFolder(base, "Map.bin"), base + "Map.bin");  // the exact name wins
    EXPECT_EQ(ResolveInFolder(base, "MAP.BIN"), base + "Map.bin");  // then the first spelling in order
    // The existing part of the path takes its stored spelling, and the missing rest is kept as
    // given.
    EXPECT_EQ(ResolveInFolder(base, "DATA/Missing/x.png"), base + "data/Missing/x.png");
    // The folder keeps its trailing slash, and a bare name has an empty folder.
    EXPECT_EQ(FolderOf("/a/b/Map.bin"), "/a/b/");
    EXPECT_EQ(FolderOf("Map.bin"), "");
}

TEST(FilesTest, PendingFileReplacesTheTargetOnlyOnCommit)
{
    TTempFolder folder;
    const std::string target = folder / "World.ini";
    WriteFile(target, "old");
    {
        // Closed without Commit: the target stays, and the temporary is gone, leaving only
        // World.ini in the folder.
        TPendingFile abandoned(target);
        abandoned.Write("new");
        abandoned.Close();
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "temporary file left behind";

    TPendingFile file(target);
    file.Write("new");
    file.Commit();
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(FilesTest, WriteFailureOnAFullDiskIsAnErrorAndLeavesTheTarget)
{
    TTempFolder folder;
    const std::string target = folder / "World.ini";
    WriteFile(target, "old");
    // Caps file size at 100 while it lives, so 100 lines cannot be written.
    test::TFileSizeLimit full(100);
    try {
        WriteTextLines(target, TStringList(100, "a line that does not fit")).Commit();
        FAIL() << "no error";
    } catch (const TError& error) {
        // rfind from position 0 checks only that the message starts with this text.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot write file \"" + target + "\". File too large", 0), 0u)
            << error.what();
    }
    EXPECT_EQ(ReadFile(target), "old");
}

TEST(FilesTest, ReadingNamesTheFileAndTheCause)
{
    TTempFolder folder;
    try {
        ReadTextLines(folder / "none.ini");
        FAIL() << "no error";
    } catch (const TError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + folder / "none.ini" + "\". No such file or directory");
    }
    WriteFile(folder / "big.ini", std::string(2000, 'x'));
    // The limit is a maximum size: 1000 below the file's 2000 bytes throws, and equal passes.
    EXPECT_THROW(ReadFileBytes(folder / "big.ini", 1000), TError);
    EXPECT_EQ(ReadFileBytes(folder / "big.ini", 2000).size(), 2000u);
    // CR LF, a lone CR and a lone LF each end a line, and the unterminated last one counts too,
    // giving 4 lines.
    WriteFile(folder / "lines.ini", "1\r\n2\r3\n4");
    EXPECT_EQ(ReadTextLines(folder / "lines.ini", 4).size(), 4u);
    try {
        ReadTextLines(folder / "lines.ini", 3);
        FAIL() << "no error";
    } catch (const TError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read file \"" + folder / "lines.ini" + "\". The file has more than 3 lines");
    }
}

}  // namespace
}  // namespace rw
