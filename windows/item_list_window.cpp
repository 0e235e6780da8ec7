/*
 * A TListWindow over a QTreeWidget with one column per TListColumn. Activating a row calls
 * RowActivated with the focused row; subclasses override it, and the base version does nothing.
 */
#include "windows/item_list_window.h"

namespace rw {

namespace {

QTreeWidget* ListOfColumns(std::size_t count)
{
    auto* list = new QTreeWidget;
    list->setColumnCount(static_cast<int>(count));
    return list;
}

}  // namespace

TItemListWindow::TItemListWindow(TfrmMain& main, TSettings& settings, TListWindowSlot slot, const char* name,
                                 const QString& caption, std::initializer_list<TListColumn> columns, Qt::WindowFlags flags)
    : TListWindow(main, settings, slot, name, caption, ListOfColumns(columns.size()), columns, flags)
{
    // Acts on the focused row rather than on the signal's item, and does nothing when no row has
    // the focus.
    connect(&List(), &QTreeWidget::itemActivated, this, [this] {
        if (QTreeWidgetItem* row = FocusedRow())
            RowActivated(*row);
    });
}

void TItemListWindow::RowActivated(QTreeWidgetItem&) {}

}  // namespace rw
