/*
 * Checks how TRoomLayout maps view pixels to room cells and back. In the neighbour layout, the
 * room's 25 x 10 cells of 24 pixels start 25 pixels in. They are ringed by one-pixel separators
 * and by 24-pixel strips showing the four neighbours. The single layout shows the room alone,
 * starting at pixel 0. PixelToCell names the room, cell and offset under a pixel and returns true
 * only for the current room, and CellToPixel goes the other way.
 */
#include <gtest/gtest.h>

#include "render/room_layout.h"
#include "tests/support/picture_fixtures.h"

namespace rw {
namespace {

// None means that no room is expected under the pixel.
enum class TWhich { None, Current, Left, Up, Right, Down };

struct THitCase {
    bool Neighbors;
    TPixelPoint Point;
    TWhich Room;
    TPixelPoint Cell;
    TPixelPoint Offset;
    bool Result;
    friend void PrintTo(const THitCase& c, std::ostream* os)
    {
        *os << (c.Neighbors ? "neighbour layout " : "single layout ") << c.Point.X << "," << c.Point.Y;
    }
};

class HitTest : public testing::TestWithParam<THitCase> {
protected:
    // Maps a case's TWhich to the fixture's room; None gives nullptr.
    TPWRoom* Expected(TWhich which) const
    {
        switch (which) {
        case TWhich::Current:
            return world.Center;
        case TWhich::Left:
            return world.Left;
        case TWhich::Up:
            return world.Up;
        case TWhich::Right:
            return world.Right;
        case TWhich::Down:
            return world.Down;
        default:
            return nullptr;
        }
    }

    test::TPictureLevel world;
};

TEST_P(HitTest, NamesTheRoomCellAndOffsetUnderAPixel)
{
    const THitCase& hit = GetParam();
    const TRoomLayout layout(hit.Neighbors);
    // Cell and offset start at -1 and room starts at the centre, so a case expecting None also
    // checks that room is cleared to nullptr.
    TPixelPoint cell{-1, -1};
    TPixelPoint offset{-1, -1};
    TPWRoom* room = world.Center;
    EXPECT_EQ(layout.PixelToCell(world.Center, hit.Point, cell, offset, room), hit.Result);
    EXPECT_EQ(room, Expected(hit.Room));
    if (hit.Room != TWhich::None) {
        EXPECT_EQ(cell, hit.Cell);
        EXPECT_EQ(offset, hit.Offset);
    }
}

// (624, 264) lies 599 and 239 pixels into the room: cell 599 / 24 = 24 with offset 599 - 576 = 23,
// and likewise row 9 with offset 23. Pixels 24 and 625 across, and 265 down, are separators. A
// pixel in a neighbour's strip sets room and cell but returns false. For example, (649, 264) is 23
// pixels into the right strip, which is cell 0 of the right room. Likewise (3, 30) falls in the
// left strip, which shows the left room's last column, 24.
INSTANTIATE_TEST_SUITE_P(RoomLayout, HitTest,
                         testing::Values(THitCase{true, {25, 25}, TWhich::Current, {0, 0}, {0, 0}, true},
                                         THitCase{true, {624, 264}, TWhich::Current, {24, 9}, {23, 23}, true},
                                         THitCase{true, {24, 100}, TWhich::None, {}, {}, false},
                                         THitCase{true, {625, 100}, TWhich::None, {}, {}, false},
                                         THitCase{true, {100, 265}, TWhich::None, {}, {}, false},
                                         THitCase{true, {10, 10}, TWhich::None, {}, {}, false},
                                         THitCase{true, {650, 100}, TWhich::None, {}, {}, false},
                                         THitCase{true, {-1, 100}, TWhich::None, {}, {}, false},
                                         THitCase{true, {649, 264}, TWhich::Right, {0, 9}, {23, 23}, false},
                                         THitCase{true, {3, 30}, TWhich::Left, {24, 0}, {3, 5}, false},
                                         THitCase{true, {100, 23}, TWhich::Up, {3, 9}, {3, 23}, false},
                                         THitCase{true, {100, 266}, TWhich::Down, {3, 0}, {3, 0}, false},
                                         THitCase{false, {0, 0}, TWhich::Current, {0, 0}, {0, 0}, true},
                                         THitCase{false, {599, 239}, TWhich::Current, {24, 9}, {23, 23}, true},
                                         THitCase{false, {600, 10}, TWhich::None, {}, {}, false}));

TEST(RoomLayoutTest, WithoutACurrentRoomNothingIsHit)
{
    const TRoomLayout layout(true);
    TPixelPoint cell;
    TPixelPoint offset;
    TPWRoom* room = nullptr;
    EXPECT_FALSE(layout.PixelToCell(nullptr, {100, 100}, cell, offset, room));
    EXPECT_EQ(room, nullptr);
}

struct TCellCase {
    bool Neighbors;
    TPixelPoint Cell;
    TPixelPoint Offset;
    TPixelPoint Point;
    bool Result;
    friend void PrintTo(const TCellCase& c, std::ostream* os)
    {
        *os << (c.Neighbors ? "neighbour layout, cell " : "single layout, cell ") << c.Cell.X << "," << c.Cell.Y;
    }
};

class CellToPixelTest : public testing::TestWithParam<TCellCase> {};

TEST_P(CellToPixelTest, PlacesACellPixelInTheView)
{
    const TCellCase& c = GetParam();
    // point starts at -7, so each case also checks that the pixel is written even when the result
    // is false.
    TPixelPoint point{-7, -7};
    EXPECT_EQ(TRoomLayout(c.Neighbors).CellToPixel(c.Cell, c.Offset, point), c.Result);
    EXPECT_EQ(point, c.Point);
}

// Cell (24, 9) with offset (23, 23) gives 25 + 24 * 24 + 23 = 624. Cells or offsets outside the
// room, such as column 25 or offset -1, still yield their pixel (625 or 24) but return false.
INSTANTIATE_TEST_SUITE_P(RoomLayout, CellToPixelTest,
                         testing::Values(TCellCase{true, {24, 9}, {23, 23}, {624, 264}, true},
                                         TCellCase{true, {25, 0}, {0, 0}, {625, 25}, false},
                                         TCellCase{true, {0, 0}, {-1, 0}, {24, 25}, false},
                                         TCellCase{false, {24, 9}, {23, 23}, {599, 239}, true},
                                         TCellCase{false, {3, 10}, {0, 0}, {72, 240}, false}));

}  // namespace
}  // namespace rw
