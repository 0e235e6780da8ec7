#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>

#include "analysis/link_checker.h"
#include "analysis/wall_swim_checker.h"
#include "app/log.h"
#include "editing/level_document.h"
#include "level/level.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "windows/folder_name.h"
#include "windows/link_list_window.h"
#include "windows/main_window.h"
#include "windows/wall_swim_list.h"

namespace rw {

void TfrmMain::BeginProgress(const QString& text)
{
    pbMain->setValue(0);
    lProgress->setText(text);
    pProgress->show();
    pProgress->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmMain::EndProgress()
{
    QApplication::restoreOverrideCursor();
    pProgress->hide();
}

// The work runs on the main thread and blocks the event loop, so the panel paints at once.
void TfrmMain::OnWorkProgress(int position, int total, const std::string& text)
{
    pbMain->setMaximum(total);
    pbMain->setValue(position);
    lProgress->setText(ToQString(text));
    pbMain->repaint();
    lProgress->repaint();
}

QString TfrmMain::StatusText(int panel) const { return sbMain.at(static_cast<std::size_t>(panel))->text(); }

void TfrmMain::UpdateStatusBar()
{
    const TPWLevel* level = CurrentLevel();
    const QString none = QStringLiteral("---");
    sbMain[0]->setText(level ? QStringLiteral("[%1, %2]").arg(CurrentX()).arg(CurrentY()) : none);
    sbMain[1]->setText(level ? ToQString(FolderName(level->FileName())) + (level->Modified ? QStringLiteral(" *") : QString())
                             : QStringLiteral("(no level loaded)"));
    sbMain[2]->setText(level ? QStringLiteral("Rooms: %1").arg(level->Rooms().size()) : none);
    const TPWRoom* room = CurrentRoom();
    sbMain[3]->setText(room ? QStringLiteral("T: %1 / %2").arg(room->Param(TilesetA)).arg(room->Param(TilesetB)) : none);
}

void TfrmMain::UpdateCommandStates()
{
    const TPWLevel* level = CurrentLevel();
    const bool rooms = level && !level->Rooms().empty();
    for (QAction* action : {actViewShifts, actViewPowerups, actCheckWallSwim, actCheckL3Grass, actCheckUnassignedEvents,
                            actToolsDuplicateAllRooms, actToolsMultiRoomParam})
        action->setEnabled(rooms && action->property("handled").toBool());
    pmiDuplicate->setEnabled(rooms && actToolsDuplicateAllRooms->property("handled").toBool());
    pmiChangeParams->setEnabled(rooms && actToolsMultiRoomParam->property("handled").toBool());
    const std::array<bool, 3> shifts = navigation_.ShiftsToFollow();
    for (std::size_t i = 0; i < shifts.size(); ++i)
        actFollowShift[i]->setEnabled(shifts[i]);
}

void TfrmMain::OnLogUpdate(TPWLog& log)
{
    for (const std::string& line : log.Pending())
        mLog->appendPlainText(ToQString(line));
}

void TfrmMain::actCheckWallSwimExecute()
{
    if (!CurrentLevel())
        return;
    TWallSwimChecker checker(&log_);
    BeginProgress(QStringLiteral("Checking..."));
    checker.OnProgress = [this](TWallSwimChecker&, int position, int total, const std::string& text) {
        OnWorkProgress(position, total, text);
    };
    try {
        checker.Check(*CurrentLevel());
    } catch (...) {
        EndProgress();
        throw;
    }
    EndProgress();
    frmWallSwimList->ShowResults(checker);
    frmWallSwimList->show();
    if (checker.Count() == 0)
        Dialogs.ShowMessage(*this, QStringLiteral("No wallswims detected"));
}

void TfrmMain::actCheckL3GrassExecute() { Dialogs.ShowMessage(*this, QStringLiteral("Not implemented yet")); }

void TfrmMain::actCheckUnassignedEventsExecute()
{
    if (!CurrentLevel())
        return;
    const std::vector<TLinkFinding> findings = CheckLinks(*CurrentLevel());
    frmLinkList->ShowResults(findings);
    if (findings.empty()) {
        frmLinkList->hide();
        Dialogs.ShowMessage(*this, QStringLiteral("No link problems found"));
        return;
    }
    frmLinkList->show();
}

}  // namespace rw
