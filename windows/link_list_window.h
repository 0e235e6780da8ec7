#pragma once

#include <vector>

#include "analysis/link_checker.h"
#include "windows/item_list_window.h"

namespace rw {

// "Unassigned Events:": the findings of the last link check in the checker's order, each kind
// with its fields in their columns. A double-click goes to the finding's room.
class TfrmLinkList : public TItemListWindow {
public:
    TfrmLinkList(TfrmMain& main, TSettings& settings);

    void ShowResults(const std::vector<TLinkFinding>& findings);
    // A check's findings belong to the level it checked: none for another.
    void ShowLevel(const TPWLevel* level);

private:
    void RowActivated(QTreeWidgetItem& row) override;
};

}  // namespace rw
