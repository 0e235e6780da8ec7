#include "analysis/link_checker.h"
#include "editing/level_document.h"
#include "windows/findings_list_window.h"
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
    frmFindings = new TfrmFindings(*this, settings_);
}

void TfrmMain::ShowLevelInListWindows(TPWLevel* level)
{
    frmShiftList->ShowLevel(level);
    frmShiftsToHere->ShowLevel(level);
    frmViewPowerups->ShowLevel(level);
    frmWallSwimList->ShowLevel(level);
    frmLinkList->ShowLevel(level);
    frmFindings->ShowFindings({});
}

// Rooms that come, go or move take their rows along: the lists of the level follow, those of
// cell and script edits stay as they were filled. Whole-level checks run only for lists on screen.
void TfrmMain::ListWindowsFollow(const TLevelChange& change)
{
    if (change.Inserted.empty() && change.Removed.empty())
        return;
    TPWLevel& level = *CurrentLevel();
    frmShiftList->ShowLevel(&level);
    if (CurrentRoom())
        frmShiftsToHere->ShowRoom(*CurrentRoom());
    if (frmViewPowerups->isVisible())
        frmViewPowerups->ShowLevel(&level);
    if (frmLinkList->isVisible())
        frmLinkList->ShowResults(CheckLinks(level));
}

void TfrmMain::actViewPowerupsExecute()
{
    frmViewPowerups->show();
    frmViewPowerups->ShowLevel(CurrentLevel());
}

void TfrmMain::actViewShiftsExecute() { frmShiftList->show(); }

void TfrmMain::actViewShiftsLeadingHereExecute() { frmShiftsToHere->show(); }

}  // namespace rw
