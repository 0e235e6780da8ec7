/*
 * Builds the main window's actions, its menu bar, the maps' context menu and the view callbacks.
 * MakeAction creates each command disabled, and Handle enables it and binds it to a handler that
 * runs inside GuardEvent. The "handled" property marks actions that have been given a handler.
 * CreateMenus places the actions made in CreateActions, so it must run after it. ConnectViews
 * routes mouse events from the room view, the layer strip, the powerup image and the tileset
 * labels to the window. It also gives each map room navigation, a selection callback, a context
 * menu and a Delete key.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QUndoGroup>

#include "views/error_box.h"
#include "views/map_view.h"
#include "views/room_view.h"
#include "windows/cell_tool.h"
#include "windows/click_label.h"
#include "windows/image_view.h"
#include "windows/main_window.h"

namespace rw {

namespace {

// The name of the property set on every action that has been given a handler.
const char* const HandledProperty = "handled";

}  // namespace

// The name becomes the object name, the category is stored as a property, and the tag is stored as
// the action's data for handlers that read it.
QAction* TfrmMain::MakeAction(const char* name, const char* category, const QString& caption, int tag)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", QString::fromLatin1(category));
    action->setData(tag);
    // Until a command has something to do it is shown disabled.
    action->setEnabled(false);
    return action;
}

void TfrmMain::Handle(QAction* action, void (TfrmMain::*handler)())
{
    // The member function pointer is wrapped in a lambda bound to this window and passed to the
    // std::function overload.
    Handle(action, [this, handler] { (this->*handler)(); });
}

void TfrmMain::Handle(QAction* action, std::function<void()> handler)
{
    // Marking, enabling and connecting happen together, so a handled action is always enabled once
    // bound. The handler is moved into the connection, and each trigger runs inside GuardEvent.
    action->setProperty(HandledProperty, true);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { GuardEvent(handler); });
}

void TfrmMain::CreateActions()
{
    actFileNew = MakeAction("actFileNew", "File", QStringLiteral("&New..."));
    actFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Handle(actFileNew, &TfrmMain::actFileNewExecute);
    actFileOpen = MakeAction("actFileOpen", "File", QStringLiteral("&Open..."));
    // Plain Open takes Ctrl+Shift+O, because Ctrl+O is given to opening an installed level.
    actFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    Handle(actFileOpen, &TfrmMain::actFileOpenExecute);
    actFileOpenInstalled = MakeAction("actFileOpenInstalled", "File", QStringLiteral("Open installed level..."));
    actFileOpenInstalled->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Handle(actFileOpenInstalled, &TfrmMain::actFileOpenInstalledExecute);
    actFileSave = MakeAction("actFileSave", "File", QStringLiteral("&Save"));
    actFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Handle(actFileSave, &TfrmMain::actFileSaveExecute);
    actFileSaveAs = MakeAction("actFileSaveAs", "File", QStringLiteral("Sa&ve as..."));
    Handle(actFileSaveAs, &TfrmMain::actFileSaveAsExecute);
    actFileLevelProperties = MakeAction("actFileLevelProperties", "File", QStringLiteral("Level properties..."));
    Handle(actFileLevelProperties, &TfrmMain::actFileLevelPropertiesExecute);
    actFileExportWorldPicture = MakeAction("actFileExportWorldPicture", "File", QStringLiteral("Export world picture..."));
    Handle(actFileExportWorldPicture, &TfrmMain::actFileExportWorldPictureExecute);
    actFileExit = MakeAction("actFileExit", "File", QStringLiteral("E&xit"));
    actFileExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    Handle(actFileExit, &TfrmMain::actFileExitExecute);

    // Undo and Redo come from the undo group, so their text and enabled state follow whichever
    // stack is active. They bypass MakeAction and Handle and get no handled property.
    actEditUndo = undoGroup_->createUndoAction(this, QStringLiteral("&Undo"));
    actEditUndo->setObjectName(QStringLiteral("actEditUndo"));
    actEditUndo->setProperty("category", QStringLiteral("Edit"));
    actEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actEditRedo = undoGroup_->createRedoAction(this, QStringLiteral("&Redo"));
    actEditRedo->setObjectName(QStringLiteral("actEditRedo"));
    actEditRedo->setProperty("category", QStringLiteral("Edit"));
    // The menu shows the first of them.
    actEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    actEditAddRoom = MakeAction("actEditAddRoom", "Edit", QStringLiteral("Add room..."));
    actEditAddRoom->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Handle(actEditAddRoom, &TfrmMain::actEditAddRoomExecute);
    // The Delete rooms action is also triggered by the map context menu and by the Delete key on a
    // focused map.
    actEditDeleteRooms = MakeAction("actEditDeleteRooms", "Edit", QStringLiteral("Delete rooms"));
    actEditDeleteRooms->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    Handle(actEditDeleteRooms, &TfrmMain::actEditDeleteRoomsExecute);
    // The Move rooms action is also triggered by the map context menu, so both routes run
    // ShowMoveRooms through this one action.
    actEditMoveRooms = MakeAction("actEditMoveRooms", "Edit", QStringLiteral("Move rooms..."));
    actEditMoveRooms->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    Handle(actEditMoveRooms, &TfrmMain::ShowMoveRooms);
    actEditFindReplace = MakeAction("actEditFindReplace", "Edit", QStringLiteral("Find and replace..."));
    actEditFindReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Handle(actEditFindReplace, &TfrmMain::actEditFindReplaceExecute);

    actViewLog = MakeAction("actViewLog", "View", QStringLiteral("Log"));
    actViewPowerups = MakeAction("actViewPowerups", "View", QStringLiteral("All powerups"));
    Handle(actViewPowerups, &TfrmMain::actViewPowerupsExecute);
    actViewShifts = MakeAction("actViewShifts", "View", QStringLiteral("All shifts"));
    Handle(actViewShifts, &TfrmMain::actViewShiftsExecute);
    actViewShiftsLeadingHere = MakeAction("actViewShiftsLeadingHere", "View", QStringLiteral("Shifts Leading Here"));
    Handle(actViewShiftsLeadingHere, &TfrmMain::actViewShiftsLeadingHereExecute);
    actViewSettings = MakeAction("actViewSettings", "View", QStringLiteral("Settings..."));
    Handle(actViewSettings, &TfrmMain::actViewSettingsExecute);

    actCheckWallSwim = MakeAction("actCheckWallSwim", "Checks", QStringLiteral("Possible Wall-swimming"));
    Handle(actCheckWallSwim, &TfrmMain::actCheckWallSwimExecute);
    actCheckL3Grass = MakeAction("actCheckL3Grass", "Checks", QStringLiteral("L3 Grass"));
    Handle(actCheckL3Grass, &TfrmMain::actCheckL3GrassExecute);
    actCheckUnassignedEvents = MakeAction("actCheckUnassignedEvents", "Checks", QStringLiteral("Unassigned Events"));
    Handle(actCheckUnassignedEvents, &TfrmMain::actCheckUnassignedEventsExecute);

    actToolsDuplicateAllRooms = MakeAction("actToolsDuplicateAllRooms", "Tools", QStringLiteral("Duplicate all rooms..."));
    Handle(actToolsDuplicateAllRooms, &TfrmMain::ShowDuplicateRooms);
    actToolsMultiRoomParam = MakeAction("actToolsMultiRoomParam", "Tools", QStringLiteral("Multi-room change param..."));
    Handle(actToolsMultiRoomParam, &TfrmMain::actToolsMultiRoomParamExecute);
    actToolsSetStartPos = MakeAction("actToolsSetStartPos", "Tools", QStringLiteral("Set start position"));
    Handle(actToolsSetStartPos, &TfrmMain::actToolsSetStartPosExecute);
    actToolsTestLevel = MakeAction("actToolsTestLevel", "Tools", QStringLiteral("Test-play level"));
    Handle(actToolsTestLevel, &TfrmMain::actToolsTestLevelExecute);

    actGotoLevelStart = MakeAction("actGotoLevelStart", "GoTo", QStringLiteral("Level start"));
    Handle(actGotoLevelStart, &TfrmMain::actGotoLevelStartExecute);
    actGotoX1000Y1000 = MakeAction("actGotoX1000Y1000", "GoTo", QStringLiteral("x1000 y1000"));
    Handle(actGotoX1000Y1000, &TfrmMain::actGotoX1000Y1000Execute);
    actGotoRoom = MakeAction("actGotoRoom", "GoTo", QStringLiteral("Room..."));
    actGotoRoom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Handle(actGotoRoom, &TfrmMain::actGotoRoomExecute);
    actGotoNextRoom = MakeAction("actGotoNextRoom", "GoTo", QStringLiteral("Next room"));
    actGotoNextRoom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    Handle(actGotoNextRoom, &TfrmMain::actGotoNextRoomExecute);
    actGotoPreviousRoom = MakeAction("actGotoPreviousRoom", "GoTo", QStringLiteral("Previous room"));
    actGotoPreviousRoom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    Handle(actGotoPreviousRoom, &TfrmMain::actGotoPreviousRoomExecute);
    // There are three follow-shift actions, with tags 0 to 2 and letters A to C; for example, tag
    // 1 gives actFollowShiftB. They are marked handled and connected without Handle, so the
    // enabled state that MakeAction gave them is not changed here.
    for (int tag = 0; tag < 3; ++tag) {
        // u'A' + tag gives the letter A, B or C.
        const QString letter(QChar(u'A' + tag));
        QAction* action = MakeAction(("actFollowShift" + letter.toStdString()).c_str(), "GoTo", "Follow Shift " + letter, tag);
        action->setProperty(HandledProperty, true);
        connect(action, &QAction::triggered, this, [this, tag] { GuardEvent([&] { actFollowShiftExecute(tag); }); });
        actFollowShift[static_cast<std::size_t>(tag)] = action;
    }

    // Both tables run in step with LayerActions, with the background first and the passability
    // mask last.
    static const char* const layerNames[] = {"actViewLayBkg", "actViewLay0", "actViewLay1", "actViewLay2", "actViewLay3",
                                              "actViewLay4", "actViewLay5", "actViewLay6", "actViewLay7", "actViewLayPass"};
    static const char* const layerCaptions[] = {
        "Gradient image", "Layer 0 - background tile", "Layer 1 - background tile", "Layer 2 - background tile",
        "Layer 3 - collision tile", "Layer 4 - background sprite", "Layer 5 - background sprite",
        "Layer 6 - foreground sprite", "Layer 7 - foreground sprite", "Passability mask"};
    for (std::size_t i = 0; i < LayerActions.size(); ++i) {
        // A tag of i - 1 makes the action's data the strip's layer index: -1 for the gradient
        // image through 8 for the passability mask.
        QAction* action = MakeAction(layerNames[i], "Layer", QString::fromLatin1(layerCaptions[i]), static_cast<int>(i) - 1);
        action->setCheckable(true);
        // Every layer starts checked except the last one, the passability mask.
        action->setChecked(i + 1 < LayerActions.size());
        // Layer actions are enabled here directly, since they are not bound through Handle.
        action->setEnabled(true);
        action->setProperty(HandledProperty, true);
        // The action pointer is captured, so the handler reads its data and its new checked state
        // after the toggle.
        connect(action, &QAction::triggered, this, [this, action] { GuardEvent([&] { actViewLayExecute(*action); }); });
        LayerActions[i] = action;
    }

    CreateCellActions();

    actHelpHelp = MakeAction("actHelpHelp", "Help", QStringLiteral("Show help..."));
    actHelpHelp->setShortcut(QKeySequence(Qt::Key_F1));
    Handle(actHelpHelp, &TfrmMain::actHelpHelpExecute);
    actHelpAbout = MakeAction("actHelpAbout", "Help", QStringLiteral("About..."));
    Handle(actHelpAbout, &TfrmMain::actHelpAboutExecute);
}

void TfrmMain::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mMain"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addActions({actFileNew, actFileOpen, actFileOpenInstalled, actFileSave, actFileSaveAs, actFileLevelProperties,
                      actFileExportWorldPicture});
    file->addSeparator();
    // There are five recent-file items with data 1 to 5, hidden until OnUpdateMRUMenu fills them.
    // Each passes its own k to miMRUClick, which reads Recent[k - 1].
    for (int k = 1; k <= 5; ++k) {
        QAction* item = file->addAction(QString());
        item->setObjectName(QStringLiteral("miFileMRU%1").arg(k));
        item->setData(k);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, k] { GuardEvent([&] { miMRUClick(k); }); });
        miFileMRU[static_cast<std::size_t>(k - 1)] = item;
    }
    file->addSeparator();
    file->addAction(actFileExit);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addActions({actEditUndo, actEditRedo});
    edit->addSeparator();
    edit->addActions({actEditAddRoom, actEditDeleteRooms, actEditMoveRooms});
    edit->addSeparator();
    edit->addAction(actEditFindReplace);
    edit->addSeparator();
    edit->addActions({actEditCut, actEditCopy, actEditPaste, actEditClearCells, actEditSelectAllCells});

    QMenu* layer = bar->addMenu(QStringLiteral("&Layer"));
    for (QAction* action : LayerActions)
        layer->addAction(action);
    layer->addSeparator();
    // The passability colour submenu holds a single entry and is disabled as a whole.
    QMenu* scheme = layer->addMenu(QStringLiteral("Passability color scheme"));
    scheme->addAction(QStringLiteral("Red / Orange / Green"));
    scheme->setEnabled(false);

    QMenu* goTo = bar->addMenu(QStringLiteral("GoTo"));
    goTo->addActions({actGotoLevelStart, actGotoX1000Y1000});
    goTo->addSeparator();
    goTo->addActions({actFollowShift[0], actFollowShift[1], actFollowShift[2]});
    goTo->addSeparator();
    goTo->addActions({actGotoRoom, actGotoNextRoom, actGotoPreviousRoom});

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->addAction(actViewLog);
    view->addSeparator();
    view->addAction(actViewShiftsLeadingHere);
    view->addSeparator();
    view->addActions({actViewPowerups, actViewShifts});
    view->addSeparator();
    view->addAction(actViewSettings);
    view->addSeparator();
    view->addActions({actViewZoomIn, actViewZoomOut, actViewActualSize});

    QMenu* check = bar->addMenu(QStringLiteral("&Check"));
    check->addActions({actCheckWallSwim, actCheckL3Grass, actCheckUnassignedEvents});

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->addActions({actToolsDuplicateAllRooms, actToolsMultiRoomParam});
    tools->addSeparator();
    tools->addAction(actToolsSetStartPos);
    tools->addSeparator();
    tools->addAction(actToolsTestLevel);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(actHelpHelp);
    help->addSeparator();
    help->addAction(actHelpAbout);

    // This is the maps' context menu. Its heading entry is disabled so that it reads as a label,
    // and the indented items below it act on the selected rooms.
    pmMap = new QMenu(this);
    pmMap->setObjectName(QStringLiteral("pmMap"));
    pmMap->addAction(QStringLiteral("Selected rooms:"))->setEnabled(false);
    pmiDuplicate = pmMap->addAction(QStringLiteral("    Duplicate..."));
    pmiDuplicate->setObjectName(QStringLiteral("pmiDuplicate"));
    pmiChangeParams = pmMap->addAction(QStringLiteral("    Change parameters..."));
    pmiChangeParams->setObjectName(QStringLiteral("pmiChangeParams"));
    pmiMoveRooms = pmMap->addAction(QStringLiteral("    Move..."));
    pmiMoveRooms->setObjectName(QStringLiteral("pmiMoveRooms"));
    pmiDeleteRooms = pmMap->addAction(QStringLiteral("    Delete"));
    pmiDeleteRooms->setObjectName(QStringLiteral("pmiDeleteRooms"));
    pmMap->addSeparator();
    pmiAddRoomHere = pmMap->addAction(QStringLiteral("Add room here"));
    pmiAddRoomHere->setObjectName(QStringLiteral("pmiAddRoomHere"));
    // All five room items start disabled.
    for (QAction* item : {pmiDuplicate, pmiChangeParams, pmiMoveRooms, pmiDeleteRooms, pmiAddRoomHere})
        item->setEnabled(false);
    connect(pmiDuplicate, &QAction::triggered, this, [this] { GuardEvent([&] { ShowDuplicateRooms(); }); });
    connect(pmiChangeParams, &QAction::triggered, this, [this] { GuardEvent([&] { pmiChangeParamsClick(); }); });
    // Move and Delete re-trigger the Edit menu actions, so they share those actions' handlers and
    // their GuardEvent wrapping.
    connect(pmiMoveRooms, &QAction::triggered, actEditMoveRooms, &QAction::trigger);
    connect(pmiDeleteRooms, &QAction::triggered, actEditDeleteRooms, &QAction::trigger);
    connect(pmiAddRoomHere, &QAction::triggered, this, [this] { GuardEvent([&] { pmiAddRoomHereClick(); }); });
}

void TfrmMain::ConnectViews()
{
    // The room view's mouse callbacks forward to the window and drop the sender widget.
    rvMain->OnMouseDown = [this](QWidget&, const TMouseInfo& mouse) { rvMainMouseDown(mouse); };
    rvMain->OnMouseMove = [this](QWidget&, const TMouseInfo& mouse) { rvMainMouseMove(mouse); };
    rvMain->OnMouseUp = [this](QWidget&, const TMouseInfo& mouse) { rvMainMouseUp(mouse); };
    // Leaving the room view passes (-1, -1) as the position to both the brush preview and the
    // paste.
    rvMain->OnMouseLeave = [this](QWidget&) {
        UpdateBrushPreview({-1, -1});
        cells_->MovePaste({-1, -1});
    };
    imgLayers->OnMouseDown = [this](QWidget&, const TMouseInfo& mouse) { imgLayersMouseDown(mouse); };
    imgPowerups->OnMouseDown = [this](QWidget&, const TMouseInfo& mouse) { imgPowerupsMouseDown(mouse); };
    // The two tileset labels share one handler and are told apart by index 0 for A and 1 for B.
    lTilesetA->OnMouseDown = [this](QWidget&, const TMouseInfo& mouse) { lTilesetMouseDown(0, mouse); };
    lTilesetB->OnMouseDown = [this](QWidget&, const TMouseInfo& mouse) { lTilesetMouseDown(1, mouse); };
    // A room chosen on the small map goes through MapGotoRoom, and one chosen on the large map
    // goes through its own handler.
    mvMainSmall->OnGoToRoom = [this](TPWMapView&, std::int32_t x, std::int32_t y) { MapGotoRoom(x, y); };
    mvMainLarge->OnGoToRoom = [this](TPWMapView&, std::int32_t x, std::int32_t y) { mvMainLargeGoToRoom(x, y); };
    for (TPWMapView* map : {mvMainSmall, mvMainLarge}) {
        map->OnRoomSelectionChanged = [this](TPWMapView& sender) { MapRoomSelectionChanged(sender); };
        // Each context-menu request passes ShowMapMenu the map it came from together with the
        // point.
        connect(map, &QWidget::customContextMenuRequested, this,
                [this, map](const QPoint& point) { GuardEvent([&] { ShowMapMenu(*map, point); }); });
        // Delete on a map that has the keyboard focus deletes its rooms.
        map->setFocusPolicy(Qt::ClickFocus);
        // The action is parented to the map, so it lives and dies with it. The widget shortcut
        // context keeps Delete from firing while another widget, such as a script editor, has the
        // focus.
        auto* deleteKey = new QAction(map);
        deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
        deleteKey->setShortcutContext(Qt::WidgetShortcut);
        map->addAction(deleteKey);
        connect(deleteKey, &QAction::triggered, actEditDeleteRooms, &QAction::trigger);
    }
    // Both script editors report edits through ScriptChanged, which is told which editor changed.
    for (QPlainTextEdit* memo : {mPallowenScript, mPallowenScriptSmall})
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { GuardEvent([&] { ScriptChanged(*memo); }); });
}

}  // namespace rw
