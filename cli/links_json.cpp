/*
 * Builds the JSON for a room's neighbours and warps and for link-checker findings, and streams a
 * shift list. Neighbours and warps read the per-edge arrays in EdgeNames order. PrintShiftList
 * writes each shift through TJsonRecordPrinter and never builds the whole array.
 */
#include "cli/links_json.h"

#include <variant>

#include "cli/json_records.h"

namespace rw::cli {

namespace {

// The position of each name is the edge index it labels in Neighbor, HasWarp, WarpX and WarpY.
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

void PrintShiftList(const TPWShiftList& shifts)
{
    TJsonRecordPrinter printer;
    for (const TPWShift& shift : shifts) {
        printer.Record();
        printer.Field("FromRoomX", shift.FromRoomX);
        printer.Field("FromRoomY", shift.FromRoomY);
        printer.Field("FromX", shift.FromX);
        printer.Field("FromY", shift.FromY);
        printer.Field("ToRoomX", shift.ToRoomX);
        printer.Field("ToRoomY", shift.ToRoomY);
        printer.Field("ToX", shift.ToX);
        printer.Field("ToY", shift.ToY);
        // Index is a single character and is printed as a one-letter string.
        printer.Field("Index", std::string(1, shift.Index));
    }
    printer.Finish();
}

TJson LinkFindingJson(const TLinkFinding& finding)
{
    TJson json{{"Kind", std::string(LinkKindName(finding.Kind))}};
    for (const TLinkField& field : Fields(finding))
        std::visit([&](const auto& value) { json[std::string(field.Name)] = value; }, field.Value);
    return json;
}

}  // namespace rw::cli
