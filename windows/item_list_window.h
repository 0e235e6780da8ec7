#pragma once

#include <QTreeWidget>

#include "windows/list_window.h"

namespace rw {

// A list window whose rows are items of their own, for lists of a few thousand rows at most.
class TItemListWindow : public TListWindow {
public:
    QTreeWidget& List() const { return static_cast<QTreeWidget&>(View()); }

protected:
    TItemListWindow(TfrmMain& main, TSettings& settings, TListWindowSlot slot, const char* name, const QString& caption,
                    std::initializer_list<TListColumn> columns, Qt::WindowFlags flags);

    // Changes the rows in one list update, so that the list repaints once.
    template <typename Body>
    void Fill(Body&& body)
    {
        List().setUpdatesEnabled(false);
        try {
            body();
        } catch (...) {
            List().setUpdatesEnabled(true);
            throw;
        }
        List().setUpdatesEnabled(true);
    }
    // The row with the focus, or none.
    QTreeWidgetItem* FocusedRow() const { return List().currentItem(); }
    // Runs on a double-click or Enter on a row, while a row has the focus.
    virtual void RowActivated(QTreeWidgetItem& row);
};

}  // namespace rw
