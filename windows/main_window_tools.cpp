/*
 * Opens the main window's room tools as modal dialogs on the open document's level, and turns what
 * they ask for into edits handed to Push. Each dialog is first given the rooms selected on
 * whichever map tab is showing. The file also reloads pictures when Settings change the game
 * folder, starts the web version check and brings up the help window.
 */
#include <QTabWidget>

#include "app/settings.h"
#include "editing/duplicate_rooms_edit.h"
#include "editing/level_document.h"
#include "editing/move_rooms_edit.h"
#include "editing/param_edit.h"
#include "level/object_collection.h"
#include "views/map_view.h"
#include "views/object_chooser.h"
#include "windows/about_dialog.h"
#include "windows/duplicate_rooms_dialog.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "windows/move_rooms_dialog.h"
#include "windows/multi_room_param_dialog.h"
#include "windows/settings_dialog.h"
#include "windows/web_version_check.h"

namespace rw {

namespace {

// Fills the dialog's map with the rooms selected on the window's, without reporting it.
void CopySelection(TPWMapView& from, TPWMapView& to)
{
    for (TPWRoom* room : from.SelectedRooms().Rooms())
        to.SelectedRooms().Add(*room);
}

}  // namespace

// The large map when its tab is pcMain's current page, else the small map, so a dialog starts from
// the selection the user can see.
TPWMapView& TfrmMain::ActiveMap() const { return pcMain->currentWidget() == tsLargeMap ? *mvMainLarge : *mvMainSmall; }

void TfrmMain::ShowDuplicateRooms()
{
    TLevelDocument* document = session_->Document();
    // With no document open there is no level for the dialog to work on, so nothing is shown.
    if (!document)
        return;
    TdlgDuplicateRooms dialog(
        document->Level(), CurrentX(), CurrentY(),
        [this, document](TRoomDuplicator& duplicator, std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& options) {
            // Each OK becomes a duplicate-rooms edit of the document captured when the dialog
            // opened, and goes to Push.
            Push(TDuplicateRoomsEdit::Make(*document, duplicator, dx, dy, options));
        },
        this);
    // Copied before ShowModal, so the dialog opens with the window's selection already on its map.
    CopySelection(ActiveMap(), dialog.Map());
    Dialogs.ShowModal(dialog);
}

void TfrmMain::ShowMoveRooms()
{
    TLevelDocument* document = session_->Document();
    if (!document)
        return;
    TdlgMoveRooms dialog(
        document->Level(), CurrentX(), CurrentY(),
        [this, document](const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy) {
            Push(TMoveRoomsEdit::Make(*document, rooms, dx, dy));
        },
        this);
    // Filled before the dialog's showEvent, which only falls back to the current room when this
    // copy left the map empty.
    CopySelection(ActiveMap(), dialog.Map());
    Dialogs.ShowModal(dialog);
}

void TfrmMain::ShowMultiRoomParam(bool withSelection)
{
    TLevelDocument* document = session_->Document();
    if (!document)
        return;
    TdlgMultiRoomParam dialog(
        document->Level(), CurrentX(), CurrentY(),
        [this, document](const std::vector<TParamWrite>& writes) { Push(TParamEdit::Make(*document, writes)); },
        [this](QWidget& parent, const QString& text) { Dialogs.ShowMessage(parent, text); }, this);
    // Without this the dialog's map starts empty, and a Change on it first shows the
    // empty-selection warning.
    if (withSelection)
        CopySelection(ActiveMap(), dialog.Map());
    Dialogs.ShowModal(dialog);
}

// A game folder chosen at the first start or in Settings brings its pictures at once.
void TfrmMain::OnSettingsChanged(TSettings&)
{
    // With the same folder, the pictures already loaded stay and nothing is redrawn.
    if (ocMain->GameFolder() == settings_.GameFolder)
        return;
    ocMain->SetGameFolder(settings_.GameFolder);
    // The cached powerup pictures came from the old folder; clearing them before DrawPowerupStrip
    // makes it draw from the new one.
    powerPictures_->Clear();
    DrawPowerupStrip();
}

void TfrmMain::actViewSettingsExecute()
{
    TdlgSettings dialog(settings_, log_, Dialogs, this);
    Dialogs.ShowModal(dialog);
}

void TfrmMain::actHelpAboutExecute()
{
    // This port keeps no address of the game's own pages; their buttons stay disabled.
    TdlgAbout dialog({{}, {}, settings_.HomePage}, Dialogs, this);
    Dialogs.ShowModal(dialog);
}

void TfrmMain::StartVersionCheck()
{
    // Runs only with a level open and the setting allowing it; the level's name and author go to
    // the check.
    if (const TPWLevel* level = CurrentLevel(); level && settings_.AllowWebVersionCheck)
        versionCheck_->StartVersionCheck(level->Name, level->Author);
}

void TfrmMain::actHelpHelpExecute()
{
    // The help window is made once, parented to this window, and reused; show, raise and
    // activateWindow bring it forward even when it is already open.
    if (!frmHelp)
        frmHelp = new TfrmHelp(this);
    frmHelp->show();
    frmHelp->raise();
    frmHelp->activateWindow();
}

}  // namespace rw
