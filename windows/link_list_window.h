#pragma once

#include <vector>

#include "analysis/link_checker.h"
#include "windows/list_window.h"

namespace rw {

// "Unassigned Events:": the findings of the last link check in the checker's order, each kind
// with its fields in their columns. A double-click goes to the finding's room.
class TfrmLinkList : public TListWindow {
public:
    explicit TfrmLinkList(TfrmMain& main);

    void ShowResults(const std::vector<TLinkFinding>& findings);

private:
    void RowActivated(QTreeWidgetItem& row) override;
};

}  // namespace rw
