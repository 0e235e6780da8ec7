#pragma once

#include "windows/list_window.h"

namespace rw {

class TPWLevel;

// "Powerups:": every powerup of the level when the list was asked for; a double-click goes to
// the room of the row.
class TfrmViewPowerups : public TListWindow {
public:
    explicit TfrmViewPowerups(TfrmMain& main);

    void ShowLevel(const TPWLevel& level);

private:
    void RowActivated(QTreeWidgetItem& row) override;
};

}  // namespace rw
