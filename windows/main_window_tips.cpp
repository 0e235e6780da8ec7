/*
 * Gives tool tips to the window's commands and views. A table pairs each command with its text,
 * and the follow-shift and layer commands build their tips from their own labels. Every menu of
 * the menu bar is set to show its items' tips. The room view, layer picture, object chooser,
 * tileset views, tileset labels, maps, rendered-map box and power strip get texts naming their
 * buttons and keys.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

#include "views/map_view.h"
#include "views/object_chooser.h"
#include "views/room_view.h"
#include "views/tileset_view.h"
#include "windows/click_label.h"
#include "windows/image_view.h"
#include "windows/main_window.h"

namespace rw {

// What each command and view does, and which buttons and keys act on it, for an author finding
// their way; the menus show the commands' tips too.
void TfrmMain::SetToolTips()
{
    // The texts are plain literals passed through QString::fromUtf8, so a tip written here must be
    // UTF-8.
    const std::pair<QAction*, const char*> actions[] = {
        {actFileNew, "Make a new level of one room in a folder of its own and open it"},
        {actFileOpen, "Open a level's map file from anywhere"},
        {actFileOpenInstalled, "Open one of the levels installed in the game folder"},
        {actFileSave, "Write the level's map, World.ini and DefaultSavegame.ini"},
        {actFileSaveAs, "Write the level into another folder, with its own graphics"},
        {actFileLevelProperties, "The world's name and author, and the powers a new game starts with"},
        {actFileExportWorldPicture, "Write the whole level as one PNG picture, each room reduced, with the layers chosen"},
        {actFileExit, "Close Roomwright, asking about unsaved changes first"},
        {actEditUndo, "Take back the last change (Ctrl+Z, also in the script memos)"},
        {actEditRedo, "Do again what was taken back (Ctrl+Y or Ctrl+Shift+Z)"},
        {actEditAddRoom, "Add an empty room at a free position"},
        {actEditDeleteRooms, "Delete the rooms selected on the map, or the current room (Delete on a map)"},
        {actEditMoveRooms, "Move the selected rooms, or the current room, by an offset; links follow"},
        {actEditFindReplace, "Find a tile, an object or a script text, and replace it everywhere"},
        {actEditCut, "Copy the selected cells of the layers shown, then clear them"},
        {actEditCopy, "Copy the selected cells of the layers shown (Shift + left drag selects cells)"},
        {actEditPaste, "Carry the copied cells with the pointer; a left press puts them down, Escape or a "
                       "right press drops them"},
        {actEditClearCells, "Set the selected cells of the layers shown to nothing (Delete on the room)"},
        {actEditSelectAllCells, "Select every cell of the room (Ctrl+A on the room)"},
        {actViewPowerups, "List every powerup of the level"},
        {actViewShifts, "List every shift of the level"},
        {actViewShiftsLeadingHere, "List the shifts that lead into the current room"},
        {actViewSettings, "The game folder, the game's launcher, recovery copies and the web check"},
        {actViewZoomIn, "Draw the room larger (Ctrl++ or Ctrl+=)"},
        {actViewZoomOut, "Draw the room smaller (Ctrl+-)"},
        {actViewActualSize, "Draw the room one screen pixel a picture pixel (Ctrl+0)"},
        {actCheckWallSwim, "Find places where the player could swim through walls"},
        {actCheckL3Grass, "Not built yet: says so"},
        {actCheckUnassignedEvents, "Check that every shift, warp and the start lead somewhere and every room can be reached"},
        {actToolsDuplicateAllRooms, "Copy all rooms, or those selected on the map, to another place"},
        {actToolsMultiRoomParam, "Change a room parameter in many rooms at once"},
        {actToolsSetStartPos, "The next left press on the room sets where the level starts"},
        {actToolsTestLevel, "The next left press on the room starts the game there, with the powers chosen"},
        {actGotoLevelStart, "Go to the room where the level starts"},
        {actGotoX1000Y1000, "Go to the room at 1000, 1000"},
        {actGotoRoom, "Go to the room at a position you type"},
        {actGotoNextRoom, "Go to the next room in the level's list (Ctrl+Page Down)"},
        {actGotoPreviousRoom, "Go to the previous room in the level's list (Ctrl+Page Up)"},
        {actHelpHelp, "Open the manual: getting started, every command, key and mouse button (F1)"},
        {actHelpAbout, "The program's version"},
    };
    for (const auto& [action, tip] : actions)
        action->setToolTip(QString::fromUtf8(tip));
    for (QAction* shift : actFollowShift)
        shift->setToolTip(QStringLiteral("Go where this room's %1 leads").arg(shift->text().right(7)));
    for (QAction* layer : LayerActions)
        layer->setToolTip(QStringLiteral("Show or hide: %1").arg(layer->text()));
    for (QAction* menu : menuBar()->actions())
        menu->menu()->setToolTipsVisible(true);

    // The room view's tip lists the mouse and key combinations on separate lines: painting,
    // filling, picking, selecting cells, and the arrow-key moves between rooms.
    rvMain->setToolTip(QStringLiteral(
        "Left: paint the tile brush or place the object into the edit layer (drag paints on)\n"
        "Ctrl + left: fill the joined cells of the same tile\n"
        "Right: pick the tile or object under the pointer\n"
        "Shift + left drag: select cells (Ctrl+C, Ctrl+X, Ctrl+V, Delete, Ctrl+A, Escape)\n"
        "Arrow keys: next room; Shift + arrow: ten rooms; Ctrl + arrow: the neighbour"));
    // The layer picture's tip names what each button does to the layer under the pointer.
    imgLayers->setToolTip(QStringLiteral("Left: edit this layer\nRight: show or hide it\n"
                                         "Both buttons: show it alone, or every layer again"));
    // The object chooser's tip separates its upper half, for banks, from its lower half, for
    // objects.
    ocMain->setToolTip(QStringLiteral("Left or wheel up: next bank (upper half) or object (lower half)\n"
                                      "Right or wheel down: the one before; with Shift, eight at a time"));
    // Both tileset views share one tip.
    for (TPWTilesetView* tiles : {tvMainA, tvMainB})
        tiles->setToolTip(QStringLiteral("Left drag: choose the tiles the left button paints"));
    // The tileset labels step the room's tileset; the tip also names the step of eight with Shift.
    for (TClickLabel* label : {lTilesetA, lTilesetB})
        label->setToolTip(QStringLiteral("Left: the room's next tileset; right: the one before; with Shift, eight at a time"));
    // Both maps get the same four-line tip covering going to a room, selecting, the menu and
    // deleting.
    for (TPWMapView* map : {mvMainSmall, mvMainLarge})
        map->setToolTip(QStringLiteral("Left: go to the room\nLeft drag: select rooms (Shift or Ctrl adds to the selection)\n"
                                       "Right: the selected rooms' commands\nDelete: delete the selected rooms"));
    // The rendered-map box's tip also names the Ctrl + wheel zoom.
    chbRenderedMap->setToolTip(QStringLiteral("Draw the rooms' pictures on the map; Ctrl + wheel zooms"));
    // The power strip's tip says what a left press does to a power.
    imgPowerups->setToolTip(QStringLiteral("Left: give or take a power for the test-play"));
}

}  // namespace rw
