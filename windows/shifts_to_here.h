#pragma once

#include "level/shift_list.h"
#include "windows/list_window.h"

namespace rw {

class TPWRoom;

// "Shifts To Here:": the shifts that lead into the main window's current room; a double-click
// goes to the room a shift starts in.
class TfrmShiftsToHere : public TListWindow {
public:
    explicit TfrmShiftsToHere(TfrmMain& main);

    void ShowRoom(const TPWRoom& room);

private:
    void RowActivated(QTreeWidgetItem& row) override;

    // The rows' entries, each row holding its index.
    TPWShiftList shifts_;
};

}  // namespace rw
