/*
 * Builds a synthetic grid world in which the same room count always gives the same rooms. Room
 * contents come from a generator seeded by WorldSeed and the room index. Climate and edge ground
 * heights come from separate generators seeded by grid position, so neighbouring rooms agree on
 * the ground at their shared edge. TGrid maps each index to map coordinates, TRoomMaker fills the
 * room, and Links then adds script keys from the same generator.
 */
#include "tools/large_level/large_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/level.h"
#include "tools/large_level/room_maker.h"

namespace rw::large {

namespace {

constexpr std::uint64_t WorldSeed = 0x5EED'0F'1A26E'0001ull;
// Climates come in square regions of this many rooms a side.
constexpr int RegionSize = 8;
// Indexed by random.Below(4) to name the edge a warp key applies to.
constexpr char EdgeLetters[] = "LRUD";

// Rooms laid out row by row, `Columns` to a row, the grid centred on (1000, 1000).
class TGrid {
public:
    // columns is ceil(√count), at least 1. For count 10 there are 4 columns and 3 rows, left is
    // 998 and top is 1000 - 9 / 4 / 2 = 999, so the rooms span x 998–1001 and y 999–1001.
    explicit TGrid(std::int32_t count)
        : count_(count), columns_(std::max(1, static_cast<std::int32_t>(std::ceil(std::sqrt(double(count)))))),
          left_(1000 - columns_ / 2), top_(1000 - (count - 1) / columns_ / 2)
    {
    }

    std::int32_t Count() const { return count_; }
    std::int32_t Column(std::int32_t index) const { return index % columns_; }
    std::int32_t Row(std::int32_t index) const { return index / columns_; }
    std::int32_t X(std::int32_t index) const { return left_ + Column(index); }
    std::int32_t Y(std::int32_t index) const { return top_ + Row(index); }
    // A room within `reach` rows and columns of `index`, clamped to rooms that exist.
    std::int32_t Near(std::int32_t index, int reach, TRandom& random) const
    {
        // The column is clamped into the grid, but the row is only kept at 0 or more.
        const std::int64_t column = std::clamp<std::int64_t>(Column(index) + random.Between(-reach, reach), 0, columns_ - 1);
        const std::int64_t row = std::max<std::int64_t>(0, Row(index) + random.Between(-reach, reach));
        // An index past the last room falls back to the last room: with 10 rooms, index 9 (column
        // 1, row 2) moved by +2, +2 gives 19, which becomes 9.
        return static_cast<std::int32_t>(std::min<std::int64_t>(row * columns_ + column, count_ - 1));
    }
    TRoomFrame FrameOf(std::int32_t index) const
    {
        const std::int64_t column = Column(index);
        const std::int64_t row = Row(index);
        // Every room in the same 8 × 8 block of columns and rows gets the same seed, and so the
        // same climate.
        TRandom region(WorldSeed ^ std::uint64_t(column / RegionSize) << 32 ^ std::uint64_t(row / RegionSize));
        // The right ground uses the next column's value, the same one the room to the right reads
        // as its left ground.
        return {static_cast<TClimate>(region.Below(5)), GroundAt(column, row), GroundAt(column + 1, row)};
    }

private:
    // Rows of ground where a room's left edge meets the room before it.
    static int GroundAt(std::int64_t column, std::int64_t row)
    {
        // Gives 1 to 3 rows from the position alone, so both rooms at an edge compute the same
        // height.
        return TRandom(WorldSeed ^ std::uint64_t(column) << 24 ^ std::uint64_t(row)).Between(1, 3);
    }

    std::int32_t count_;
    std::int32_t columns_;
    std::int32_t left_;
    std::int32_t top_;
};

std::string Key(const char* name, char letter, std::int64_t value)
{
    // Key("WarpX", 'L', 2) gives "WarpX(L)=2".
    return std::string(name) + "(" + letter + ")=" + std::to_string(value);
}

// Shifts, warps and other script keys of one room; objects the keys need go into `maker`.
TStringList Links(const TGrid& grid, std::int32_t index, TRoomMaker& maker, TRandom& random)
{
    TStringList lines;
    const std::int32_t x = grid.X(index);
    const std::int32_t y = grid.Y(index);
    if (random.OneIn(4))
        lines.push_back("Message=Room " + std::to_string(index) + " of " + std::to_string(grid.Count()) + ".");
    if (random.OneIn(6)) {
        // A relative shift: the map offsets point from this room to one within three rows and
        // columns, and the portal's own row is sometimes kept as the landing row.
        const std::int32_t target = grid.Near(index, 3, random);
        const TCellPlace from = maker.PlaceLinkObject(14);
        const TCellPlace to{random.Below(RoomColumns), random.Between(2, RoomRows - 3)};
        lines.push_back(Key("ShiftXMap", 'A', std::int64_t{grid.X(target)} - x));
        lines.push_back(Key("ShiftYMap", 'A', std::int64_t{grid.Y(target)} - y));
        lines.push_back(Key("ShiftXPos", 'A', to.Column));
        lines.push_back(Key("ShiftYPos", 'A', random.OneIn(3) ? from.Row : to.Row));
    }
    // An absolute shift to any room, given as map coordinates rather than offsets, with two
    // portals of object 15.
    if (random.OneIn(20)) {
        const std::int32_t target = random.Below(grid.Count());
        maker.PlaceLinkObject(15);
        maker.PlaceLinkObject(15);
        lines.push_back(Key("ShiftXMap", 'B', grid.X(target)));
        lines.push_back(Key("ShiftYMap", 'B', grid.Y(target)));
        lines.push_back("ShiftAbsoluteTarget(B)=True");
    }
    if (random.OneIn(30)) {
        maker.PlaceLinkObject(16);
        lines.push_back(Key("ShiftYMap", 'C', 1));
    }
    // A warp on one random edge; a reach of 5000 can send it far past the grid.
    if (random.OneIn(10)) {
        maker.PlaceLinkObject(20);
        const int edge = random.Below(4);
        // Mostly to a room a little further on; now and then off the map.
        const int reach = random.OneIn(8) ? 5000 : 3;
        lines.push_back(Key("WarpX", EdgeLetters[edge], random.Between(-reach, reach)));
        if (random.OneIn(2))
            lines.push_back(Key("WarpY", EdgeLetters[edge], random.Between(-reach, reach)));
    }
    if (random.OneIn(40))
        lines.push_back("WarpX(L)=2");  // no warp object: the game ignores it
    if (random.OneIn(25))
        lines.push_back("ShiftXMap(C)=1");  // no portal C: no shift
    return lines;
}

}  // namespace

void BuildLargeWorld(TPWLevel& level, std::int32_t roomCount)
{
    const TGrid grid(roomCount);
    constexpr std::size_t RulesPerRoom = 5;
    for (std::int32_t index = 0; index < roomCount; ++index) {
        // Each room's seed depends only on WorldSeed and its index.
        TRandom random(WorldSeed + std::uint64_t(index) * 0x100000001B3ull);
        TRoomMaker maker(grid.FrameOf(index), random);
        // Starting five rules further on per room walks the obstacle list, so consecutive rooms
        // show different obstacles.
        maker.Fill(static_cast<std::size_t>(index) * RulesPerRoom);
        // Links must run after Fill: it continues the same generator and puts link objects only in
        // cells that Fill left free.
        TStringList lines = Links(grid, index, maker, random);
        level.AddRoom(grid.X(index), grid.Y(index), maker.Data()).ScriptLines = std::move(lines);
    }
    level.WorldLines = {"Name=Large world of " + std::to_string(roomCount) + " rooms", "Author=Roomwright"};
    level.CutsceneMusicLines = {"Intro=1", "Ending=3"};
    level.OtherLines = {"[Generator]", "Tool=make-large-level", "Rooms=" + std::to_string(roomCount)};
    // The player starts in room 0 at position (3, 5).
    level.StartXMap = grid.X(0);
    level.StartYMap = grid.Y(0);
    level.StartXPos = 3;
    level.StartYPos = 5;
    level.Powers[0] = true;
    level.Powers[4] = true;
}

}  // namespace rw::large
