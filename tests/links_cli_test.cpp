/*
 * Runs the built command-line tool as a child process on a level the fixture saves, and checks the
 * JSON it prints on standard output. RunCli reads stdout through a pipe and sends stderr to a file
 * in the level folder, so a bad exit status can be shown with the tool's own error text. The
 * fixture's two rooms hold one shift and one left warp: one test compares the shift list whole,
 * the other the rooms' neighbour and warp tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "level/level.h"
#include "tests/links_support.h"

namespace rw::test {
namespace {

using TJson = nlohmann::ordered_json;

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

TRun RunCli(const std::string& arguments, const std::string& errFile)
{
    // popen reads only stdout, so stderr is redirected to a file; the whole command runs through
    // the shell.
    const std::string command = std::string(ROOMWRIGHT_CLI) + " " + arguments + " 2>" + errFile;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    std::array<char, 4096> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    std::ifstream err(errFile);
    std::stringstream errText;
    errText << err.rdbuf();
    // A child ended by a signal has no exit code and is reported as -1, which fails the status
    // checks.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, errText.str()};
}

// A room with a shift A object and a left warp, and the room its warp leads to.
class LinksCliTest : public testing::Test {
protected:
    void SetUp() override
    {
        TPWLevel level;
        // Shift A sits at column 3, row 2; ShiftXMap(A)=-3 moves it to room 1000 - 3 = 997 and
        // ShiftYPos(A)=9 gives ToY 9, while x stays 3. The last line leaves the warp's y at 0.
        level.AddRoom(1000, 1000, RoomWith({{4, 3, 2, ShiftObjectA}, {6, 0, 0, WarpObject}})).ScriptLines = {
            "ShiftXMap(A)=-3", "ShiftYPos(A)=9", "WarpX(L)=-2", "warpy(l)=q"};
        level.AddRoom(997, 1000, TRoomData{});
        level.SaveToFile(folder_.Path() + "Map.bin");
    }

    // The folder is single-quoted so the shell passes it as one argument.
    std::string Arguments(const std::string& command) const { return command + " '" + folder_.Path() + "'"; }
    std::string ErrFile() const { return folder_.Path() + "stderr.txt"; }

    TLinksTempFolder folder_;
};

TEST_F(LinksCliTest, ShiftsListsEachShiftWithItsLetter)
{
    const TRun run = RunCli(Arguments("shifts"), ErrFile());
    ASSERT_EQ(run.Status, 0) << run.Err;
    const TJson expected = TJson::parse(R"([{"FromRoomX": 1000, "FromRoomY": 1000, "FromX": 3, "FromY": 2,
        "ToRoomX": 997, "ToRoomY": 1000, "ToX": 3, "ToY": 9, "Index": "A"}])");
    // ordered_json compares object keys in order, so the key order of the output is checked as
    // well.
    EXPECT_EQ(TJson::parse(run.Out), expected);
}

TEST_F(LinksCliTest, RoomsShowNeighboursAndWarps)
{
    // With --log the tool writes its load log to stderr, which the last check reads from the
    // captured file.
    const TRun run = RunCli("--log " + Arguments("rooms"), ErrFile());
    ASSERT_EQ(run.Status, 0) << run.Err;
    const TJson rooms = TJson::parse(run.Out);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]["neighbors"], TJson::parse(R"({"left": [997, 1000], "right": null, "up": null, "down": null})"));
    EXPECT_EQ(rooms[0]["warps"], TJson::parse(R"({"left": {"hasWarp": true, "x": -2, "y": 0},
        "right": {"hasWarp": false, "x": 0, "y": 0}, "up": {"hasWarp": false, "x": 0, "y": 0},
        "down": {"hasWarp": false, "x": 0, "y": 0}})"));
    EXPECT_EQ(rooms[1]["neighbors"]["right"], TJson::parse("null")) << "warps lead one way only";
    EXPECT_NE(run.Err.find("TPWLevel.LoadFromFile(): updating rooms from data..."), std::string::npos) << run.Err;
}

}  // namespace
}  // namespace rw::test
