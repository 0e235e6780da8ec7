#pragma once

#include <QString>
#include <array>
#include <memory>

#include "windows/list_window.h"

class QLabel;

namespace rw {

class TVGLine;
class TWallSwimChecker;
struct TWallSwim;

// The wall-swim list's order: the columns by priority, each position with its direction (+1
// ascending, -1 descending). The column clicked last is the primary key; the others break ties
// in the order in which they were last primary.
class TWallSwimOrder {
public:
    static constexpr int ColumnCount = 6;

    // Negative when `a` goes before `b`.
    int Compare(const TWallSwim& a, const TWallSwim& b) const;
    void Click(int column);

private:
    std::array<int, ColumnCount> columns_{0, 1, 2, 3, 4, 5};
    std::array<int, ColumnCount> directions_{1, 1, 1, 1, 1, 1};
};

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
