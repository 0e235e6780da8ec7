#pragma once

#include "windows/item_list_window.h"

class QAction;
class QMenu;

namespace rw {

class TPWLevel;

// "All Shifts:": every shift of the level as it was when the level was loaded or when rooms
// were last added, deleted or moved; the pop-up menu goes to either end of the focused shift.
class TfrmShiftList : public TItemListWindow {
public:
    TfrmShiftList(TfrmMain& main, TSettings& settings);

    // The level's shifts, or none.
    void ShowLevel(const TPWLevel* level);

private:
    // Goes to the room whose map position is in the focused row's columns x and x + 1.
    void GoToColumns(int x);

    QMenu* pmShifts;
};

}  // namespace rw
