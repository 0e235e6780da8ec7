#include "windows/wall_swim_list.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/wall_swim_checker.h"
#include "views/error_box.h"
#include "views/room_view.h"
#include "views/vg_line.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int MarkerWidth = 3;

// A row with its own copy of the finding, which outlives the checker.
class TWallSwimRow : public QTreeWidgetItem {
public:
    TWallSwimRow(const TWallSwim& swim, const TWallSwimOrder& order)
        : QTreeWidgetItem(QStringList{QString::number(swim.RoomX), QString::number(swim.RoomY), QString::number(swim.X1),
                                      QString::number(swim.Y1), QString::number(swim.X2), QString::number(swim.Y2)}),
          Swim(swim),
          order_(order)
    {
    }

    // The list always sorts ascending on column 0; the order decides the rest.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return order_.Compare(Swim, static_cast<const TWallSwimRow&>(other).Swim) < 0;
    }

    const TWallSwim Swim;

private:
    const TWallSwimOrder& order_;
};

}  // namespace

TfrmWallSwimList::TfrmWallSwimList(TfrmMain& main)
    : TListWindow(main, "frmWallSwimList", QStringLiteral("Wall swims:"),
                  {{"Room X"}, {"Room Y"}, {"X1", 40}, {"Y1", 40}, {"X2", 40}, {"Y2", 40}}, Qt::Window),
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
    connect(&List(), &QTreeWidget::itemSelectionChanged, this, [this] { GuardEvent([this] { ShowMarker(); }); });
}

TfrmWallSwimList::~TfrmWallSwimList() = default;

void TfrmWallSwimList::ShowResults(const TWallSwimChecker& checker)
{
    ClearResults();
    Fill([&] {
        const QSignalBlocker blocker(List());
        QList<QTreeWidgetItem*> rows;
        rows.reserve(checker.Count());
        for (const TWallSwim& swim : checker.Findings())
            rows.push_back(new TWallSwimRow(swim, order_));
        List().addTopLevelItems(rows);
        status_->setText(QStringLiteral("WallSwims found: %1").arg(checker.Count()));
        Sort();
    });
}

void TfrmWallSwimList::ClearResults()
{
    RemoveMarker();
    Fill([&] {
        const QSignalBlocker blocker(List());
        List().clear();
    });
}

QString TfrmWallSwimList::StatusText() const { return status_->text(); }

void TfrmWallSwimList::closeEvent(QCloseEvent* event)
{
    RemoveMarker();
    TListWindow::closeEvent(event);
}

void TfrmWallSwimList::RowActivated(QTreeWidgetItem& row)
{
    const TWallSwim& swim = static_cast<const TWallSwimRow&>(row).Swim;
    GoToRoom(swim.RoomX, swim.RoomY);
}

// The room view keeps the line only while the finding's room is shown.
void TfrmWallSwimList::ShowMarker()
{
    const auto* row = static_cast<const TWallSwimRow*>(FocusedRow());
    if (!row)
        return;
    TPWRoomView& view = main_.RoomView();
    if (!marker_) {
        marker_ = std::make_unique<TVGLine>(0, 0, 0, 0, RgbColor(255, 0, 0), MarkerWidth);
        view.AddShape(*marker_);
    }
    QPoint start;
    QPoint end;
    view.CellToPixel({0, 0}, {row->Swim.X1, row->Swim.Y1}, start);
    view.CellToPixel({0, 0}, {row->Swim.X2, row->Swim.Y2}, end);
    marker_->X1 = start.x();
    marker_->Y1 = start.y();
    marker_->X2 = end.x();
    marker_->Y2 = end.y();
    marker_->Room = row->Swim.Room;
    marker_->Changed();
}

void TfrmWallSwimList::RemoveMarker()
{
    if (!marker_)
        return;
    main_.RoomView().RemoveShape(*marker_);
    marker_.reset();
}

void TfrmWallSwimList::HeaderClicked(int column)
{
    order_.Click(column);
    Sort();
}

void TfrmWallSwimList::Sort() { List().sortItems(0, Qt::AscendingOrder); }

}  // namespace rw
