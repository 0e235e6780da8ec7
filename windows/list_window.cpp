/*
 * Builds the frame that the report-list windows share: a margin-free layout around the given tree
 * view, with read-only single-row selection and fixed column widths taken from the column list.
 * The window's first place comes from the settings, or from the columns' total width. Each move or
 * resize of a shown window stores its place in the settings and restarts a one-second single-shot
 * timer. When the timer fires, the change is announced through settings_.Changed, and hiding the
 * window announces a pending change at once. Calls out to settings and to the main window run
 * inside GuardEvent.
 */
#include "windows/list_window.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "views/error_box.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int DefaultColumnWidth = 50;
constexpr int DefaultHeight = 320;
constexpr int PlaceWriteDelayMs = 1000;

}  // namespace

TListWindow::TListWindow(TfrmMain& main, TSettings& settings, TListWindowSlot slot, const char* name,
                         const QString& caption, QTreeView* list, std::initializer_list<TListColumn> columns,
                         Qt::WindowFlags flags)
    : QWidget(&main, flags), main_(main), settings_(settings), slot_(slot), layout_(new QVBoxLayout(this)), view_(list)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(view_);

    view_->setObjectName(QStringLiteral("lvList"));
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAllColumnsShowFocus(true);
    view_->header()->setSectionsClickable(false);
    view_->header()->setSectionsMovable(false);
    // Each column keeps its width, as in a report list; a stretched last one would not shrink
    // back below the width it once had.
    view_->header()->setStretchLastSection(false);
    view_->header()->setDefaultSectionSize(DefaultColumnWidth);
    int index = 0;
    int columnsWidth = 0;
    for (const TListColumn& column : columns) {
        view_->model()->setHeaderData(index, Qt::Horizontal, QString::fromLatin1(column.Caption));
        // A width of 0 means the column uses the 50-pixel default. For example, the columns
        // {"Kind", 170} and {"Room X"} add 170 + 50 = 220 to columnsWidth.
        const int width = column.Width > 0 ? column.Width : DefaultColumnWidth;
        view_->setColumnWidth(index, width);
        columnsWidth += width;
        ++index;
    }
    // The columns' total is the width to use when the settings keep no place for this slot.
    PlaceAsKept(columnsWidth);
    placeWrite_.setSingleShot(true);
    placeWrite_.setInterval(PlaceWriteDelayMs);
    // The settings are announced as changed only after the timer has run its full second without a
    // new start.
    connect(&placeWrite_, &QTimer::timeout, this, [this] { GuardEvent([this] { settings_.Changed(); }); });
}

// Without a kept place the window opens wide enough for every column and a vertical scroll bar.
void TListWindow::PlaceAsKept(int columnsWidth)
{
    // A kept place is used exactly as stored, with no check against the column widths.
    if (const auto& place = settings_.ListWindowPlaces[slot_]) {
        move(place->Left, place->Top);
        resize(place->Width, place->Height);
        return;
    }
    const int frame = 2 * view_->frameWidth();
    // The width is the columns' total plus the view frame on both sides plus one scroll bar. The
    // height is a fixed 320.
    resize(columnsWidth + frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_), DefaultHeight);
}

void TListWindow::GoToRoom(std::int32_t x, std::int32_t y)
{
    GuardEvent([&] { main_.GoToRoom(x, y); });
}

void TListWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    KeepPlace();
}

void TListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    KeepPlace();
}

void TListWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A change still waiting on the timer is announced now instead of being lost while the window
    // is hidden.
    if (placeWrite_.isActive()) {
        placeWrite_.stop();
        GuardEvent([this] { settings_.Changed(); });
    }
}

// Only a shown window has a place of the user's; a hidden one gets its events when shown.
void TListWindow::KeepPlace()
{
    if (!isVisible())
        return;
    const TWindowPlace place{x(), y(), width(), height()};
    // An unchanged place does not restart the timer, so repeated events of the same size cause no
    // write.
    if (settings_.ListWindowPlaces[slot_] == place)
        return;
    settings_.ListWindowPlaces[slot_] = place;
    // start restarts a running timer, so the announcement comes one second after the last move of
    // a drag.
    placeWrite_.start();
}

}  // namespace rw
