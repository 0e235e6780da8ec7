#pragma once

#include "level/shift_list.h"
#include "windows/item_list_window.h"

namespace rw {

class TPWLevel;
class TPWRoom;

// "Shifts To Here:": the shifts that lead into the main window's current room; a double-click
// goes to the room a shift starts in.
class TfrmShiftsToHere : public TItemListWindow {
public:
    TfrmShiftsToHere(TfrmMain& main, TSettings& settings);

    void ShowRoom(const TPWRoom& room);
    // No room of the new level is shown yet: no rows until the main window goes to one.
    void ShowLevel(const TPWLevel* level);

private:
    void RowActivated(QTreeWidgetItem& row) override;

    // The rows' entries, each row holding its index.
    TPWShiftList shifts_;
};

}  // namespace rw
