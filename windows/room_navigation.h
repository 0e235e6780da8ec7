#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "level/room.h"

namespace rw {

class TLevelDocument;
struct TLevelChange;

// The position the editor stands on and the room there, if any. The position outlives its
// room: when a command takes the room away, the position stays, and when one brings a room back
// to it (an undo, a redo), that room is shown again; a room that moves takes the position along.
// Follows every announcement of the document.
class TRoomNavigation {
public:
    TRoomNavigation() = default;
    ~TRoomNavigation();
    TRoomNavigation(const TRoomNavigation&) = delete;
    TRoomNavigation& operator=(const TRoomNavigation&) = delete;

    // Follows the document, or none; stands on no room until GoTo.
    void SetDocument(TLevelDocument* document);

    // Makes (x, y) the position when a room is there; false, changing nothing, when none is.
    bool GoTo(std::int32_t x, std::int32_t y);
    // A step of (dx, dy) rooms; none past the edge of the 32-bit map.
    bool Step(std::int64_t dx, std::int64_t dy);
    bool GoToNeighbor(TEdge edge);
    // The next (+1) or previous (-1) room in the level's list; from no room, the first or the last.
    bool StepInList(int direction);
    // Goes to the room nearest the position: the smallest |dx| + |dy|, the earliest in the room
    // list on a tie; false when the level has no room.
    bool GoToNearest();
    // Follows the current room's shift "A", "B" or "C" (index 0 to 2).
    bool FollowShift(int index);
    // Which of the current room's shifts A, B and C lead somewhere.
    std::array<bool, 3> ShiftsToFollow() const;

    TPWRoom* Room() const { return room_; }
    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }

    // The position or its room changed: another room, none, or one brought back.
    std::function<void()> OnRoomChanged;
    // The current room's record or script lines changed.
    std::function<void()> OnRoomEdited;

private:
    void DocumentChanged(const TLevelChange& change);
    void Show(TPWRoom* room);

    TLevelDocument* document_ = nullptr;
    TPWRoom* room_ = nullptr;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace rw
