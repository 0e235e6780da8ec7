/*
 * Runs the find and replace dialog over the rooms of the open level, either all of them or the
 * selected rooms of the active map. A find fills the findings window and shows it; a replace
 * pushes one undoable edit built from the same findings. Either way, the status bar reports a
 * count for ten seconds.
 */
#include <QStatusBar>

#include "analysis/room_selection.h"
#include "editing/level_document.h"
#include "editing/replace_edit.h"
#include "views/map_view.h"
#include "windows/find_replace_dialog.h"
#include "windows/findings_list_window.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int FindMessageMilliseconds = 10000;

QString Counted(std::size_t count, const TSearch& search)
{
    // Text searches count lines and other searches count cells. The plural s is left off only for
    // one, so 1 gives "1 line" and 0 gives "0 cells".
    const bool lines = std::holds_alternative<TTextSearch>(search);
    return QStringLiteral("%1 %2%3").arg(count).arg(lines ? QStringLiteral("line") : QStringLiteral("cell"))
        .arg(count == 1 ? "" : "s");
}

}  // namespace

void TfrmMain::actEditFindReplaceExecute()
{
    TLevelDocument* document = session_->Document();
    if (!document)
        return;
    const TRoomSelection& selection = ActiveMap().SelectedRooms();
    TdlgFindReplace dialog(editLayer_, !selection.Empty(), this);
    const int result = Dialogs.ShowModal(dialog);
    if (result != TdlgFindReplace::FindResult && result != TdlgFindReplace::ReplaceResult)
        return;
    const TPWLevel& level = document->Level();
    std::vector<TPWRoom*> rooms;
    // Selected rooms are taken in the level's list order.
    if (dialog.SelectedRoomsOnly())
        rooms = selection.InListOrder(level);
    else
        for (const auto& room : level.Rooms())
            rooms.push_back(room.get());
    const TSearch search = dialog.Search();
    const TFindings findings = FindAll(rooms, search);
    if (result == TdlgFindReplace::FindResult) {
        frmFindings->ShowFindings(findings);
        frmFindings->show();
        statusBar()->showMessage(QStringLiteral("Found %1").arg(Counted(findings.Count(), search)), FindMessageMilliseconds);
        return;
    }
    Push(TReplaceEdit::Make(*document, findings, search));
    // The findings count is reported only when ReplacementChanges says the search changes
    // something; otherwise 0 is shown.
    const std::size_t changed = ReplacementChanges(search) ? findings.Count() : 0;
    statusBar()->showMessage(QStringLiteral("Replaced in %1").arg(Counted(changed, search)), FindMessageMilliseconds);
}

}  // namespace rw
