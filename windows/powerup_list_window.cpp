/*
 * Fills the Powerups list from a TPowerupList scan of the level and goes to a row's room when the
 * row is activated. The room coordinates are read back from the row's own text in columns 1 and 2.
 */
#include "windows/powerup_list_window.h"

#include <QTreeWidget>

#include "analysis/powerup_list.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

constexpr int RoomXColumn = 1;
constexpr int RoomYColumn = 2;

}  // namespace

TfrmViewPowerups::TfrmViewPowerups(TfrmMain& main, TSettings& settings)
    : TItemListWindow(main, settings, lwsPowerups, "frmViewPowerups", QStringLiteral("Powerups:"),
                      {{"Type", 60}, {"RoomX"}, {"RoomY"}, {"X"}, {"Y"}}, Qt::Window)
{
}

void TfrmViewPowerups::ShowLevel(const TPWLevel* level)
{
    TPowerupList powerups;
    // When the window is hidden or there is no level, the scan is skipped, so Fill only clears the
    // list.
    if (level && isVisible())
        powerups.Scan(*level);
    Fill([&] {
        List().clear();
        QList<QTreeWidgetItem*> rows;
        for (const TPowerup& powerup : powerups.Entries())
            rows.push_back(new QTreeWidgetItem(QStringList{ToQString(PowerupName(powerup.Kind)), QString::number(powerup.RoomX),
                                                           QString::number(powerup.RoomY), QString::number(powerup.X),
                                                           QString::number(powerup.Y)}));
        List().addTopLevelItems(rows);
    });
}

void TfrmViewPowerups::RowActivated(QTreeWidgetItem& row)
{
    bool xIsInteger = false;
    bool yIsInteger = false;
    // toInt reports through the flags whether the text is an integer; a row whose room cells are
    // not integers does nothing.
    const int x = row.text(RoomXColumn).toInt(&xIsInteger);
    const int y = row.text(RoomYColumn).toInt(&yIsInteger);
    if (xIsInteger && yIsInteger)
        GoToRoom(x, y);
}

}  // namespace rw
