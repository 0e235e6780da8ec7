#include <QPlainTextEdit>
#include <QTabWidget>
#include <limits>

#include "editing/level_document.h"
#include "level/level.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/room_view.h"
#include "views/tile_selection.h"
#include "views/tileset_view.h"
#include "windows/click_label.h"
#include "windows/main_window.h"
#include "windows/shifts_to_here.h"

namespace rw {

namespace {

QString ScriptText(const TPWRoom& room)
{
    QStringList lines;
    for (const std::string& line : room.ScriptLines)
        lines.push_back(ToQString(line));
    return lines.join(u'\n');
}

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void TfrmMain::GoToRoom(std::int32_t x, std::int32_t y)
{
    TPWRoom* room = document_ ? document_->Level().RoomAt(x, y) : nullptr;
    if (!room)
        return;
    roomLoading_ = true;
    try {
        currentRoom_ = room;
        currentX_ = x;
        currentY_ = y;
        mvMainSmall->SetCenter(x, y);
        mvMainLarge->SetCenter(x, y);
        ShowRoomScript();
        frmShiftsToHere->ShowRoom(*room);
        rvMain->SetRoom(*room);
        ShowRoomTilesets();
        ClearBrush();
        UpdateStatusBar();
        UpdateCommandStates();
    } catch (...) {
        roomLoading_ = false;
        throw;
    }
    roomLoading_ = false;
}

void TfrmMain::ShowRoomScript()
{
    if (!currentRoom_)
        return;
    const bool loading = std::exchange(roomLoading_, true);
    const QString text = ScriptText(*currentRoom_);
    for (QPlainTextEdit* memo : {mPallowenScript, mPallowenScriptSmall})
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    roomLoading_ = loading;
}

void TfrmMain::ShowRoomTilesets()
{
    tvMainA->SetTileset(currentRoom_->Level, currentRoom_->Param(TilesetA));
    tvMainB->SetTileset(currentRoom_->Level, currentRoom_->Param(TilesetB));
    lTilesetA->setText(QStringLiteral("Tileset: %1").arg(currentRoom_->Param(TilesetA)));
    lTilesetB->setText(QStringLiteral("Tileset: %1").arg(currentRoom_->Param(TilesetB)));
}

// Nothing of a level that is gone, or of a room that has left it, stays on screen.
void TfrmMain::ShowNoRoom()
{
    currentRoom_ = nullptr;
    ClearBrush();
    rvMain->ClearRoom();
    tvMainA->ClearTileset();
    tvMainB->ClearTileset();
    const bool loading = std::exchange(roomLoading_, true);
    mPallowenScript->clear();
    mPallowenScriptSmall->clear();
    roomLoading_ = loading;
    lTilesetA->setText(QStringLiteral("Tileset A"));
    lTilesetB->setText(QStringLiteral("Tileset B"));
    UpdateStatusBar();
    UpdateCommandStates();
}

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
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
    if (!document_)
        return;
    // The arrow keys of the keypad carry a modifier of their own that is no key the user holds.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        if (currentRoom_ && currentRoom_->Neighbor[edge])
            GoToRoom(currentRoom_->Neighbor[edge]->X(), currentRoom_->Neighbor[edge]->Y());
        return;
    }
    const int step = modifiers == Qt::ShiftModifier ? 10 : 1;
    const std::int64_t x = std::int64_t{currentX_} + dx * step;
    const std::int64_t y = std::int64_t{currentY_} + dy * step;
    if (FitsInt32(x) && FitsInt32(y))
        GoToRoom(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

void TfrmMain::MapGotoRoom(std::int32_t x, std::int32_t y) { GoToRoom(x, y); }

void TfrmMain::mvMainLargeGoToRoom(std::int32_t x, std::int32_t y)
{
    GoToRoom(x, y);
    pcMain->setCurrentWidget(tsTiles);
}

void TfrmMain::MapRoomSelectionChanged(TPWMapView& sender)
{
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
    if (document_)
        GoToRoom(document_->Level().StartXMap, document_->Level().StartYMap);
}

void TfrmMain::actGotoX1000Y1000Execute() { GoToRoom(1000, 1000); }

void TfrmMain::actFollowShiftExecute(int tag)
{
    if (!currentRoom_)
        return;
    const char letter = static_cast<char>('A' + tag);
    for (const TPWShift& shift : document_->Level().Shifts.ShiftsFrom(currentX_, currentY_))
        if (shift.Index == letter) {
            GoToRoom(shift.ToRoomX, shift.ToRoomY);
            return;
        }
}

}  // namespace rw
