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
    frmShiftList = new TfrmShiftList(*this);
    frmShiftsToHere = new TfrmShiftsToHere(*this);
    frmViewPowerups = new TfrmViewPowerups(*this);
    frmWallSwimList = new TfrmWallSwimList(*this);
    frmLinkList = new TfrmLinkList(*this);
}

void TfrmMain::actViewPowerupsExecute()
{
    if (const TPWLevel* level = CurrentLevel())
        frmViewPowerups->ShowLevel(*level);
    frmViewPowerups->show();
}

void TfrmMain::actViewShiftsExecute() { frmShiftList->show(); }

void TfrmMain::actViewShiftsLeadingHereExecute() { frmShiftsToHere->show(); }

}  // namespace rw
