/*
 * Tests that SaveToFile writes Map.bin, World.ini and DefaultSavegame.ini so that the folder
 * always loads as one whole version: after any single failing call, in a read-only folder, or when
 * the process is killed. The call-fault hook is first armed with index -1 to record every file
 * call of a clean save. It is then re-armed to fail the call at one recorded index with a chosen
 * error number. SetUp saves both versions into temporary folders as the expected file sets.
 * VersionAfterLoad loads the folder as the editor would, then matches its files against those
 * sets.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "app/error.h"
#include "app/files.h"
#include "level/level.h"
#include "tests/support/call_faults.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::ArmCallFaults;
using test::DisarmCallFaults;
using test::ReadFile;
using test::TCallRecord;
using test::TFileCall;
using test::TTempFolder;

// The order here is the order of each TFileSet, so expected[i][0] is always the map.
constexpr std::array<const char*, 3> LevelFiles = {"Map.bin", "World.ini", "DefaultSavegame.ini"};
using TFileSet = std::array<std::string, LevelFiles.size()>;

// Two versions of a level that differ in all three files.
std::unique_ptr<TPWLevel> Version(int number)
{
    // Version 1 has four rooms and version 2 has five, with other patterns, names, start X and
    // powers, so all three files differ.
    auto level = std::make_unique<TPWLevel>(nullptr, test::TestGameFolder());
    for (int room = 0; room < 3 + number; ++room)
        level->AddRoom(1000 + room, 1000, test::PatternRoom(room + 10 * number));
    level->WorldLines = {"[World]", "Name=Version " + std::to_string(number), "Author=Tester"};
    level->StartXMap = 1000 + number;
    level->StartYMap = 1000;
    level->Powers[number] = true;
    return level;
}

// A missing file reads as "(missing)", so it can never equal a saved file's content.
TFileSet FilesIn(const std::string& folder)
{
    TFileSet files;
    for (std::size_t index = 0; index < LevelFiles.size(); ++index)
        files[index] = FileExists(folder + LevelFiles[index]) ? ReadFile(folder + LevelFiles[index]) : "(missing)";
    return files;
}

std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Strips every occurrence of the folder path, leaving traces and printed rows with file names
// only.
std::string Relative(std::string text, const std::string& folder)
{
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
        text.erase(at, folder.size());
    return text;
}

class SaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::TestGameFolder();
        versions = {Version(1), Version(2)};
        for (std::size_t index = 0; index < versions.size(); ++index) {
            TTempFolder reference;
            // Saving through the map's path writes the other two files beside it, and FilesIn
            // reads all three from there.
            versions[index]->SaveToFile(reference / "Map.bin");
            expected[index] = FilesIn(reference.Path());
        }
    }

    // The folder holds version 1, saved by the program itself.
    void ResetToOld()
    {
        // Wiping the folder also clears backups or journals left by the previous case.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        versions[0]->SaveToFile(map);
    }

    // 0 or 1 for a complete version, -1 for anything else; the level is loaded first, as the
    // editor would after the fault.
    int VersionAfterLoad()
    {
        // Loading happens before the files are compared, so a load's recovery of an interrupted
        // save is counted, as the journal test needs.
        TPWLevel loaded(nullptr, test::TestGameFolder());
        loaded.LoadFromFile(map);
        const TFileSet files = FilesIn(folder.Path());
        for (std::size_t index = 0; index < expected.size(); ++index)
            if (files == expected[index])
                return static_cast<int>(index);
        return -1;
    }

    TTempFolder folder;
    std::string map = folder / "Map.bin";
    std::array<std::unique_ptr<TPWLevel>, 2> versions;
    std::array<TFileSet, 2> expected;
};

// Each call of a save made to fail in turn: the folder then holds one whole version, a
// failure of a write, fsync, close or rename is reported, and no temporary file stays.
TEST_F(SaveFaultsTest, EachFailingCallLeavesOneWholeVersionAndIsReported)
{
    ResetToOld();
    // A clean save recorded in full gives the list of calls that the loop below fails one at a
    // time.
    ArmCallFaults(folder.Path(), -1, 0);
    versions[1]->SaveToFile(map);
    const std::vector<TCallRecord> calls = DisarmCallFaults();
    ASSERT_GT(calls.size(), 10u);

    // Two error numbers per call check that a report carries the text of the call's own error.
    for (const int error : {EIO, ENOSPC}) {
        for (std::size_t index = 0; index < calls.size(); ++index) {
            const TCallRecord& call = calls[index];
            SCOPED_TRACE(std::string(test::CallName(call.Call)) + " " + Relative(call.File, folder.Path()) + ": " +
                         std::strerror(error));
            ResetToOld();
            std::string reported;
            ArmCallFaults(folder.Path(), static_cast<int>(index), error);
            try {
                versions[1]->SaveToFile(map);
            } catch (const TError& failure) {
                reported = failure.what();
            }
            DisarmCallFaults();
            const int version = VersionAfterLoad();
            EXPECT_NE(version, -1) << "a mix of versions";
            // A failing Unlink or Open may go unreported; a failure of any other call must be
            // reported.
            const bool mustReport = call.Call != TFileCall::Unlink && call.Call != TFileCall::Open;
            if (mustReport) {
                EXPECT_NE(reported, "") << "the failure was not reported";
            }
            // An unreported failure must still have produced the complete new version, index 1.
            if (reported.empty()) {
                EXPECT_EQ(version, 1) << "no error, yet the old files stayed";
            } else {
                EXPECT_NE(reported.find(std::strerror(error)), std::string::npos) << reported;
            }
            // Every name other than the three level files counts as left behind, except a
            // ".name.old" backup next to a complete new version.
            for (const std::string& name : NamesIn(folder.Path())) {
                const bool levelFile = std::find(LevelFiles.begin(), LevelFiles.end(), name) != LevelFiles.end();
                // An old file left beside a complete save is removed by the next one.
                const bool backup = name.starts_with(".") && name.ends_with(".old");
                EXPECT_TRUE(levelFile || (backup && version == 1)) << name << " left behind";
            }
            // Prints one table row per failed call, for EIO only, showing which files each failure
            // leaves.
            if (error == EIO)
                std::cout << test::CallName(call.Call) << "\t" << Relative(call.File, folder.Path()) << "\t"
                          << (version == 0 ? "old files" : "new files") << (reported.empty() ? ", saved" : ", reported: " + reported)
                          << "\n";
        }
    }
}

TEST_F(SaveFaultsTest, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFiles)
{
    ResetToOld();
    // For the first MakeTemp call and the first Rename call of a clean save, fails that call with
    // EROFS and expects the old version to stay.
    for (const TFileCall kind : {TFileCall::MakeTemp, TFileCall::Rename}) {
        ArmCallFaults(folder.Path(), -1, 0);
        versions[1]->SaveToFile(map);
        std::vector<TCallRecord> calls = DisarmCallFaults();
        ResetToOld();
        std::size_t first = 0;
        // Finds the index of the first recorded call of this kind.
        while (calls[first].Call != kind)
            ++first;
        ArmCallFaults(folder.Path(), static_cast<int>(first), EROFS, true);
        try {
            versions[1]->SaveToFile(map);
            ADD_FAILURE() << "no error";
        } catch (const TError& failure) {
            EXPECT_NE(std::string(failure.what()).find("Read-only file system"), std::string::npos) << failure.what();
        }
        DisarmCallFaults();
        EXPECT_EQ(VersionAfterLoad(), 0);
    }
}

// A save whose roll-back fails as well leaves its journal; the next load puts the old files back.
TEST_F(SaveFaultsTest, ALoadPutsBackTheOldFilesOfAnInterruptedSave)
{
    ResetToOld();
    ArmCallFaults(folder.Path(), -1, 0);
    versions[1]->SaveToFile(map);
    const std::vector<TCallRecord> calls = DisarmCallFaults();
    // The old World.ini moving aside: the new map is in place by then.
    const auto worldRename = std::find_if(calls.begin(), calls.end(), [&](const TCallRecord& call) {
        // For a rename, call.File holds "from -> to"; this is World.ini moving to .World.ini.old.
        return call.Call == TFileCall::Rename && call.File == folder / "World.ini" + " -> " + folder / ".World.ini.old";
    });
    ASSERT_NE(worldRename, calls.end());

    ResetToOld();
    // Failing that rename with the extra flag leaves the journal ".roomwright-save" behind, with
    // the new map already in place.
    ArmCallFaults(folder.Path(), static_cast<int>(worldRename - calls.begin()), EIO, true);
    EXPECT_THROW(versions[1]->SaveToFile(map), TError);
    DisarmCallFaults();
    ASSERT_TRUE(FileExists(folder / ".roomwright-save"));
    EXPECT_EQ(ReadFile(map), expected[1][0]) << "the new map should be in place, beside the old World.ini";

    // The load restores version 0 and then removes the journal.
    EXPECT_EQ(VersionAfterLoad(), 0);
    EXPECT_FALSE(FileExists(folder / ".roomwright-save"));
}

// A process killed at random moments while it saves the two versions in turn: after every
// kill the folder loads and holds one of them whole.
TEST_F(SaveFaultsTest, AKilledSaveLeavesOneWholeVersion)
{
    ResetToOld();
    // A fixed seed repeats the same kill delays on every run.
    std::mt19937 random(14);
    std::array<int, 2> seen{};
    for (int round = 0; round < 40; ++round) {
        // The child saves the two versions alternately until it is killed, and leaves through
        // _exit(1) on any error so it never runs on inside the test framework.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (int save = 0;; ++save)
                    versions[save % 2]->SaveToFile(map);
            } catch (...) {
                ::_exit(1);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(2000, 150000)(random));
        ::kill(child, SIGKILL);
        // Reaping the child before reading the folder ensures none of its writes are still in
        // progress.
        int status = 0;
        ::waitpid(child, &status, 0);
        const int version = VersionAfterLoad();
        ASSERT_NE(version, -1) << "a mix of versions after kill " << round;
        ++seen[static_cast<std::size_t>(version)];
    }
    // Prints the counts only; nothing requires both versions to appear.
    std::cout << "versions after the kills: " << seen[0] << " old, " << seen[1] << " new\n";
}

}  // namespace
}  // namespace rw
