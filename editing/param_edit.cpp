/*
 * Groups parameter writes by room and turns each group into one record edit. Only rooms that
 * actually change become steps of the sequence.
 */
#include "editing/param_edit.h"

#include <unordered_map>

namespace rw {

std::unique_ptr<TParamEdit> TParamEdit::Make(TLevelDocument& document, const std::vector<TParamWrite>& writes)
{
    // Each room's writes in their order, rooms in the order they are first written.
    std::vector<std::pair<TPWRoom*, std::vector<TByteWrite>>> byRoom;
    std::unordered_map<const TPWRoom*, std::size_t> indexOf;
    for (const TParamWrite& write : writes) {
        const int offset = ParamOffset(write.Param);
        // A parameter with a negative offset has no byte to write and is passed over.
        if (offset < 0)
            continue;
        // try_emplace keeps the index a room got on its first write, so its later writes join the
        // same list in order.
        const auto [index, added] = indexOf.try_emplace(write.Room, byRoom.size());
        if (added)
            byRoom.push_back({write.Room, {}});
        byRoom[index->second].second.push_back({offset, write.Value});
    }
    std::vector<std::unique_ptr<TEditCommand>> rooms;
    for (const auto& [room, roomWrites] : byRoom)
        if (auto edit = TRecordEdit::Make(document, "Change Parameters", *room, roomWrites))
            rooms.push_back(std::move(edit));
    if (rooms.empty())
        return nullptr;
    return std::unique_ptr<TParamEdit>(new TParamEdit(std::move(rooms)));
}

}  // namespace rw
