#include <QTabWidget>

#include "app/settings.h"
#include "editing/duplicate_rooms_edit.h"
#include "editing/level_document.h"
#include "editing/param_edit.h"
#include "views/map_view.h"
#include "windows/about_dialog.h"
#include "windows/duplicate_rooms_dialog.h"
#include "windows/main_window.h"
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

TPWMapView& TfrmMain::ActiveMap() const { return pcMain->currentWidget() == tsLargeMap ? *mvMainLarge : *mvMainSmall; }

void TfrmMain::ShowDuplicateRooms()
{
    if (!document_)
        return;
    TdlgDuplicateRooms dialog(
        document_->Level(), currentX_, currentY_,
        [this](TRoomDuplicator& duplicator, std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& options) {
            Push(TDuplicateRoomsEdit::Make(*document_, duplicator, dx, dy, options));
        },
        this);
    CopySelection(ActiveMap(), dialog.Map());
    Dialogs.ShowModal(dialog);
}

void TfrmMain::ShowMultiRoomParam(bool withSelection)
{
    if (!document_)
        return;
    TdlgMultiRoomParam dialog(
        document_->Level(), currentX_, currentY_,
        [this](const std::vector<TParamWrite>& writes) { Push(TParamEdit::Make(*document_, writes)); },
        [this](QWidget& parent, const QString& text) { Dialogs.ShowMessage(parent, text); }, this);
    if (withSelection)
        CopySelection(ActiveMap(), dialog.Map());
    Dialogs.ShowModal(dialog);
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
    if (document_ && settings_.AllowWebVersionCheck)
        versionCheck_->StartVersionCheck(document_->Level().Name, document_->Level().Author);
}

}  // namespace rw
