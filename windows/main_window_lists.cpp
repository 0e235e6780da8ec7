#include "windows/link_list_window.h"
#include "windows/main_window.h"
#include "windows/powerup_list_window.h"
#include "windows/shift_list_window.h"
#include "windows/shifts_to_here.h"
#include "windows/wall_swim_list.h"

namespace rw {

// Made once and kept hidden until asked for, so that they follow the level all along.
void TfrmMain::CreateListWindows()
{
    frmShiftList = new TfrmShiftList(*this, settings_);
    frmShiftsToHere = new TfrmShiftsToHere(*this, settings_);
    frmViewPowerups = new TfrmViewPowerups(*this, settings_);
    frmWallSwimList = new TfrmWallSwimList(*this, settings_);
    frmLinkList = new TfrmLinkList(*this, settings_);
}

void TfrmMain::ShowLevelInListWindows(TPWLevel* level)
{
    frmShiftList->ShowLevel(level);
    frmShiftsToHere->ShowLevel(level);
    frmViewPowerups->ShowLevel(level);
    frmWallSwimList->ShowLevel(level);
    frmLinkList->ShowLevel(level ? session_->Document() : nullptr);
}

void TfrmMain::actViewPowerupsExecute()
{
    frmViewPowerups->show();
    frmViewPowerups->ShowLevel(CurrentLevel());
}

void TfrmMain::actViewShiftsExecute() { frmShiftList->show(); }

void TfrmMain::actViewShiftsLeadingHereExecute() { frmShiftsToHere->show(); }

}  // namespace rw
