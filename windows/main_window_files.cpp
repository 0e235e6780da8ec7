/*
 * Carries the main window's file commands and its side of the level session. Levels are opened by
 * dialog, by drag and drop, from the installed-level list or from the recent list, and they can
 * also be created, saved and given properties. The session owns the level, its document and its
 * undo stack. The window reaches them through session_ and reacts through the hooks from
 * SessionHooks: LevelClosing detaches every view and subscription before a level goes, and
 * LevelOpened attaches them again. Document changes then update the start marker, the map
 * selections and the list windows.
 */
#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/error.h"
#include "app/files.h"
#include "app/settings.h"
#include "editing/edit_command.h"
#include "editing/level_document.h"
#include "editing/level_properties_edit.h"
#include "level/asset_paths.h"
#include "level/level.h"
#include "level/new_level.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/room_view.h"
#include "views/vg_circle.h"
#include "windows/folder_name.h"
#include "windows/installed_level_list.h"
#include "windows/level_properties_dialog.h"
#include "windows/main_window.h"
#include "windows/new_level_dialog.h"

namespace rw {

// Returns what the session holds, which callers treat as null when no level is open.
TPWLevel* TfrmMain::CurrentLevel() const { return session_->Level(); }

QUndoStack* TfrmMain::UndoStack() const { return session_->UndoStack(); }

bool TfrmMain::LoadLevel(const std::string& path)
{
    // When the session does not open the path, the window is left as it was and false is returned.
    if (!session_->Open(path))
        return false;
    ShowOpenedLevel();
    return true;
}

namespace {

// The one local file or folder a drag carries, or none.
std::optional<std::string> DraggedPath(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    // Only a single URL that names a local file counts; several files or a web link give none.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    // encodeName turns the path into the file system's bytes, the form that std::string paths take
    // here.
    return QFile::encodeName(urls.front().toLocalFile()).toStdString();
}

}  // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only when a drop would yield a path, so other drags show as refused.
    if (event->mimeData() && DraggedPath(*event->mimeData()))
        event->acceptProposedAction();
}

// A level folder or map file dropped on the window opens, after the question about unsaved
// changes; that question waits until the drop has finished, so that the other program is free.
void TfrmMain::dropEvent(QDropEvent* event)
{
    const auto path = event->mimeData() ? DraggedPath(*event->mimeData()) : std::nullopt;
    if (!path)
        return;
    event->acceptProposedAction();
    // The map file is worked out now and captured by value. The queued call runs from the event
    // loop only after dropEvent has returned.
    QMetaObject::invokeMethod(
        this, [this, map = LevelMapFile(*path)] { GuardEvent([&] { LoadLevel(map); }); }, Qt::QueuedConnection);
}

void TfrmMain::ShowOpenedLevel()
{
    UpdateCommandStates();
    UpdateStatusBar();
    StartVersionCheck();
}

void TfrmMain::KeepRecoveryCopies(const std::string& folder) { session_->KeepRecoveryCopies(folder); }

void TfrmMain::KeepRecoveryCopyNow() { session_->KeepRecoveryCopyNow(); }

TLevelSession::THooks TfrmMain::SessionHooks()
{
    // The lambdas are bound to THooks' members by their position in this list, so the order here
    // must match the order of those members.
    return {
        [this] { LevelOpened(); },
        [this] { LevelClosing(); },
        [this] { UpdateStatusBar(); },
        [this](const TEditCommand& command) { CommandShown(command); },
        [this](const QString& text) { BeginProgress(text); },
        [this](int step, int total, const std::string& text) { OnWorkProgress(step, total, text); },
        [this] { EndProgress(); },
    };
}

// Everything that showed the old level lets go of it before it is freed.
void TfrmMain::LevelClosing()
{
    // The navigation, the room view and the list windows are cleared first, while the level still
    // exists. Then the undo stack leaves the group and both subscriptions are removed, so no
    // callback can reach the level after it is freed.
    navigation_.SetDocument(nullptr);
    ShowNoRoom();
    ShowLevelInListWindows(nullptr);
    undoGroup_->removeStack(session_->UndoStack());
    session_->Level()->OnChanged.Remove<&TfrmMain::OnLevelChanged>(this);
    session_->Document()->OnChange.Remove<&TfrmMain::OnDocumentChange>(this);
}

void TfrmMain::LevelOpened()
{
    TLevelDocument& document = *session_->Document();
    TPWLevel& level = document.Level();
    level.OnChanged.Add<&TfrmMain::OnLevelChanged>(this);
    document.OnChange.Add<&TfrmMain::OnDocumentChange>(this);
    navigation_.SetDocument(&document);
    // The new stack becomes the group's active one, so Undo and Redo act on this level.
    undoGroup_->addStack(session_->UndoStack());
    undoGroup_->setActiveStack(session_->UndoStack());
    mvMainSmall->SetLevel(level);
    mvMainLarge->SetLevel(level);
    // The start marker is made and added to the room view only once, for the first level opened;
    // later levels only move it.
    if (!startMarker_) {
        startMarker_ = std::make_unique<TVGCircle>(0, 0, CellSize / 2, RgbColor(0, 255, 255));
        rvMain->AddShape(*startMarker_);
    }
    UpdateStartMarker();
    ShowLevelInListWindows(&level);
    // A level with no rooms has no room to go to, so no room is visited.
    if (!level.Rooms().empty())
        GoToRoom(level.StartXMap, level.StartYMap);
}

void TfrmMain::actFileOpenExecute()
{
    const std::string path = Dialogs.ChooseOpenFile(*this, settings_.LevelsFolder);
    // An empty path opens nothing.
    if (!path.empty())
        LoadLevel(path);
}

bool TfrmMain::OpenInstalledLevel(const QString& caption)
{
    int result = 0;
    std::string selected;
    {
        TdlgInstalledLevelList dialog(settings_.GameFolder, caption);
        result = Dialogs.ShowInstalledLevels(dialog);
        selected = dialog.SelectedFolder();
    }
    // Returns true when the request was handled, either by loading the selected level or by
    // falling back to the file dialog. Returns false for any other dialog result.
    switch (result) {
    case isNoGameFolder:
        Dialogs.ShowMessage(*this, QStringLiteral("PW folder not found. Please use View->Settings to set PW folder.\n\n"
                                                  "Normal file open will commence now."));
        actFileOpenExecute();
        return true;
    case isNoWorldsFolder:
    case isNoLevel:
        Dialogs.ShowMessage(*this, QStringLiteral("There are no levels installed in the PW folder. Please use View->Settings "
                                                  "to check and set PW folder.\n\nNormal file open will commence now."));
        actFileOpenExecute();
        return true;
    case QDialog::Accepted:
        LoadLevel(LevelMapFile(selected));
        return true;
    default:
        return false;
    }
}

void TfrmMain::actFileNewExecute()
{
    // Without a game folder, new levels go to the levels folder; otherwise they go to the Worlds
    // folder inside the game folder.
    const std::string worlds = settings_.GameFolder.empty() ? settings_.LevelsFolder
                                                            : ResolveInFolder(settings_.GameFolder, "Worlds");
    TdlgNewLevel dialog(worlds, Dialogs.ChooseFolder, this);
    // A refusal, or Cancel on the question about the open level, shows the dialog again as the
    // user left it, to mend what was refused or to give up.
    while (Dialogs.ShowModal(dialog) == QDialog::Accepted) {
        const std::string parent = dialog.ParentFolder();
        const std::string name = dialog.FolderName();
        const TNewLevel level = dialog.Level();
        try {
            // Checked before the question, so that a refusal never asks it.
            CheckNewLevel(parent, name, level);
            if (session_->OpenNew([&] { return CreateNewLevel(parent, name, level, &log_); })) {
                ShowOpenedLevel();
                return;
            }
        } catch (const TError& error) {
            // The message names folders, which are the file system's bytes.
            Dialogs.ShowMessage(*this, QString::fromLocal8Bit(error.what()));
        }
    }
}

void TfrmMain::actFileLevelPropertiesExecute()
{
    const TPWLevel* level = CurrentLevel();
    if (!level)
        return;
    TdlgLevelProperties dialog(level->Name, level->Author, level->Powers, this);
    // The accepted name, author and powers become one undoable edit on the document instead of
    // being written to the level directly.
    if (Dialogs.ShowModal(dialog) == QDialog::Accepted)
        Push(TLevelPropertiesEdit::Make(*session_->Document(), dialog.Name(), dialog.Author(), dialog.Powers()));
}

void TfrmMain::miMRUClick(int tag)
{
    // Tags run from 1, so tag 1 reads Recent[0]; an empty slot opens nothing.
    const std::string path = settings_.Recent[static_cast<std::size_t>(tag - 1)];
    if (!path.empty())
        LoadLevel(path);
}

void TfrmMain::actFileSaveExecute() { session_->Save(); }

void TfrmMain::actFileSaveAsExecute()
{
    if (!CurrentLevel())
        return;
    // The save dialog starts from the level's current file name.
    const std::string path = Dialogs.ChooseSaveFile(*this, CurrentLevel()->FileName());
    if (!path.empty())
        session_->SaveAs(path);
}

void TfrmMain::actFileExitExecute() { close(); }

void TfrmMain::OnUpdateMRUMenu()
{
    // Item k shows "&k+1 - folder", so k = 0 reads "&1 - ..." and its digit becomes the keyboard
    // accelerator. Items for empty slots are disabled and hidden.
    for (std::size_t k = 0; k < miFileMRU.size(); ++k) {
        const std::string& entry = settings_.Recent[k];
        miFileMRU[k]->setText(QStringLiteral("&%1 - %2").arg(k + 1).arg(ToQString(FolderName(entry))));
        miFileMRU[k]->setEnabled(!entry.empty());
        miFileMRU[k]->setVisible(!entry.empty());
    }
}

void TfrmMain::Push(std::unique_ptr<TEditCommand> command) { session_->Push(std::move(command)); }

// After an undo or redo the user sees what changed: the command's room becomes the current one,
// or, when it is already, its script and tilesets are shown again.
void TfrmMain::CommandShown(const TEditCommand& command)
{
    // When the command has a room and either no room is current or the current room is at a
    // different position, that room is visited. Otherwise the current room's script is shown
    // again.
    const auto room = command.Room();
    if (room && (!CurrentRoom() || room->X != CurrentX() || room->Y != CurrentY()))
        GoToRoom(room->X, room->Y);
    else
        ShowRoomScript();
}

void TfrmMain::OnDocumentChange(const TLevelChange& change)
{
    // The start marker is refreshed when the start moved or when rooms were inserted or removed.
    if (change.StartMoved || !change.Inserted.empty() || !change.Removed.empty())
        UpdateStartMarker();
    if (!change.Removed.empty())
        for (TPWMapView* map : {mvMainSmall, mvMainLarge}) {
            map->SelectedRooms().Follow(change.Removed, change.Inserted);
            map->update();
        }
    ListWindowsFollow(change);
}

// Any change to the level refreshes the status bar.
void TfrmMain::OnLevelChanged(TPWLevel&) { UpdateStatusBar(); }

}  // namespace rw
