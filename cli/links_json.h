#pragma once

#include "analysis/link_checker.h"
#include "cli/json_text.h"
#include "level/room.h"
#include "level/shift_list.h"

namespace rw::cli {

// {"left", "right", "up", "down"}, each [x, y] of the room beyond that edge or null.
TJson NeighborsJson(const TPWRoom& room);
// {"left": {"hasWarp", "x", "y"}, ...} in the same edge order.
TJson WarpsJson(const TPWRoom& room);
// {"Kind", ...the fields of the kind}, as `links` prints a finding.
TJson LinkFindingJson(const TLinkFinding& finding);
// Prints the shifts in list order, with their letter as a one-letter string.
void PrintShiftList(const TPWShiftList& shifts);

}  // namespace rw::cli
