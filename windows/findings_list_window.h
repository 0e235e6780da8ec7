#pragma once

#include "analysis/level_find.h"
#include "windows/item_list_window.h"

namespace rw {

// "Findings:": the cells or script lines the last find found, in room list order. A
// double-click goes to the finding's room and selects its cell.
class TfrmFindings : public TItemListWindow {
public:
    TfrmFindings(TfrmMain& main, TSettings& settings);

    void ShowFindings(const TFindings& findings);

private:
    void RowActivated(QTreeWidgetItem& row) override;
};

}  // namespace rw
