/*
 * Compares two findings column by column in the order's priority and lets a header click change
 * that priority or flip the primary direction.
 */
#include "windows/wall_swim_order.h"

#include <algorithm>
#include <cstdint>

#include "analysis/wall_swim_checker.h"

namespace rw {

std::int32_t TWallSwimOrder::ColumnValue(const TWallSwim& swim, int column)
{
    const std::array<std::int32_t, ColumnCount> values{swim.RoomX, swim.RoomY, swim.X1, swim.Y1, swim.X2, swim.Y2};
    return values[static_cast<std::size_t>(column)];
}

int TWallSwimOrder::Compare(const TWallSwim& a, const TWallSwim& b) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // The difference is taken in 64 bits because two int32 values can differ by more than an
        // int32 holds; the direction flips the sign for descending.
        const std::int64_t d = directions_[i]
                             * (static_cast<std::int64_t>(ColumnValue(a, columns_[i])) - ColumnValue(b, columns_[i]));
        if (d != 0)
            return d < 0 ? -1 : 1;
    }
    return 0;
}

void TWallSwimOrder::Click(int column)
{
    if (columns_[0] == column) {
        directions_[0] = -directions_[0];
        return;
    }
    const auto at = std::find(columns_.begin(), columns_.end(), column);
    if (at == columns_.end())
        return;
    // rotate brings the clicked column to the front and keeps the others in order: {0,1,2,3,4,5}
    // after a click on 2 becomes {2,0,1,3,4,5}.
    std::rotate(columns_.begin(), at, at + 1);
    directions_[0] = 1;
}

}  // namespace rw
