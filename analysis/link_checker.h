#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "level/links.h"

namespace rw {

class TPWLevel;

// What can be wrong with the links of a level, in the order the checker reports them room by
// room (the first six) and then for the level (the last four).
enum class TLinkKind {
    ShiftObjectWithoutKeys,
    ShiftTargetMissing,
    ShiftTargetOutsideRoom,
    ShiftKeysWithoutObject,
    WarpKeysWithoutObject,
    WarpTargetMissing,
    StartRoomMissing,
    StartOutsideRoom,
    UnreachableRoom,
    HiddenRoom,
};

std::string_view LinkKindName(TLinkKind kind);

// One finding; which of the fields count depends on the kind (see Fields).
struct TLinkFinding {
    TLinkKind Kind = TLinkKind::HiddenRoom;
    std::int32_t RoomX = 0;
    std::int32_t RoomY = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    char Index = 'A';
    std::int32_t ToRoomX = 0;
    std::int32_t ToRoomY = 0;
    std::int32_t ToX = 0;
    std::int32_t ToY = 0;
    TEdge Edge = EdgeLeft;
    friend bool operator==(const TLinkFinding&, const TLinkFinding&) = default;
};

// A field of a finding by the name it is shown and printed under; letters and edges are text.
struct TLinkField {
    std::string_view Name;
    std::variant<std::int64_t, std::string> Value;
};

// The fields that the finding's kind carries besides the kind, in their fixed order.
std::vector<TLinkField> Fields(const TLinkFinding& finding);
// Whether the finding names a room that one can go to (every kind but the start's own).
bool HasRoom(const TLinkFinding& finding);

// Checks that every shift, warp and the start lead somewhere and that every room can be
// reached. Shifts are taken from the rooms as they stand, as a fresh load would list them.
// Linear in the rooms, their script lines and their links.
std::vector<TLinkFinding> CheckLinks(const TPWLevel& level);

}  // namespace rw
