/*
 * Reports the window's state and runs its checks. The progress panel, the status bar panels and
 * the enabled state of commands are refreshed from the current level and room. Log lines are
 * queued in logBacklog_ and added to the log memo in slices on the event loop. The wall-swim and
 * link checks fill their result windows. BeginProgress and EndProgress must come in pairs, because
 * each Begin pushes an override cursor that only End takes off.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "analysis/link_checker.h"
#include "analysis/wall_swim_run.h"
#include "app/log.h"
#include "editing/level_document.h"
#include "level/level.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "windows/folder_name.h"
#include "windows/link_list_window.h"
#include "windows/main_window.h"
#include "windows/wall_swim_list.h"
#include "windows/wall_swim_progress.h"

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
    // repaint is used rather than update, which would wait until the work ends.
    pbMain->repaint();
    lProgress->repaint();
}

// at throws std::out_of_range for a panel outside sbMain; a negative panel becomes a huge index
// after the cast and throws too.
QString TfrmMain::StatusText(int panel) const { return sbMain.at(static_cast<std::size_t>(panel))->text(); }

void TfrmMain::UpdateStatusBar()
{
    const TPWLevel* level = CurrentLevel();
    const QString none = QStringLiteral("---");
    sbMain[0]->setText(level ? QStringLiteral("[%1, %2]").arg(CurrentX()).arg(CurrentY()) : none);
    // The second panel shows the level's folder name, with " *" added while it has unsaved
    // changes.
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
                            actToolsDuplicateAllRooms, actToolsMultiRoomParam, actGotoRoom, actGotoNextRoom, actGotoPreviousRoom,
                            actFileExportWorldPicture})
        action->setEnabled(rooms && action->property("handled").toBool());
    for (QAction* action : {actEditDeleteRooms, actEditMoveRooms, actEditFindReplace})
        action->setEnabled(rooms && action->property("handled").toBool());
    for (QAction* action : {actFileLevelProperties, actEditAddRoom})
        action->setEnabled(level && action->property("handled").toBool());
    // The map menu items copy the state of their commands, so they must be set after those
    // commands.
    pmiDuplicate->setEnabled(actToolsDuplicateAllRooms->isEnabled());
    pmiChangeParams->setEnabled(actToolsMultiRoomParam->isEnabled());
    pmiMoveRooms->setEnabled(actEditMoveRooms->isEnabled());
    pmiDeleteRooms->setEnabled(actEditDeleteRooms->isEnabled());
    const std::array<bool, 3> shifts = navigation_.ShiftsToFollow();
    for (std::size_t i = 0; i < shifts.size(); ++i)
        actFollowShift[i]->setEnabled(shifts[i]);
    CellToolChanged();
}

void TfrmMain::OnLogUpdate(TPWLog& log)
{
    // A backlog that is already waiting means a slice is already queued, so the new lines join it
    // and no second chain starts.
    const bool appending = !logBacklog_.isEmpty();
    for (const std::string& line : log.Pending())
        logBacklog_.push_back(ToQString(line));
    if (!appending)
        AppendLogSlice();
}

// A line at a time, the twenty thousand lines of a large level's wall-swim check took seconds;
// at once, a fifth of a second. A slice a turn keeps the window answering.
void TfrmMain::AppendLogSlice()
{
    constexpr qsizetype LinesPerSlice = 200;
    if (logBacklog_.isEmpty())
        return;
    // For example, 450 waiting lines go out as 200, 200 and 50, each slice running after the
    // events queued before it.
    const qsizetype count = std::min(logBacklog_.size(), LinesPerSlice);
    mLog->appendPlainText(QStringList(logBacklog_.begin(), logBacklog_.begin() + count).join(u'\n'));
    logBacklog_.erase(logBacklog_.begin(), logBacklog_.begin() + count);
    if (!logBacklog_.isEmpty())
        QTimer::singleShot(0, this, [this] { AppendLogSlice(); });
}

// The check runs on a thread of its own while the window answers; the progress window is modal,
// so nothing changes the level meanwhile.
void TfrmMain::actCheckWallSwimExecute()
{
    if (!CurrentLevel())
        return;
    TWallSwimRun run(*CurrentLevel(), &log_);
    // Nothing is shown when the wait returns false.
    if (!WaitShowingProgress(*this, run))
        return;
    frmWallSwimList->ShowResults(run.Checker(), *CurrentLevel());
    frmWallSwimList->show();
    if (run.Checker().Count() == 0)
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
        // The list window is hidden on an empty result, so a list from an earlier check does not
        // stay open.
        frmLinkList->hide();
        Dialogs.ShowMessage(*this, QStringLiteral("No link problems found"));
        return;
    }
    frmLinkList->show();
}

}  // namespace rw
