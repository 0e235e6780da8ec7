#include <QAction>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/log.h"
#include "app/settings.h"
#include "editing/level_document.h"
#include "editing/undoable_edit.h"
#include "level/asset_paths.h"
#include "level/level.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/room_view.h"
#include "views/vg_circle.h"
#include "windows/folder_name.h"
#include "windows/installed_level_list.h"
#include "windows/main_window.h"

namespace rw {

TPWLevel* TfrmMain::CurrentLevel() const { return document_ ? &document_->Level() : nullptr; }

bool TfrmMain::LoadLevel(const std::string& path)
{
    if (!MayDiscardLevel())
        return false;
    const std::optional<std::string> recovered = RecoveryCopyToRestore(path);
    auto level = std::make_unique<TPWLevel>(&log_, settings_.GameFolder);
    BeginProgress(QStringLiteral("Loading level..."));
    level->OnProgress = [this](TPWLevel&, int step, int total, const std::string& text) { OnLoadProgress(step, total, text); };
    try {
        if (recovered)
            level->LoadRecoveryCopy(path, *recovered);
        else
            level->LoadFromFile(path);
    } catch (const std::exception& error) {
        EndProgress();
        ShowError(error.what());
        return false;
    }
    EndProgress();
    level->OnProgress = nullptr;
    InstallLevel(std::move(level));
    if (recovered) {
        // The restored work is unsaved: the stack has no clean state to come back to.
        undoStack_->resetClean();
    }
    settings_.AddRecent(path);
    UpdateCommandStates();
    UpdateStatusBar();
    StartVersionCheck();
    return true;
}

// Everything that showed the old level lets go of it before it is freed.
void TfrmMain::DropLevel()
{
    if (!document_)
        return;
    ShowNoRoom();
    ShowLevelInListWindows(nullptr);
    undoGroup_->removeStack(undoStack_.get());
    undoStack_.reset();
    document_->Level().OnChanged.Remove<&TfrmMain::OnLevelChanged>(this);
    document_->OnChange.Remove<&TfrmMain::OnDocumentChange>(this);
    document_.reset();
}

void TfrmMain::InstallLevel(std::unique_ptr<TPWLevel> level)
{
    DropLevel();
    document_ = std::make_unique<TLevelDocument>(std::move(level));
    TPWLevel& installed = document_->Level();
    installed.OnChanged.Add<&TfrmMain::OnLevelChanged>(this);
    document_->OnChange.Add<&TfrmMain::OnDocumentChange>(this);
    undoStack_ = std::make_unique<QUndoStack>();
    undoGroup_->addStack(undoStack_.get());
    undoGroup_->setActiveStack(undoStack_.get());
    connect(undoStack_.get(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        document_->Level().Modified = !clean;
        UpdateStatusBar();
    });
    connect(undoStack_.get(), &QUndoStack::indexChanged, this, [this] { changedSinceRecoveryCopy_ = true; });
    changedSinceRecoveryCopy_ = false;
    sinceRecoveryCopy_.start();
    mvMainSmall->SetLevel(installed);
    mvMainLarge->SetLevel(installed);
    if (!startMarker_) {
        startMarker_ = std::make_unique<TVGCircle>(0, 0, CellSize / 2, RgbColor(0, 255, 255));
        rvMain->AddShape(*startMarker_);
    }
    UpdateStartMarker();
    ShowLevelInListWindows(&installed);
    if (!installed.Rooms().empty())
        GoToRoom(installed.StartXMap, installed.StartYMap);
}

void TfrmMain::OnLoadProgress(int step, int total, const std::string& text)
{
    OnWorkProgress(step, total, "Loading level...\n" + text);
}

void TfrmMain::actFileOpenExecute()
{
    const std::string path = Dialogs.ChooseOpenFile(*this, settings_.LevelsFolder);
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

void TfrmMain::miMRUClick(int tag)
{
    const std::string path = settings_.Recent[static_cast<std::size_t>(tag - 1)];
    if (!path.empty())
        LoadLevel(path);
}

bool TfrmMain::SaveTo(const std::string& path)
{
    const std::string savedFrom = document_->Level().Folder();
    try {
        document_->Level().SaveToFile(path);
    } catch (const std::exception& error) {
        ShowError(error.what());
        document_->Level().Modified = !undoStack_->isClean();
        UpdateStatusBar();
        return false;
    }
    undoStack_->setClean();
    ForgetRecoveryCopy(savedFrom);
    ForgetRecoveryCopy(document_->Level().Folder());
    UpdateStatusBar();
    return true;
}

void TfrmMain::actFileSaveExecute()
{
    if (document_)
        SaveTo(document_->Level().FileName());
}

void TfrmMain::actFileSaveAsExecute()
{
    if (!document_)
        return;
    const std::string path = Dialogs.ChooseSaveFile(*this, document_->Level().FileName());
    if (!path.empty())
        SaveTo(path);
}

void TfrmMain::actFileExitExecute() { close(); }

bool TfrmMain::MayDiscardLevel()
{
    if (!document_ || undoStack_->isClean())
        return true;
    const QString question =
        QStringLiteral("Save changes to the level %1?").arg(ToQString(FolderName(document_->Level().FileName())));
    switch (Dialogs.AskSaveChanges(*this, question)) {
    case TSaveAnswer::Save:
        return SaveTo(document_->Level().FileName());
    case TSaveAnswer::Discard:
        ForgetRecoveryCopy(document_->Level().Folder());
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

void TfrmMain::OnUpdateMRUMenu()
{
    for (std::size_t k = 0; k < miFileMRU.size(); ++k) {
        const std::string& entry = settings_.Recent[k];
        miFileMRU[k]->setText(QStringLiteral("&%1 - %2").arg(k + 1).arg(ToQString(FolderName(entry))));
        miFileMRU[k]->setEnabled(!entry.empty());
        miFileMRU[k]->setVisible(!entry.empty());
    }
}

void TfrmMain::Push(std::unique_ptr<TEditCommand> command)
{
    if (!command || !undoStack_)
        return;
    undoStack_->push(new TUndoableEdit(*document_, std::move(command),
                                       [this](const TEditCommand& shown) { CommandShown(shown); }));
}

// After an undo or redo the user sees what changed: the command's room becomes the current one,
// or, when it is already, its script and tilesets are shown again.
void TfrmMain::CommandShown(const TEditCommand& command)
{
    const auto room = command.Room();
    if (room && (!currentRoom_ || room->X != currentX_ || room->Y != currentY_))
        GoToRoom(room->X, room->Y);
    else
        ShowRoomScript();
}

void TfrmMain::OnDocumentChange(const TLevelChange& change)
{
    if (change.StartMoved)
        UpdateStartMarker();
    if (!change.Removed.empty())
        for (TPWMapView* map : {mvMainSmall, mvMainLarge}) {
            map->SelectedRooms().Remove(change.Removed);
            map->update();
        }
    if (!currentRoom_)
        return;
    if (std::find(change.Removed.begin(), change.Removed.end(), currentRoom_) != change.Removed.end())
        ShowNoRoom();
    else if (std::find(change.Changed.begin(), change.Changed.end(), currentRoom_) != change.Changed.end())
        ShowRoomTilesets();
}

void TfrmMain::OnLevelChanged(TPWLevel&) { UpdateStatusBar(); }

}  // namespace rw
