/*
 * Tests changing one parameter across several rooms. The change can set, add or multiply its
 * number modulo 256, or copy or exchange between each room's own parameters. A change to a tileset
 * parameter loads the tileset and drops the room's passability mask. A change whose tileset cannot
 * be read leaves every room unchanged. ReadParamNumber's parsing of number boxes is tested last.
 */
#include <gtest/gtest.h>

#include "analysis/multi_room_param.h"
#include "analysis/passability.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

// Parameter indices as SetParam, GetParam and TParamChange take them. Index 6 is past the last
// one.
enum : int { PMusic, PAtmosA, PAtmosB, PTilesetA, PTilesetB, PBackground };

struct TChangeCounter {
    int changes = 0;
    void Changed(TPWLevel&) { ++changes; }
};

TEST(MultiRoomParamTest, OperationsWrapModulo256AndReadEachRoomsOwnValue)
{
    // The results are taken modulo 256. Set 300 gives 44; −1 reads as 4294967295 and gives 255;
    // 250 + 10 gives 4; 200 × 2 = 400 gives 144; 3 × (2^32 − 1) gives 253. Copy puts the room's
    // own music into AtmosA.
    const struct {
        const char* what;
        TParamChange change;
        std::uint8_t music, atmosA, atmosB;  // before
        std::uint8_t musicAfter, atmosAAfter, atmosBAfter;
    } cases[] = {
        {"set 300", {PMusic, TParamOperation::SetTo, 300}, 1, 0, 0, 44, 0, 0},
        {"set -1", {PMusic, TParamOperation::SetTo, ReadParamNumber("-1")}, 1, 0, 0, 255, 0, 0},
        {"add 10 to 250", {PMusic, TParamOperation::Add, 10}, 250, 0, 0, 4, 0, 0},
        {"add nothing", {PMusic, TParamOperation::Add, ReadParamNumber("")}, 7, 0, 0, 7, 0, 0},
        {"multiply 200 by 2", {PMusic, TParamOperation::MultiplyBy, 2}, 200, 0, 0, 144, 0, 0},
        {"multiply 3 by -1", {PMusic, TParamOperation::MultiplyBy, ReadParamNumber("-1")}, 3, 0, 0, 253, 0, 0},
        {"copy", {PAtmosA, TParamOperation::CopyFrom, 0, PMusic}, 9, 1, 2, 9, 9, 2},
        {"copy from itself", {PAtmosA, TParamOperation::CopyFrom, 0, PAtmosA}, 9, 1, 2, 9, 1, 2},
        {"exchange", {PAtmosA, TParamOperation::ExchangeWith, 0, PAtmosB}, 0, 5, 9, 0, 9, 5},
        {"exchange with itself", {PAtmosB, TParamOperation::ExchangeWith, 0, PAtmosB}, 0, 5, 9, 0, 5, 9},
    };
    for (const auto& c : cases) {
        TPWLevel level(nullptr, test::TestGameFolder());
        TRoomData data{};
        data[Music] = c.music;
        data[AtmosA] = c.atmosA;
        data[AtmosB] = c.atmosB;
        TPWRoom& first = level.AddRoom(0, 0, data);
        // The second room's music is one higher, so the Add check shows that each room changed its
        // own value.
        data[Music] = static_cast<std::uint8_t>(c.music + 1);
        TPWRoom& second = level.AddRoom(1, 0, data);
        TChangeCounter counter;
        level.OnChanged.Add<&TChangeCounter::Changed>(&counter);

        ApplyParamChange(c.change, {&first, &second});

        EXPECT_EQ(first.Param(Music), c.musicAfter) << c.what;
        EXPECT_EQ(first.Param(AtmosA), c.atmosAAfter) << c.what;
        EXPECT_EQ(first.Param(AtmosB), c.atmosBAfter) << c.what;
        // Each of the two rooms announces its own change, so at least two notifications arrive.
        EXPECT_GE(counter.changes, 2) << c.what << ": every room announces its change";
        EXPECT_TRUE(level.Modified) << c.what;
        // Only the Add cases check the second room, whose music becomes c.music + 1 + Number,
        // wrapped to 8 bits.
        if (c.change.Param == PMusic && c.change.Operation == TParamOperation::Add) {
            EXPECT_EQ(second.Param(Music), static_cast<std::uint8_t>(c.music + 1 + c.change.Number)) << c.what;
        }
    }
}

TEST(MultiRoomParamTest, NewTilesetIsLoadedAndTheMaskDropped)
{
    TPWLevel level(nullptr, test::TestGameFolder());
    TPWRoom& room = level.AddRoom(0, 0, TRoomData{});
    room.UpdateFromData();
    EnsurePassabilityMask(room);
    // Tileset 77 is not loaded before the change.
    ASSERT_FALSE(level.Tilesets[77]->Loaded);
    // Setting the tileset parameter loads tileset 77, points TilesetRefB at it and discards the
    // mask built just before.
    SetParam(room, PTilesetB, 77);
    EXPECT_EQ(room.Param(TilesetB), 77);
    EXPECT_TRUE(level.Tilesets[77]->Loaded);
    EXPECT_EQ(room.TilesetRefB, level.Tilesets[77].get());
    EXPECT_EQ(room.PassabilityMask(), nullptr);

    EnsurePassabilityMask(room);
    SetParam(room, PBackground, 3);
    EXPECT_NE(room.PassabilityMask(), nullptr) << "other parameters keep the mask";
    // An index past the last parameter is ignored by SetParam and reads as 0 through GetParam.
    SetParam(room, 6, 9);  // no such parameter
    EXPECT_EQ(GetParam(room, 6), 0);
    EXPECT_EQ(GetParam(room, PBackground), 3);
}

// A tileset that cannot be read stops the change before any room has it, whichever room needs it.
TEST(MultiRoomParamTest, AChangeThatCannotLoadItsTilesetChangesNoRoom)
{
    test::TTempFolder emptyGame;
    TPWLevel level(nullptr, emptyGame.Path());
    TRoomData data{};
    data[Music] = 4;
    TPWRoom& first = level.AddRoom(0, 0, data);
    TPWRoom& second = level.AddRoom(1, 0, data);
    for (const auto& room : level.Rooms())
        room->UpdateFromData();
    TChangeCounter counter;
    level.OnChanged.Add<&TChangeCounter::Changed>(&counter);

    // The game folder is empty, so no tileset can be read. Setting TilesetA to 9 fails directly.
    // The exchange would put music 4 into TilesetB, which also needs a tileset.
    for (const TParamChange& change : {TParamChange{PTilesetA, TParamOperation::SetTo, 9},
                                       TParamChange{PMusic, TParamOperation::ExchangeWith, 0, PTilesetB}}) {
        EXPECT_ANY_THROW(ApplyParamChange(change, {&first, &second}));
        for (const TPWRoom* room : {&first, &second}) {
            EXPECT_EQ(room->Param(TilesetA), 0);
            EXPECT_EQ(room->Param(TilesetB), 0);
            EXPECT_EQ(room->Param(Music), 4);
        }
    }
    // No room announced a change and the level stays unmodified, so the failure came before any
    // room was touched.
    EXPECT_EQ(counter.changes, 0);
    EXPECT_FALSE(level.Modified);
}

TEST(MultiRoomParamTest, NumberBoxesReadWholeNumbersElseTheirLeadingDigits)
{
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"", 0}, {"12", 12}, {" 7 ", 7}, {"+4", 4}, {"-12", 0u - 12u}, {"5x", 5}, {"-3x", 3},
        {"abc", 0}, {"-", 0}, {"4294967301", 5}, {"-4294967297", 0xFFFFFFFFu},
    };
    // Surrounding blanks and a plus sign are accepted. "5x" keeps its leading digits, and "-3x"
    // loses its minus along with the tail. Values wrap modulo 2^32: 4294967301 is 2^32 + 5, and
    // −4294967297 gives 2^32 − 1.
    for (const auto& c : cases)
        EXPECT_EQ(ReadParamNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace rw
