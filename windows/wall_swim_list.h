#pragma once

#include <QPoint>
#include <QString>
#include <QTreeView>
#include <memory>

#include "windows/list_window.h"
#include "windows/wall_swim_order.h"

class QLabel;
class QModelIndex;

namespace rw {

class TPWLevel;
class TVGLine;
class TWallSwimChecker;
class TWallSwimModel;

// "Wall swims:": the findings of the last wall-swim check. Selecting one draws a red line along
// it on the main window's room view, in the finding's room as long as the level has a room
// there; a header click re-sorts; a double-click goes to its room.
class TfrmWallSwimList : public TListWindow {
public:
    TfrmWallSwimList(TfrmMain& main, TSettings& settings);
    ~TfrmWallSwimList() override;

    // The findings of a check of `level`, which the window follows until ShowLevel.
    void ShowResults(const TWallSwimChecker& checker, TPWLevel& level);
    // A check's findings belong to the level it checked: none for another, nor for none.
    void ShowLevel(TPWLevel* level);
    // Removes every row and the marker line.
    void ClearResults();
    QString StatusText() const;
    const TVGLine* Marker() const { return marker_.get(); }
    QTreeView& List() const { return View(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RowActivated(const QModelIndex& index);
    void ShowMarker();
    // The marker's room by its map position: the room it was in may have left the level.
    void PlaceMarkerInRoom();
    void RemoveMarker();
    void HeaderClicked(int column);
    void LevelChanged(TPWLevel& level);
    void Follow(TPWLevel* level);

    TWallSwimModel* rows_;
    TWallSwimOrder order_;
    TPWLevel* level_ = nullptr;
    std::unique_ptr<TVGLine> marker_;
    QPoint markerRoom_;
    QLabel* status_;
};

}  // namespace rw
