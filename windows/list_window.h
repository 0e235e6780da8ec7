#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "app/settings.h"

class QTreeView;
class QVBoxLayout;

namespace rw {

class TfrmMain;

struct TListColumn {
    const char* Caption;
    int Width = 0;  // 0 keeps the list's default width
};

// A window that lists what the level or a check holds in a read-only report list and sends the
// main window to the room of an entry. It lives as long as the main window; closing it only
// hides it. It opens wide enough for its columns, and where the user last left it, as the
// settings keep it. The window's object name is its form name, the list's is lvList.
class TListWindow : public QWidget {
protected:
    // The list's model must hold its columns already; the captions go into its header.
    TListWindow(TfrmMain& main, TSettings& settings, TListWindowSlot slot, const char* name, const QString& caption,
                QTreeView* list, std::initializer_list<TListColumn> columns, Qt::WindowFlags flags);

    QTreeView& View() const { return *view_; }
    // The main window's GoToRoom, with a failure shown in an error box.
    void GoToRoom(std::int32_t x, std::int32_t y);
    QVBoxLayout& Layout() const { return *layout_; }

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    TfrmMain& main_;

private:
    void PlaceAsKept(int columnsWidth);
    void KeepPlace();

    TSettings& settings_;
    const TListWindowSlot slot_;
    QVBoxLayout* layout_;
    QTreeView* view_;
    // A drag moves the window many times a second; the file is written once it rests.
    QTimer placeWrite_;
};

}  // namespace rw
