#pragma once

#include <array>
#include <cstdint>

namespace rw {

struct TWallSwim;

// The wall-swim list's order: the columns by priority, each position with its direction (+1
// ascending, -1 descending). The column clicked last is the primary key; the others break ties
// in the order in which they were last primary.
class TWallSwimOrder {
public:
    static constexpr int ColumnCount = 6;

    // Negative when `a` goes before `b`.
    int Compare(const TWallSwim& a, const TWallSwim& b) const;
    // The number a column shows: Room X, Room Y, X1, Y1, X2, Y2.
    static std::int32_t ColumnValue(const TWallSwim& swim, int column);
    void Click(int column);

private:
    std::array<int, ColumnCount> columns_{0, 1, 2, 3, 4, 5};
    std::array<int, ColumnCount> directions_{1, 1, 1, 1, 1, 1};
};

}  // namespace rw
