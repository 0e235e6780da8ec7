#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/level.h"
#include "views/mouse_info.h"
#include "windows/level_session.h"
#include "windows/main_window_dialogs.h"
#include "windows/room_edit_tool.h"
#include "windows/room_navigation.h"

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QTabWidget;
class QUndoGroup;
class QUndoStack;
class QWidget;

namespace rw {

class TBackgroundWork;
class TCellTool;
class TClickLabel;
class TEditCommand;
class TImageView;
class TLevelSession;
class TPWLog;
class TPWMapView;
class TPWObjectChooser;
class TPWObjectCollection;
class TPWRoom;
class TPWRoomView;
class TPWTilesetView;
class TSettings;
class TTileSelection;
class TVGCircle;
class TVGRect;
class TfrmShiftList;
class TfrmShiftsToHere;
class TfrmViewPowerups;
class TfrmWallSwimList;
class TfrmLinkList;
class TfrmFindings;
class TfrmHelp;
class TWebVersionCheck;
struct TLevelChange;

// The editor's main window: it builds the widgets, menus and actions and connects them to the
// parts that own the editor's state: the level session (the open level, its undo stack and
// files), the navigation (the room shown) and the room view's tool (mode and stroke). The views
// on its pages only draw and report; every change of the level is a command on the session's
// undo stack. Every widget's object name is its component name (rvMain, tvMainA, mvMainSmall,
// ...), every action's its action name (actFileOpen, ...).
class TfrmMain : public QMainWindow {
public:
    TfrmMain(TSettings& settings, TPWLog& log, TPWObjectCollection& objects, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Opens the level whose map file is `path`, after asking to save unsaved changes of the
    // open one. A level that fails to load changes nothing; returns whether it was opened.
    bool LoadLevel(const std::string& path);
    void actFileOpenExecute();
    // Lets the user choose an installed level under `caption` ("Installed Levels:" when empty)
    // and opens it; without any, tells why and runs the ordinary open. False when cancelled.
    bool OpenInstalledLevel(const QString& caption = {});
    // Makes the room at (x, y) the current one; nothing when there is none.
    void GoToRoom(std::int32_t x, std::int32_t y);
    // Selects the cell of the room shown, as a Shift+drag over it does.
    void SelectCell(int column, int row);

    // Keeps copies of unsaved work under `folder`, every AutosaveSeconds while the level is
    // modified, and offers a copy newer than a level's files when that level is opened.
    void KeepRecoveryCopies(const std::string& folder);
    // Writes the copy of unsaved work at once and waits until it is on disk.
    void KeepRecoveryCopyNow();
    // Tells work on another thread (an export) to stop and waits for its end, so that it leaves
    // no partial file behind: for a program that ends without unwinding. Its failure is raised.
    void StopBackgroundWork();
    void ShowLogPage();
    void BeginProgress(const QString& text);
    void EndProgress();
    void UpdateStatusBar();
    void UpdateCommandStates();
    void OnUpdateMRUMenu();

    TPWLevel* CurrentLevel() const;
    TPWRoom* CurrentRoom() const { return navigation_.Room(); }
    std::int32_t CurrentX() const { return navigation_.X(); }
    std::int32_t CurrentY() const { return navigation_.Y(); }
    int EditLayer() const { return editLayer_; }
    TToolMode Mode() const { return tool_.Mode(); }
    const std::array<bool, PowerCount>& PowerSelection() const { return powerSelection_; }
    // The circle on the level's start cell, from the first level on.
    const TVGCircle* StartMarker() const { return startMarker_.get(); }
    // The open level's undo stack, or none.
    QUndoStack* UndoStack() const;
    QString StatusText(int panel) const;
    // The list windows put their marker shapes on it.
    TPWRoomView& RoomView() const { return *rvMain; }

    // Where file names, questions and messages come from; tests put their own answers here.
    TMainWindowDialogs Dialogs;
    // The version checks that level loads start.
    TWebVersionCheck& VersionCheck() const { return *versionCheck_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Construction (main_window.cpp, main_window_menus.cpp).
    void CreateComponents();
    QWidget* CreateTilesPage();
    void CreateStatusBar();
    void CreateProgressPanel(QWidget& parent);
    void CreateActions();
    void CreateMenus();
    void SetToolTips();
    void ConnectViews();
    void LayoutTilesPage();
    void LayoutRoomView(int pageWidth, int bottom);
    void LayoutProgressPanel();
    bool IsUndoKey(const QKeyEvent& key) const;
    QAction* MakeAction(const char* name, const char* category, const QString& caption, int tag = 0);
    // Runs `handler` on the action, with failures shown in an error box, and marks the action
    // as one that does something.
    void Handle(QAction* action, void (TfrmMain::*handler)());
    void Handle(QAction* action, std::function<void()> handler);

    // Level files and the session's announcements (main_window_files.cpp).
    void actFileNewExecute();
    void actFileOpenInstalledExecute() { OpenInstalledLevel(); }
    void actFileLevelPropertiesExecute();
    void actFileExportWorldPictureExecute();
    void ShowOpenedLevel();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileExitExecute();
    void miMRUClick(int tag);
    TLevelSession::THooks SessionHooks();
    void LevelOpened();
    void LevelClosing();
    void Push(std::unique_ptr<TEditCommand> command);
    void CommandShown(const TEditCommand& command);
    void OnDocumentChange(const TLevelChange& change);
    void OnLevelChanged(TPWLevel& level);

    // Navigation (main_window_navigation.cpp).
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void MapGotoRoom(std::int32_t x, std::int32_t y);
    void mvMainLargeGoToRoom(std::int32_t x, std::int32_t y);
    void MapRoomSelectionChanged(TPWMapView& sender);
    void actGotoLevelStartExecute();
    void actGotoX1000Y1000Execute();
    void actFollowShiftExecute(int tag);
    void actGotoRoomExecute();
    void actGotoNextRoomExecute() { navigation_.StepInList(1); }
    void actGotoPreviousRoomExecute() { navigation_.StepInList(-1); }
    void ShowCurrentRoom();
    void CurrentRoomEdited();
    void CenterMaps();
    void ShowNoRoom();
    void ShowRoomTilesets();
    void ShowRoomScript();

    // Room editing (main_window_editing.cpp).
    void rvMainMouseDown(const TMouseInfo& mouse);
    void rvMainMouseMove(const TMouseInfo& mouse);
    void rvMainMouseUp(const TMouseInfo& mouse);
    void DragTo(const TMouseInfo& mouse, TDragAction action);
    void ShowHover(const TMouseInfo& mouse);
    void PaintAt(QPoint cell, bool inRoom);
    void PickAt(QPoint cell, bool inRoom);
    void FillAt(QPoint cell, bool inRoom);
    void UpdateBrushPreview(QPoint point);
    void ClearBrush();
    void lTilesetMouseDown(int side, const TMouseInfo& mouse);
    void ScriptChanged(QPlainTextEdit& memo);
    bool FormMouseWheel(QWheelEvent& event);

    // The layer strip (main_window_layers.cpp).
    void SetEditLayer(int layer);
    void DrawLayerStrip();
    void imgLayersMouseDown(const TMouseInfo& mouse);
    void actViewLayExecute(QAction& action);
    void SyncLayerActions();

    // Start position and test-play (main_window_test_play.cpp).
    void SetMode(TToolMode mode);
    void ShowToolMode();
    void actToolsSetStartPosExecute() { SetMode(TToolMode::SetStart); }
    void actToolsTestLevelExecute() { SetMode(TToolMode::TestPlay); }
    void DrawPowerupStrip();
    void imgPowerupsMouseDown(const TMouseInfo& mouse);
    void SetStartPosition(QPoint cell, bool inRoom);
    void TestPlayAt(QPoint cell, bool inRoom);
    void StartGame();
    void UpdateStartMarker();

    // Progress, status and checks (main_window_status.cpp).
    void OnWorkProgress(int position, int total, const std::string& text);
    void OnLogUpdate(TPWLog& log);
    void AppendLogSlice();
    void actCheckWallSwimExecute();
    void actCheckL3GrassExecute();
    void actCheckUnassignedEventsExecute();

    // The bulk tools, settings and about dialogs (main_window_tools.cpp).
    void OnSettingsChanged(TSettings& settings);
    TPWMapView& ActiveMap() const;
    void ShowDuplicateRooms();
    void ShowMoveRooms();
    void ShowMultiRoomParam(bool withSelection);
    void actToolsMultiRoomParamExecute() { ShowMultiRoomParam(false); }
    void pmiChangeParamsClick() { ShowMultiRoomParam(true); }
    void actViewSettingsExecute();
    void actHelpAboutExecute();
    void actHelpHelpExecute();
    void StartVersionCheck();

    // Rooms added and deleted (main_window_rooms.cpp).
    void AddRoomAt(TMapPosition position, bool likeCurrentRoom);
    void actEditAddRoomExecute();
    void ShowMapMenu(TPWMapView& map, QPoint point);
    void pmiAddRoomHereClick();
    std::vector<TPWRoom*> RoomsToChange();
    void actEditDeleteRoomsExecute();

    // Cells selected, copied, cut, pasted and cleared, and the room view's zoom
    // (main_window_cells.cpp).
    void CreateCellTool();
    void CreateCellActions();
    void CellToolChanged();
    bool CellToolKeyDown(int key);
    void SetZoom(int factor);
    void actViewZoomInExecute();
    void actViewZoomOutExecute();
    void actViewActualSizeExecute();

    // Find and replace (main_window_find.cpp).
    void actEditFindReplaceExecute();

    // The list windows (main_window_lists.cpp).
    void CreateListWindows();
    // Each list window shows the level's rows, or none; on every open and close of a level.
    void ShowLevelInListWindows(TPWLevel* level);
    void ListWindowsFollow(const TLevelChange& change);
    void actViewPowerupsExecute();
    void actViewShiftsExecute();
    void actViewShiftsLeadingHereExecute();

    TSettings& settings_;
    TPWLog& log_;
    TPWObjectCollection& objects_;

    std::unique_ptr<TLevelSession> session_;
    TRoomNavigation navigation_;
    TRoomEditTool tool_;
    QUndoGroup* undoGroup_ = nullptr;
    int editLayer_ = 3;
    std::array<bool, PowerCount> powerSelection_{};
    // The strip's own pictures, of the game folder of the settings; the level's objects come
    // from the game folder it was opened with.
    std::unique_ptr<TPWObjectCollection> powerPictures_;
    bool syncingSelection_ = false;
    // Where the map's pop-up menu was opened, when no room is there.
    std::optional<TMapPosition> mapMenuPosition_;
    bool forwardingWheel_ = false;
    // The key press last seen on its way through the window's widgets, so that it acts once.
    const QEvent* keySeen_ = nullptr;
    std::uint64_t keySeenTime_ = 0;
    int keySeenCode_ = 0;
    // Log lines not yet on the Log page: a large batch goes there a slice an event-loop turn.
    QStringList logBacklog_;
    // The export under way, while its progress window shows.
    TBackgroundWork* backgroundWork_ = nullptr;

    // Components.
    QTabWidget* pcMain = nullptr;
    QWidget* tsTiles = nullptr;
    QWidget* tsLargeMap = nullptr;
    QWidget* tsPallowenScript = nullptr;
    QWidget* tsLog = nullptr;
    QScrollArea* sbRoomView = nullptr;
    TPWRoomView* rvMain = nullptr;
    TPWObjectChooser* ocMain = nullptr;
    TPWMapView* mvMainSmall = nullptr;
    TPWMapView* mvMainLarge = nullptr;
    QCheckBox* chbRenderedMap = nullptr;
    TImageView* imgLayers = nullptr;
    TClickLabel* lTilesetA = nullptr;
    TClickLabel* lTilesetB = nullptr;
    TPWTilesetView* tvMainA = nullptr;
    TPWTilesetView* tvMainB = nullptr;
    TImageView* imgPowerups = nullptr;
    QLabel* lPowerupSelect = nullptr;
    QPlainTextEdit* mPallowenScriptSmall = nullptr;
    QPlainTextEdit* mPallowenScript = nullptr;
    QPlainTextEdit* mLog = nullptr;
    QWidget* pProgress = nullptr;
    QLabel* lProgress = nullptr;
    QProgressBar* pbMain = nullptr;
    std::array<QLabel*, 5> sbMain{};
    QMenu* pmMap = nullptr;
    std::array<QAction*, 5> miFileMRU{};
    QAction* pmiDuplicate = nullptr;
    QAction* pmiChangeParams = nullptr;
    QAction* pmiMoveRooms = nullptr;
    QAction* pmiDeleteRooms = nullptr;
    QAction* pmiAddRoomHere = nullptr;
    TfrmShiftList* frmShiftList = nullptr;
    TfrmShiftsToHere* frmShiftsToHere = nullptr;
    TfrmViewPowerups* frmViewPowerups = nullptr;
    TfrmWallSwimList* frmWallSwimList = nullptr;
    TfrmLinkList* frmLinkList = nullptr;
    TfrmFindings* frmFindings = nullptr;
    TfrmHelp* frmHelp = nullptr;

    std::unique_ptr<TTileSelection> tileSelection_;
    std::unique_ptr<TCellTool> cells_;
    std::unique_ptr<TVGRect> brushPreview_;
    std::unique_ptr<TVGCircle> startMarker_;
    std::unique_ptr<TWebVersionCheck> versionCheck_;

    // Actions.
    QAction* actFileNew = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileOpenInstalled = nullptr;
    QAction* actFileSave = nullptr;
    QAction* actFileSaveAs = nullptr;
    QAction* actFileLevelProperties = nullptr;
    QAction* actFileExportWorldPicture = nullptr;
    QAction* actFileExit = nullptr;
    QAction* actEditUndo = nullptr;
    QAction* actEditRedo = nullptr;
    QAction* actEditAddRoom = nullptr;
    QAction* actEditDeleteRooms = nullptr;
    QAction* actEditMoveRooms = nullptr;
    QAction* actEditFindReplace = nullptr;
    QAction* actEditCut = nullptr;
    QAction* actEditCopy = nullptr;
    QAction* actEditPaste = nullptr;
    QAction* actEditClearCells = nullptr;
    QAction* actEditSelectAllCells = nullptr;
    QAction* actViewLog = nullptr;
    QAction* actViewPowerups = nullptr;
    QAction* actViewShifts = nullptr;
    QAction* actViewShiftsLeadingHere = nullptr;
    QAction* actViewSettings = nullptr;
    QAction* actViewZoomIn = nullptr;
    QAction* actViewZoomOut = nullptr;
    QAction* actViewActualSize = nullptr;
    QAction* actCheckWallSwim = nullptr;
    QAction* actCheckL3Grass = nullptr;
    QAction* actCheckUnassignedEvents = nullptr;
    QAction* actToolsDuplicateAllRooms = nullptr;
    QAction* actToolsMultiRoomParam = nullptr;
    QAction* actToolsSetStartPos = nullptr;
    QAction* actToolsTestLevel = nullptr;
    QAction* actGotoLevelStart = nullptr;
    QAction* actGotoX1000Y1000 = nullptr;
    QAction* actGotoRoom = nullptr;
    QAction* actGotoNextRoom = nullptr;
    QAction* actGotoPreviousRoom = nullptr;
    std::array<QAction*, 3> actFollowShift{};
    // Index 0 is the background (layer -1), then layers 0 to 7, then the passability mask.
    std::array<QAction*, 10> LayerActions{};
    QAction* actHelpHelp = nullptr;
    QAction* actHelpAbout = nullptr;
};

}  // namespace rw
