#include "windows/list_window.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "views/error_box.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int DefaultColumnWidth = 50;

}  // namespace

TListWindow::TListWindow(TfrmMain& main, const char* name, const QString& caption,
                         std::initializer_list<TListColumn> columns, Qt::WindowFlags flags)
    : QWidget(&main, flags), main_(main), layout_(new QVBoxLayout(this)), list_(new QTreeWidget(this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(list_);

    list_->setObjectName(QStringLiteral("lvList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionsClickable(false);
    list_->header()->setSectionsMovable(false);
    list_->header()->setDefaultSectionSize(DefaultColumnWidth);
    QStringList captions;
    for (const TListColumn& column : columns)
        captions.push_back(QString::fromLatin1(column.Caption));
    list_->setHeaderLabels(captions);
    int index = 0;
    for (const TListColumn& column : columns) {
        if (column.Width > 0)
            list_->setColumnWidth(index, column.Width);
        ++index;
    }
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (QTreeWidgetItem* row = FocusedRow())
            RowActivated(*row);
    });
}

QTreeWidgetItem* TListWindow::FocusedRow() const { return list_->currentItem(); }

void TListWindow::RowActivated(QTreeWidgetItem&) {}

void TListWindow::GoToRoom(std::int32_t x, std::int32_t y)
{
    GuardEvent([&] { main_.GoToRoom(x, y); });
}

void TListWindow::BeginFill() { list_->setUpdatesEnabled(false); }

void TListWindow::EndFill() { list_->setUpdatesEnabled(true); }

}  // namespace rw
