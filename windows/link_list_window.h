#pragma once

#include <vector>

#include "analysis/link_checker.h"
#include "windows/item_list_window.h"

namespace rw {

class TLevelDocument;
struct TLevelChange;

// "Unassigned Events:": the findings of the last link check in the checker's order, each kind
// with its fields in their columns. A double-click goes to the finding's room.
class TfrmLinkList : public TItemListWindow {
public:
    TfrmLinkList(TfrmMain& main, TSettings& settings);

    ~TfrmLinkList() override;

    void ShowResults(const std::vector<TLinkFinding>& findings);
    // A check's findings belong to the level it checked: none for another. While findings show,
    // rooms that move, come or go have the document's level checked again, so that every row
    // names the room where it is now.
    void ShowLevel(TLevelDocument* document);

private:
    void DocumentChanged(const TLevelChange& change);
    void RowActivated(QTreeWidgetItem& row) override;

    TLevelDocument* document_ = nullptr;
};

}  // namespace rw
