#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "level/map_position.h"

namespace rw {

class TPWLevel;
class TPWRoom;
class TRoomSelection;

// Which links of the copies follow the copy and which keep leading where the source's did.
// A link is contained when it leads to a source room, outgoing otherwise.
struct TRoomDuplicatorSettings {
    bool ModRelContainedShifts = false;
    bool ModAbsContainedShifts = true;
    bool ModContainedWarps = true;
    bool ModRelOutShifts = true;
    bool ModAbsOutShifts = false;
    bool ModOutWarps = false;
};

// Copies the selected rooms, or all rooms, by a whole-room offset, with their records and
// script lines, adjusting the copies' shift and warp keys as the settings say.
//  - An absolute shift that is modified gets value + offset: it follows the copy.
//  - A relative shift that is modified gets value - offset on its existing ShiftXMap/ShiftYMap
//    lines, and a modified warp likewise: it keeps leading to the room the source's led to.
class TRoomDuplicator {
public:
    TRoomDuplicator(TPWLevel& level, bool selectionOnly, const TRoomSelection& selection)
        : Level(level), SelectionOnly(selectionOnly), Selection(selection)
    {
    }

    // Straight below the whole level: (0, rows the level spans).
    std::pair<std::int32_t, std::int32_t> DefaultOffset() const;
    // No copy would land where a room already stands.
    bool IsFree(std::int32_t dx, std::int32_t dy) const;
    bool IsSource(std::int32_t x, std::int32_t y) const;
    // Appends the copies and marks the level changed. Refuses, before changing anything, an
    // offset that would move a room or a link past the edge of the 32-bit map. Returns the
    // number of rooms added.
    int Execute(std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& settings);
    // As Execute, without marking the level changed: for an editor that announces the copies
    // itself.
    int AddCopies(std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& settings);

    TPWLevel& Level;
    bool SelectionOnly;
    const TRoomSelection& Selection;

private:
    std::vector<TPWRoom*> Sources() const;
    void CheckOffsetFits(const std::vector<TPWRoom*>& sources, std::int32_t dx, std::int32_t dy,
                         const TRoomDuplicatorSettings& settings) const;
    void FixShifts(const TPWRoom& source, TPWRoom& copy, std::int32_t dx, std::int32_t dy,
                   const TRoomDuplicatorSettings& settings) const;
    void FixWarps(TPWRoom& source, TPWRoom& copy, std::int32_t dx, std::int32_t dy,
                  const TRoomDuplicatorSettings& settings) const;
};

}  // namespace rw
