#pragma once

#include <QString>
#include <memory>

#include "windows/list_window.h"
#include "windows/wall_swim_order.h"

class QLabel;

namespace rw {

class TVGLine;
class TWallSwimChecker;

// "Wall swims:": the findings of the last wall-swim check. Selecting one draws a red line along
// it on the main window's room view; a header click re-sorts; a double-click goes to its room.
class TfrmWallSwimList : public TListWindow {
public:
    explicit TfrmWallSwimList(TfrmMain& main);
    ~TfrmWallSwimList() override;

    void ShowResults(const TWallSwimChecker& checker);
    // Removes every row and the marker line.
    void ClearResults();
    QString StatusText() const;
    const TVGLine* Marker() const { return marker_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RowActivated(QTreeWidgetItem& row) override;
    void ShowMarker();
    void RemoveMarker();
    void HeaderClicked(int column);
    void Sort();

    TWallSwimOrder order_;
    std::unique_ptr<TVGLine> marker_;
    QLabel* status_;
};

}  // namespace rw
