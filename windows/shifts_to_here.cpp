/*
 * Shows the shifts that end in a given room. ShowRoom asks the level's shift list for those
 * leading to the room's position, keeps that list in shifts_, and stores each row's entry index
 * under EntryRole. Activating a row looks its entry up and sends the main window to the room the
 * shift starts from. ShowLevel empties both the rows and the list.
 */
#include "windows/shifts_to_here.h"

#include <QTreeWidget>

#include "level/level.h"

namespace rw {

namespace {

// Role on column 0 that holds the row's index into shifts_.
constexpr int EntryRole = Qt::UserRole;

}  // namespace

TfrmShiftsToHere::TfrmShiftsToHere(TfrmMain& main, TSettings& settings)
    : TItemListWindow(main, settings, lwsShiftsToHere, "frmShiftsToHere", QStringLiteral("Shifts To Here:"),
                      {{"From RoomX", 80}, {"From RoomY", 80}, {"From X"}, {"From Y"}, {"Index"}},
                      Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
}

void TfrmShiftsToHere::ShowRoom(const TPWRoom& room)
{
    Fill([&] {
        List().clear();
        // shifts_ is replaced in the same step as the rows, so every stored index refers to the
        // current list.
        shifts_ = room.Level.Shifts.ShiftsTo(room.X(), room.Y());
        QList<QTreeWidgetItem*> rows;
        for (std::size_t i = 0; i < shifts_.Count(); ++i) {
            const TPWShift& shift = shifts_[i];
            auto* row = new QTreeWidgetItem(QStringList{QString::number(shift.FromRoomX), QString::number(shift.FromRoomY),
                                                        QString::number(shift.FromX), QString::number(shift.FromY),
                                                        QString(QLatin1Char(shift.Index))});
            // The row keeps its entry index rather than positions parsed back from its text.
            row->setData(0, EntryRole, QVariant::fromValue(i));
            rows.push_back(row);
        }
        List().addTopLevelItems(rows);
    });
}

void TfrmShiftsToHere::ShowLevel(const TPWLevel*)
{
    Fill([&] {
        List().clear();
        shifts_ = {};
    });
}

void TfrmShiftsToHere::RowActivated(QTreeWidgetItem& row)
{
    const QVariant entry = row.data(0, EntryRole);
    // A row without an index is ignored.
    if (!entry.isValid())
        return;
    const TPWShift& shift = shifts_[entry.value<std::size_t>()];
    // Goes to the start room only; the shift's cell position is not used.
    GoToRoom(shift.FromRoomX, shift.FromRoomY);
}

}  // namespace rw
