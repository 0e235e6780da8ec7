#include "cli/links_json.h"

namespace rw::cli {

namespace {

constexpr const char* EdgeNames[EdgeCount] = {"left", "right", "up", "down"};

}  // namespace

TJson NeighborsJson(const TPWRoom& room)
{
    TJson neighbors = TJson::object();
    for (int edge = 0; edge < EdgeCount; ++edge) {
        const TPWRoom* neighbor = room.Neighbor[edge];
        neighbors[EdgeNames[edge]] = neighbor ? TJson::array({neighbor->X(), neighbor->Y()}) : TJson(nullptr);
    }
    return neighbors;
}

TJson WarpsJson(const TPWRoom& room)
{
    TJson warps = TJson::object();
    for (int edge = 0; edge < EdgeCount; ++edge)
        warps[EdgeNames[edge]] = {{"hasWarp", room.HasWarp[edge]}, {"x", room.WarpX[edge]}, {"y", room.WarpY[edge]}};
    return warps;
}

TJson ShiftListJson(const TPWShiftList& shifts)
{
    TJson array = TJson::array();
    for (const TPWShift& shift : shifts)
        array.push_back({
            {"FromRoomX", shift.FromRoomX},
            {"FromRoomY", shift.FromRoomY},
            {"FromX", shift.FromX},
            {"FromY", shift.FromY},
            {"ToRoomX", shift.ToRoomX},
            {"ToRoomY", shift.ToRoomY},
            {"ToX", shift.ToX},
            {"ToY", shift.ToY},
            {"Index", std::string(1, shift.Index)},
        });
    return array;
}

}  // namespace rw::cli
