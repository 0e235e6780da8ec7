/*
 * Lists the installed levels so the user can choose one. Scan fills entries_ through
 * ScanInstalledLevels and adds one row per entry that shows only its folder. A TWorldParamUpdater
 * then reports each level's name and author, and the report is queued through the event loop to
 * ShowParams, which fills the row's other two columns. Each row stores its entry's index, so OK,
 * double-click and Enter map the current row back to entries_ and store its Path before accepting.
 * ShowModal scans first and opens the dialog only when levels were found.
 */
#include "windows/installed_level_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "views/dialog_keys.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

// The data role on column 0 that holds a row's index into entries_.
constexpr int EntryRole = Qt::UserRole;

}  // namespace

TdlgInstalledLevelList::TdlgInstalledLevelList(std::string gameFolder, const QString& caption)
    : gameFolder_(std::move(gameFolder))
{
    setObjectName(QStringLiteral("dlgInstalledLevelList"));
    KeepKeysInDialog(*this);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Installed Levels:") : caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(772, 536);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QFrame* pMain = LoweredPanel(*this, "pMain");
    auto* mainLayout = new QVBoxLayout(pMain);
    mainLayout->setContentsMargins(8, 4, 8, 8);
    mainLayout->addWidget(Named(BoldLabel(QStringLiteral("Choose a level:"), *pMain), "lWorlds"));
    lvWorld = Named(new QTreeWidget(pMain), "lvWorld");
    lvWorld->setRootIsDecorated(false);
    lvWorld->setUniformRowHeights(true);
    lvWorld->setSelectionMode(QAbstractItemView::SingleSelection);
    lvWorld->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvWorld->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvWorld->setAllColumnsShowFocus(true);
    lvWorld->header()->setSectionsClickable(false);
    lvWorld->setHeaderLabels({QStringLiteral("Folder"), QStringLiteral("Level Name"), QStringLiteral("Author")});
    lvWorld->setColumnWidth(0, 250);
    lvWorld->setColumnWidth(1, 150);
    lvWorld->setColumnWidth(2, 150);
    connect(lvWorld, &QTreeWidget::itemDoubleClicked, this, [this] { tlOKClick(); });
    mainLayout->addWidget(lvWorld);
    layout->addWidget(pMain, 1);

    const TDialogButtons buttons = MakeDialogButtons(*this, QStringLiteral("&OK"), QStringLiteral("&Cancel"), 0);
    // OK takes the left half of the row, Cancel the rest.
    buttons.Cancel->setMaximumWidth(QWIDGETSIZE_MAX);
    static_cast<QHBoxLayout*>(buttons.Panel->layout())->setStretchFactor(buttons.Cancel, 1);
    buttons.Ok->OnClick = [this](TThinIcoButton&) { tlOKClick(); };
    layout->addWidget(buttons.Panel);
}

TdlgInstalledLevelList::~TdlgInstalledLevelList() = default;

int TdlgInstalledLevelList::ShowModal()
{
    const TInstalledScan scan = Scan();
    // Without levels the scan's own TInstalledScan value is returned instead of exec's Accepted or
    // Rejected, so callers compare the result against the TInstalledScan values.
    return scan == isLevelsFound ? exec() : scan;
}

TInstalledScan TdlgInstalledLevelList::Scan()
{
    // The previous reader stops before entries_ is refilled, so it cannot report into the vector
    // being replaced. Results it already queued can still arrive, and ShowParams bounds-checks
    // them.
    updater_.reset();
    lvWorld->clear();
    const TInstalledScan result = ScanInstalledLevels(gameFolder_, entries_);
    if (result != isLevelsFound)
        return result;
    // With updates off while the rows are added, the list repaints once instead of once per row.
    lvWorld->setUpdatesEnabled(false);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        auto* row = new QTreeWidgetItem(lvWorld, {ToQString(entries_[index].DirName), QString(), QString()});
        // The row remembers its entry by index; ShowParams and tlOKClick find the entry through
        // it.
        row->setData(0, EntryRole, QVariant::fromValue(index));
    }
    lvWorld->setUpdatesEnabled(true);
    // No row has the focus until the user picks one: Enter alone chooses nothing, and the first
    // arrow key goes to the first row.
    lvWorld->setCurrentIndex(QModelIndex());
    // Results come back through the event loop, which drops them once the dialog is gone.
    updater_ = std::make_unique<TWorldParamUpdater>(entries_, [this](std::size_t index, const std::string& name,
                                                                     const std::string& author) {
        // Copies of index, name and author travel with the queued call, so it does not refer to
        // the callback's arguments after the callback returns.
        QMetaObject::invokeMethod(this, [this, index, name, author] { ShowParams(index, name, author); }, Qt::QueuedConnection);
    });
    return isLevelsFound;
}

void TdlgInstalledLevelList::ShowParams(std::size_t index, const std::string& name, const std::string& author)
{
    // A result queued before a rescan can name an index past the new entries; it is dropped.
    if (index >= entries_.size())
        return;
    entries_[index].LevelName = name;
    entries_[index].LevelAuthor = author;
    // Searches every row for the stored index instead of assuming that row i is entry i. Each
    // match gets the name in column 1 and the author in column 2.
    for (int i = 0; i < lvWorld->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvWorld->topLevelItem(i);
        if (row->data(0, EntryRole).value<std::size_t>() == index) {
            row->setText(1, ToQString(name));
            row->setText(2, ToQString(author));
        }
    }
}

void TdlgInstalledLevelList::tlOKClick()
{
    const QTreeWidgetItem* row = lvWorld->currentItem();
    // With no current row, as right after Scan, OK, Enter and double-click choose nothing and the
    // dialog stays open.
    if (!row)
        return;
    selectedFolder_ = entries_[row->data(0, EntryRole).value<std::size_t>()].Path;
    accept();
}

void TdlgInstalledLevelList::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter go through tlOKClick, so they accept only when a row is current; Escape
    // rejects; every other key gets QDialog's handling.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tlOKClick();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TdlgInstalledLevelList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus moves to the list once the dialog is shown, so the arrow keys move within it at once.
    lvWorld->setFocus();
}

}  // namespace rw
