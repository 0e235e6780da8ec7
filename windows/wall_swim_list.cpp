/*
 * Lists wall-swim findings from a checker and marks the selected one with a red line in the main
 * window's room view. ShowResults fills the model, sorts it in the header order, and follows the
 * level. A selection change builds or moves the marker, and activating a row goes to the finding's
 * room. The marker is added to the view on first use, and ClearResults and closing remove it. The
 * level's change announcements place the line again in whichever room then stands at the finding's
 * position.
 */
#include "windows/wall_swim_list.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/wall_swim_checker.h"
#include "level/level.h"
#include "views/error_box.h"
#include "views/room_view.h"
#include "views/vg_line.h"
#include "windows/main_window.h"
#include "windows/wall_swim_model.h"

namespace rw {

namespace {

// Width of the marker line.
constexpr int MarkerWidth = 3;

QTreeView* ListOf(QAbstractItemModel* model)
{
    auto* list = new QTreeView;
    // The model is parented to the list, so it is destroyed with it; building the list here lets
    // the base class receive it and rows_ read it back.
    model->setParent(list);
    list->setModel(model);
    return list;
}

}  // namespace

TfrmWallSwimList::TfrmWallSwimList(TfrmMain& main, TSettings& settings)
    : TListWindow(main, settings, lwsWallSwims, "frmWallSwimList", QStringLiteral("Wall swims:"),
                  ListOf(new TWallSwimModel), {{"Room X"}, {"Room Y"}, {"X1", 40}, {"Y1", 40}, {"X2", 40}, {"Y2", 40}},
                  Qt::Window),
      rows_(static_cast<TWallSwimModel*>(View().model())),
      status_(new QLabel(this))
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sbMain"));
    bar->setSizeGripEnabled(true);
    status_->setTextFormat(Qt::PlainText);
    bar->addWidget(status_, 1);
    Layout().addWidget(bar);
    List().header()->setSectionsClickable(true);
    connect(List().header(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column); });
    connect(List().selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardEvent([this] { ShowMarker(); }); });
    // Activating a row goes to the room of the current finding.
    connect(&List(), &QAbstractItemView::activated, this, [this] { RowActivated(List().currentIndex()); });
}

TfrmWallSwimList::~TfrmWallSwimList() = default;

void TfrmWallSwimList::ShowResults(const TWallSwimChecker& checker, TPWLevel& level)
{
    // The marker is removed first, since it belongs to a finding of the old results.
    ClearResults();
    Follow(&level);
    rows_->SetFindings(checker.Findings());
    // Sorting after the new findings keeps the user's chosen column order.
    rows_->Sort(order_);
    status_->setText(QStringLiteral("WallSwims found: %1").arg(checker.Count()));
}

void TfrmWallSwimList::ShowLevel(TPWLevel* level)
{
    ClearResults();
    Follow(level);
}

void TfrmWallSwimList::ClearResults()
{
    // The marker goes before the findings, because it was built from one of them.
    RemoveMarker();
    rows_->SetFindings({});
}

QString TfrmWallSwimList::StatusText() const { return status_->text(); }

void TfrmWallSwimList::closeEvent(QCloseEvent* event)
{
    // Closing takes the line out of the room view.
    RemoveMarker();
    TListWindow::closeEvent(event);
}

void TfrmWallSwimList::RowActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The row number picks the finding through the model.
    const TWallSwim& swim = rows_->Finding(index.row());
    GoToRoom(swim.RoomX, swim.RoomY);
}

void TfrmWallSwimList::ShowMarker()
{
    const QModelIndex focused = List().currentIndex();
    if (!focused.isValid())
        return;
    const TWallSwim& swim = rows_->Finding(focused.row());
    TPWRoomView& view = main_.RoomView();
    // Only one line is ever created; later selections move it.
    if (!marker_) {
        marker_ = std::make_unique<TVGLine>(0, 0, 0, 0, RgbColor(255, 0, 0), MarkerWidth);
        view.AddShape(*marker_);
    }
    QPoint start;
    QPoint end;
    // Both ends are converted the same way, from cell to pixel coordinates.
    view.CellToPixel({0, 0}, {swim.X1, swim.Y1}, start);
    view.CellToPixel({0, 0}, {swim.X2, swim.Y2}, end);
    marker_->X1 = start.x();
    marker_->Y1 = start.y();
    marker_->X2 = end.x();
    marker_->Y2 = end.y();
    // The room position is kept, so the marker can find its room again after the level changes.
    markerRoom_ = {swim.RoomX, swim.RoomY};
    PlaceMarkerInRoom();
}

// The room view keeps the line only while the finding's room is shown; with no room there the
// line shows nowhere (a shape without a room would show in every room).
void TfrmWallSwimList::PlaceMarkerInRoom()
{
    // The room is looked up again each time, so a room added, removed or moved at that position is
    // picked up; without a level the line hides.
    marker_->Room = level_ ? level_->RoomAt(markerRoom_.x(), markerRoom_.y()) : nullptr;
    marker_->Visible = marker_->Room != nullptr;
    marker_->Changed();
}

void TfrmWallSwimList::RemoveMarker()
{
    if (!marker_)
        return;
    // The shape leaves the view before it is destroyed.
    main_.RoomView().RemoveShape(*marker_);
    marker_.reset();
}

void TfrmWallSwimList::HeaderClicked(int column)
{
    // The clicked column updates order_, and the rows are sorted again in that order.
    order_.Click(column);
    rows_->Sort(order_);
}

void TfrmWallSwimList::LevelChanged(TPWLevel&)
{
    // A level change only matters while a marker exists.
    if (marker_)
        PlaceMarkerInRoom();
}

void TfrmWallSwimList::Follow(TPWLevel* level)
{
    // Following the same level again would register twice; it returns first.
    if (level_ == level)
        return;
    // Unregisters from the old level before switching, so no announcement arrives from a level no
    // longer followed.
    if (level_)
        level_->OnChanged.Remove<&TfrmWallSwimList::LevelChanged>(this);
    level_ = level;
    if (level_)
        level_->OnChanged.Add<&TfrmWallSwimList::LevelChanged>(this);
}

}  // namespace rw
