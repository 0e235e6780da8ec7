#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace rw {

class TfrmMain;

struct TListColumn {
    const char* Caption;
    int Width = 0;  // 0 keeps the list's default width
};

// A window that lists what the level or a check holds in a read-only report list and sends the
// main window to the room of an entry. It lives as long as the main window; closing it only
// hides it. The window's object name is its form name, the list's is lvList.
class TListWindow : public QWidget {
public:
    QTreeWidget& List() const { return *list_; }

protected:
    TListWindow(TfrmMain& main, const char* name, const QString& caption, std::initializer_list<TListColumn> columns,
                Qt::WindowFlags flags);

    // Changes the rows in one list update, so that the list repaints once.
    template <typename Body>
    void Fill(Body&& body)
    {
        BeginFill();
        try {
            body();
        } catch (...) {
            EndFill();
            throw;
        }
        EndFill();
    }
    // The row with the focus, or none.
    QTreeWidgetItem* FocusedRow() const;
    // Runs on a double-click or Enter on a row, while a row has the focus.
    virtual void RowActivated(QTreeWidgetItem& row);
    // The main window's GoToRoom, with a failure shown in an error box.
    void GoToRoom(std::int32_t x, std::int32_t y);
    QVBoxLayout& Layout() const { return *layout_; }

    TfrmMain& main_;

private:
    void BeginFill();
    void EndFill();

    QVBoxLayout* layout_;
    QTreeWidget* list_;
};

}  // namespace rw
