/*
 * Lists every shift of a level in a tool window, one row per shift with its two room positions,
 * two cell positions and index letter. A context menu, whose default action is "Go to \"To\"",
 * sends the main window to either end of the focused row through GoToColumns. Rows are rebuilt
 * only when ShowLevel is called.
 */
#include "windows/shift_list_window.h"

#include <QMenu>
#include <QTreeWidget>

#include "level/level.h"

namespace rw {

namespace {

// Column of "To Room X"; "To Room Y" follows it, as GoToColumns expects.
constexpr int ToRoomColumn = 4;
// "From RoomX" is column 0 and "From RoomY" column 1.
constexpr int FromRoomColumn = 0;

}  // namespace

TfrmShiftList::TfrmShiftList(TfrmMain& main, TSettings& settings)
    : TItemListWindow(main, settings, lwsShiftList, "frmShiftList", QStringLiteral("All Shifts:"),
                      {{"From RoomX"}, {"From RoomY"}, {"From X"}, {"From Y"}, {"To Room X"}, {"To Room Y"}, {"To X"}, {"To Y"}, {"Index"}},
                      Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pmShifts(new QMenu(this))
{
    pmShifts->setObjectName(QStringLiteral("pmShifts"));
    QAction* goToTo = pmShifts->addAction(QStringLiteral("Go to \"To\""), this, [this] { GoToColumns(ToRoomColumn); });
    goToTo->setObjectName(QStringLiteral("pmiGoToTo"));
    pmShifts->setDefaultAction(goToTo);
    pmShifts->addAction(QStringLiteral("Go to \"From\""), this, [this] { GoToColumns(FromRoomColumn); })
        ->setObjectName(QStringLiteral("pmiGoToFrom"));
    List().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&List(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { pmShifts->popup(List().viewport()->mapToGlobal(point)); });
}

void TfrmShiftList::ShowLevel(const TPWLevel* level)
{
    Fill([&] {
        List().clear();
        // A null level leaves the list empty.
        if (!level)
            return;
        // Rows are gathered first and added in one call.
        QList<QTreeWidgetItem*> rows;
        for (const TPWShift& shift : level->Shifts) {
            QStringList texts;
            for (std::int32_t value : {shift.FromRoomX, shift.FromRoomY, shift.FromX, shift.FromY, shift.ToRoomX,
                                       shift.ToRoomY, shift.ToX, shift.ToY})
                texts.push_back(QString::number(value));
            // The index shows as its single Latin-1 character.
            texts.push_back(QString(QLatin1Char(shift.Index)));
            rows.push_back(new QTreeWidgetItem(texts));
        }
        List().addTopLevelItems(rows);
    });
}

void TfrmShiftList::GoToColumns(int x)
{
    // With no focused row nothing happens; the room position is read back from the row's text.
    if (const QTreeWidgetItem* row = FocusedRow())
        GoToRoom(row->text(x).toInt(), row->text(x + 1).toInt());
}

}  // namespace rw
