/*
 * Moves the editor between rooms and keeps the window's views in step with the room shown. Keys,
 * map clicks, the go-to dialog and the go-to actions all hand a position or an edge to
 * navigation_, which holds the current room. ShowCurrentRoom and ShowNoRoom then refresh the maps,
 * room view, script memos, tileset views, status bar and command states from it. The two maps
 * share one room selection, which is copied from one to the other under a guard flag.
 */
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>

#include "editing/level_document.h"
#include "level/level.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/room_view.h"
#include "views/tile_selection.h"
#include "views/tileset_view.h"
#include "windows/cell_tool.h"
#include "windows/click_label.h"
#include "windows/go_to_room_dialog.h"
#include "windows/main_window.h"
#include "windows/script_memo.h"
#include "windows/shifts_to_here.h"

namespace rw {

namespace {

// How long the status bar keeps the go-to dialog's no-room message, in milliseconds: five seconds.
constexpr int NoRoomMessageMilliseconds = 5000;

}  // namespace

void TfrmMain::GoToRoom(std::int32_t x, std::int32_t y) { navigation_.GoTo(x, y); }

void TfrmMain::ShowCurrentRoom()
{
    // With no room at the navigation's position, everything is cleared instead, so none of the
    // steps below meets a null room.
    TPWRoom* room = navigation_.Room();
    if (!room) {
        ShowNoRoom();
        return;
    }
    CenterMaps();
    ShowRoomScript();
    frmShiftsToHere->ShowRoom(*room);
    // The cell selection belongs to the room being left, so it is dropped before the new room is
    // shown.
    cells_->DropSelection();
    rvMain->SetRoom(*room);
    ShowRoomTilesets();
    ClearBrush();
    UpdateStatusBar();
    // Command states come last because they read which shifts of the new room can be followed.
    UpdateCommandStates();
}

// The record or the lines of the room shown changed: its tilesets, and the shifts it has.
void TfrmMain::CurrentRoomEdited()
{
    ShowRoomTilesets();
    UpdateStatusBar();
    UpdateCommandStates();
}

void TfrmMain::CenterMaps()
{
    mvMainSmall->SetCenter(navigation_.X(), navigation_.Y());
    mvMainLarge->SetCenter(navigation_.X(), navigation_.Y());
}

void TfrmMain::ShowRoomScript()
{
    const TPWRoom* room = navigation_.Room();
    if (!room)
        return;
    const QString text = ScriptText(room->ScriptLines);
    for (QPlainTextEdit* memo : {mPallowenScript, mPallowenScriptSmall})
        if (MemoText(*memo) != text) {
            const QSignalBlocker shown(memo);
            memo->setPlainText(text);
        }
}

void TfrmMain::ShowRoomTilesets()
{
    // Room() is dereferenced without a check, so this must be called only while a room is shown.
    const TPWRoom& room = *navigation_.Room();
    tvMainA->SetTileset(room.Level, room.Param(TilesetA));
    tvMainB->SetTileset(room.Level, room.Param(TilesetB));
    lTilesetA->setText(QStringLiteral("Tileset: %1").arg(room.Param(TilesetA)));
    lTilesetB->setText(QStringLiteral("Tileset: %1").arg(room.Param(TilesetB)));
}

// Nothing of a level that is gone, or of a room that has left it, stays on screen.
void TfrmMain::ShowNoRoom()
{
    ClearBrush();
    cells_->DropSelection();
    cells_->CancelPaste();
    rvMain->ClearRoom();
    tvMainA->ClearTileset();
    tvMainB->ClearTileset();
    for (QPlainTextEdit* memo : {mPallowenScript, mPallowenScriptSmall}) {
        const QSignalBlocker cleared(memo);
        memo->clear();
    }
    lTilesetA->setText(QStringLiteral("Tileset A"));
    lTilesetB->setText(QStringLiteral("Tileset B"));
    UpdateStatusBar();
    UpdateCommandStates();
}

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The cell tool takes keys first; only a key it leaves goes on to room navigation.
    if (CellToolKeyDown(key))
        return;
    int dx = 0;
    int dy = 0;
    TEdge edge = EdgeLeft;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        edge = EdgeLeft;
        break;
    case Qt::Key_Right:
        dx = 1;
        edge = EdgeRight;
        break;
    case Qt::Key_Up:
        dy = -1;
        edge = EdgeUp;
        break;
    case Qt::Key_Down:
        dy = 1;
        edge = EdgeDown;
        break;
    default:
        return;
    }
    if (!CurrentLevel())
        return;
    // The arrow keys of the keypad carry a modifier of their own that is no key the user holds.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        navigation_.GoToNeighbor(edge);
        return;
    }
    // Shift alone steps ten rooms, so Shift+Left gives Step(-10, 0). Any other mix, such as
    // Ctrl+Shift, steps one room. Ctrl alone has already gone to the neighbour across the edge.
    const int step = modifiers == Qt::ShiftModifier ? 10 : 1;
    navigation_.Step(dx * step, dy * step);
}

// A map frames the position it was clicked at; where no room is there, it frames the room shown
// again, so that map and room view never disagree.
void TfrmMain::MapGotoRoom(std::int32_t x, std::int32_t y)
{
    if (!navigation_.GoTo(x, y))
        CenterMaps();
}

void TfrmMain::mvMainLargeGoToRoom(std::int32_t x, std::int32_t y)
{
    MapGotoRoom(x, y);
    pcMain->setCurrentWidget(tsTiles);
}

void TfrmMain::MapRoomSelectionChanged(TPWMapView& sender)
{
    // Setting the other map's selection makes it report a change of its own. The flag turns that
    // echo away, so the two maps do not copy back and forth.
    if (syncingSelection_)
        return;
    syncingSelection_ = true;
    try {
        TPWMapView& other = &sender == mvMainSmall ? *mvMainLarge : *mvMainSmall;
        other.SetSelectedRooms(sender.SelectedRooms().Rooms());
    } catch (...) {
        syncingSelection_ = false;
        throw;
    }
    syncingSelection_ = false;
}

void TfrmMain::actGotoLevelStartExecute()
{
    if (const TPWLevel* level = CurrentLevel())
        GoToRoom(level->StartXMap, level->StartYMap);
}

void TfrmMain::actGotoX1000Y1000Execute() { GoToRoom(1000, 1000); }

void TfrmMain::actFollowShiftExecute(int tag) { navigation_.FollowShift(tag); }

void TfrmMain::actGotoRoomExecute()
{
    TdlgGoToRoom dialog(CurrentX(), CurrentY(), this);
    if (Dialogs.ShowModal(dialog) != QDialog::Accepted)
        return;
    const auto position = dialog.Position();
    // A dialog closed without a position does nothing. A position with no room keeps the current
    // room and only reports it.
    if (position && !navigation_.GoTo(position->X, position->Y))
        statusBar()->showMessage(QStringLiteral("There is no room at [%1, %2]").arg(position->X).arg(position->Y),
                                 NoRoomMessageMilliseconds);
}

}  // namespace rw
