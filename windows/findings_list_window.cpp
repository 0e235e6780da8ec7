/*
 * Fills the findings list from a TFindings result, and turns an activated row back into a jump to
 * its room and, for cell rows, a cell selection. Each row holds only text: room X and Y, followed
 * by the layer, X and Y for a cell, or by the line number and the line's text for a script line.
 * RowActivated reads these values back by column.
 */
#include "windows/findings_list_window.h"

#include <QTreeWidget>

#include "level/room.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int RoomXColumn = 0;
constexpr int RoomYColumn = 1;
// The cell X and Y columns come after the Layer column, in the order of the header list passed to
// TItemListWindow.
constexpr int CellXColumn = 3;
constexpr int CellYColumn = 4;

}  // namespace

TfrmFindings::TfrmFindings(TfrmMain& main, TSettings& settings)
    : TItemListWindow(main, settings, lwsFindings, "frmFindings", QStringLiteral("Findings:"),
                      {{"Room X"}, {"Room Y"}, {"Layer", 50}, {"X", 40}, {"Y", 40}, {"Line", 50}, {"Text", 240}}, Qt::Window)
{
}

// Rows hold positions, not rooms, so that they outlive the rooms an edit takes away.
void TfrmFindings::ShowFindings(const TFindings& findings)
{
    Fill([&] {
        // Old rows are cleared first, so each call replaces the whole list.
        List().clear();
        QList<QTreeWidgetItem*> rows;
        rows.reserve(static_cast<qsizetype>(findings.Count()));
        for (const TCellFinding& cell : findings.Cells)
            rows.push_back(new QTreeWidgetItem(QStringList{QString::number(cell.Room->X()), QString::number(cell.Room->Y()),
                                                           QString::number(cell.Layer), QString::number(cell.X),
                                                           QString::number(cell.Y)}));
        // Line rows leave layer, X and Y empty, and RowActivated uses the empty X to tell them
        // apart from cell rows.
        for (const TLineFinding& line : findings.Lines)
            rows.push_back(new QTreeWidgetItem(
                QStringList{QString::number(line.Room->X()), QString::number(line.Room->Y()), QString(), QString(), QString(),
                            QString::number(line.Line),
                            ToQString(line.Room->ScriptLines[static_cast<std::size_t>(line.Line)])}));
        List().addTopLevelItems(rows);
    });
}

void TfrmFindings::RowActivated(QTreeWidgetItem& row)
{
    GoToRoom(row.text(RoomXColumn).toInt(), row.text(RoomYColumn).toInt());
    if (!row.text(CellXColumn).isEmpty())
        GuardEvent([&] { main_.SelectCell(row.text(CellXColumn).toInt(), row.text(CellYColumn).toInt()); });
}

}  // namespace rw
