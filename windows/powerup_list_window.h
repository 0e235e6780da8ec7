#pragma once

#include "windows/item_list_window.h"

namespace rw {

class TPWLevel;

// "Powerups:": every powerup of the level when the list was asked for; a double-click goes to
// the room of the row.
class TfrmViewPowerups : public TItemListWindow {
public:
    TfrmViewPowerups(TfrmMain& main, TSettings& settings);

    // Lists the level's powerups while the window is shown; hidden, it only lets go of the rows,
    // as it lists afresh when it is asked for again.
    void ShowLevel(const TPWLevel* level);

private:
    void RowActivated(QTreeWidgetItem& row) override;
};

}  // namespace rw
