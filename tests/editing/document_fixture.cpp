/*
 * Builds test documents by writing a level made in memory to a file under the fixture's folder and
 * loading it back. Each test therefore starts from a level that has passed through the file
 * format. SavedFiles saves the current level and joins the three files written, so tests can
 * compare whole saves as one string.
 */
#include "tests/editing/document_fixture.h"

#include <filesystem>

namespace rw::test {

// The default level: a patterned start room, a room with a right-edge warp, a room with a shift
// pointing at 1000,1000, and an empty room at 1003,1000.
TDocumentFixture::TDocumentFixture()
    : TDocumentFixture([](TPWLevel& source) {
          source.AddRoom(1000, 1000, PatternRoom(1)).ScriptLines = {"Message=hello"};
          source.AddRoom(1001, 1000, RoomWith({{4, 3, 3, WarpObject}})).ScriptLines = {"WarpX(R)=1"};
          source.AddRoom(1000, 1001, RoomWith({{5, 2, 2, ShiftObjectA}})).ScriptLines = {"ShiftXMap(A)=1000",
                                                                                          "ShiftYMap(A)=1000"};
          source.AddRoom(1003, 1000, TRoomData{});
          source.StartXMap = 1000;
          source.StartYMap = 1000;
      })
{
}

TDocumentFixture::TDocumentFixture(const std::function<void(TPWLevel&)>& build)
{
    TPWLevel source(nullptr, TestGameFolder());
    build(source);
    std::filesystem::create_directories(folder / "level");
    std::filesystem::create_directories(folder / "saved");
    source.SaveToFile(folder / "level/Map.bin");
    auto level = std::make_unique<TPWLevel>(nullptr, TestGameFolder());
    // Loading from disk, instead of using the built level directly, gives the document exactly
    // what a saved map holds.
    level->LoadFromFile(folder / "level/Map.bin");
    document = std::make_unique<TLevelDocument>(std::move(level));
}

std::string TDocumentFixture::SavedFiles()
{
    // World.ini and DefaultSavegame.ini are read from the same saved folder as Map.bin. The "|"
    // separators keep bytes that move from one file to another from reading as equal.
    const std::string out = folder / "saved/";
    document->Level().SaveToFile(out + "Map.bin");
    return ReadFile(out + "Map.bin") + "|" + ReadFile(out + "World.ini") + "|" + ReadFile(out + "DefaultSavegame.ini");
}

}  // namespace rw::test
