/*
 * Adds and deletes rooms from the window's commands and from the map pop-up menu. Adding goes
 * through AddRoomAt, which pushes an undoable add edit and then moves to the new room. Deleting
 * takes the map selection or the current room and refuses the start room. It asks for confirmation
 * when shifts or warps lead into the rooms, pushes a delete edit, and moves to the nearest room if
 * the current one is gone.
 */
#include <QAction>
#include <QMenu>

#include "analysis/room_move.h"
#include "editing/add_room_edit.h"
#include "editing/delete_rooms_edit.h"
#include "editing/level_document.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "windows/add_room_dialog.h"
#include "windows/main_window.h"

namespace rw {

namespace {

// Adds an s unless the count is one: Counted(3, "shift") gives "3 shifts", and Counted(1, "warp")
// gives "1 warp".
QString Counted(int count, const char* thing)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(thing)).arg(count == 1 ? "" : "s");
}

// "3 shifts and 1 warp lead into these rooms. Delete them anyway?"
QString BrokenLinksQuestion(const TLinksInto& links, std::size_t rooms)
{
    QStringList parts;
    if (links.Shifts > 0)
        parts << Counted(links.Shifts, "shift");
    if (links.Warps > 0)
        parts << Counted(links.Warps, "warp");
    // The verb follows the total of links, not the last word: 1 shift and 1 warp give "lead", and
    // only a single link gives "leads".
    const bool one = links.Shifts + links.Warps == 1;
    return QStringLiteral("%1 %2 into %3. Delete %4 anyway?")
        .arg(parts.join(QStringLiteral(" and ")), one ? QStringLiteral("leads") : QStringLiteral("lead"),
             rooms == 1 ? QStringLiteral("this room") : QStringLiteral("these rooms"),
             rooms == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

}  // namespace

void TfrmMain::AddRoomAt(TMapPosition position, bool likeCurrentRoom)
{
    TLevelDocument* document = session_->Document();
    const TPWRoom* current = CurrentRoom();
    // The current room's parameters are copied only when asked and when a room is shown; otherwise
    // the defaults apply.
    const TRoomParams params = likeCurrentRoom && current ? ParamsOf(current->Data) : DefaultRoomParams;
    Push(TAddRoomEdit::Make(*document, position, params, TGraphicsLoading::Load));
    GoToRoom(position.X, position.Y);
}

void TfrmMain::actEditAddRoomExecute()
{
    const TPWLevel* level = CurrentLevel();
    if (!level)
        return;
    // The dialog proposes the first free place right of the current position, or the current
    // position itself when none is found.
    const TMapPosition proposed =
        FreePositionRightOf(*level, CurrentX(), CurrentY()).value_or(TMapPosition{CurrentX(), CurrentY()});
    TdlgAddRoom dialog(*level, proposed, CurrentRoom() != nullptr, this);
    if (Dialogs.ShowModal(dialog) != QDialog::Accepted)
        return;
    if (const auto position = dialog.FreePosition())
        AddRoomAt(*position, dialog.LikeCurrentRoom());
}

// The pop-up menu of a map offers a room where it was opened when no room is there.
void TfrmMain::ShowMapMenu(TPWMapView& map, QPoint point)
{
    const auto position = OffsetPosition(0, 0, map.PixelToRoomX(point.x()), map.PixelToRoomY(point.y()));
    const TPWLevel* level = CurrentLevel();
    // The position is kept only when a level is open and no room stands there. The menu item also
    // needs the add command to be enabled.
    mapMenuPosition_ = level && position && !level->RoomAt(position->X, position->Y) ? position : std::nullopt;
    pmiAddRoomHere->setEnabled(mapMenuPosition_.has_value() && actEditAddRoom->isEnabled());
    pmMap->popup(map.mapToGlobal(point));
}

void TfrmMain::pmiAddRoomHereClick()
{
    if (mapMenuPosition_ && CurrentLevel())
        AddRoomAt(*mapMenuPosition_, true);
}

// The rooms selected on the active map, or else the current room.
std::vector<TPWRoom*> TfrmMain::RoomsToChange()
{
    const std::vector<TPWRoom*>& selected = ActiveMap().SelectedRooms().Rooms();
    if (!selected.empty())
        return selected;
    if (TPWRoom* room = CurrentRoom())
        return {room};
    return {};
}

void TfrmMain::actEditDeleteRoomsExecute()
{
    TLevelDocument* document = session_->Document();
    if (!document)
        return;
    const std::vector<TPWRoom*> rooms = RoomsToChange();
    if (rooms.empty())
        return;
    const TPWLevel& level = document->Level();
    const TPWRoom* start = level.RoomAt(level.StartXMap, level.StartYMap);
    // The start room is never deleted; the message names its position instead.
    if (start && std::ranges::find(rooms, start) != rooms.end()) {
        Dialogs.ShowMessage(*this, QStringLiteral("The level starts in room [%1, %2]. Move the start to another room "
                                                  "before deleting it.")
                                       .arg(start->X())
                                       .arg(start->Y()));
        return;
    }
    const TLinksInto links = CountLinksInto(level, rooms);
    if (links.Shifts + links.Warps > 0 && !Dialogs.ConfirmDelete(*this, BrokenLinksQuestion(links, rooms.size())))
        return;
    Push(TDeleteRoomsEdit::Make(*document, rooms));
    // The delete may remove the room shown; in that case navigation moves to the nearest room that
    // is left.
    if (!CurrentRoom())
        navigation_.GoToNearest();
}

}  // namespace rw
