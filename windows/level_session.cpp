/*
 * Owns the open level's document and undo stack and runs opening, saving, closing and the recovery
 * copies around them. Open and OpenNew first ask AskToClose. Load then reads a new TPWLevel from
 * its files or from a kept copy, and Install replaces the old document and stack. Install connects
 * the stack's signals to CleanChanged, which keeps the level's Modified flag equal to the stack's
 * state and drops the copy once clean, and to WorkChanged, which marks work for the copy. A
 * one-second timer writes a copy once AutosaveSeconds have passed.
 */
#include "windows/level_session.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include "app/files.h"
#include "app/log.h"
#include "app/settings.h"
#include "editing/level_document.h"
#include "editing/undoable_edit.h"
#include "level/level.h"
#include "level/level_folder_copy.h"
#include "level/recovery_copies.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "windows/folder_name.h"
#include "windows/main_window_dialogs.h"

namespace rw {

namespace {

// Often enough to follow a changed interval setting; the copy itself is written far less often.
constexpr int RecoveryCheckMilliseconds = 1000;

}  // namespace

TLevelSession::TLevelSession(TSettings& settings, TPWLog& log, TMainWindowDialogs& dialogs, QWidget& owner, THooks hooks)
    : settings_(settings), log_(log), dialogs_(dialogs), owner_(owner), hooks_(std::move(hooks))
{
}

// Destroying the session closes the level through Close, so Closing is reported and the recovery
// copy stays.
TLevelSession::~TLevelSession() { Close(); }

TPWLevel* TLevelSession::Level() const { return document_ ? &document_->Level() : nullptr; }

// Without an open level there is no stack, so nothing counts as modified.
bool TLevelSession::Modified() const { return undoStack_ && !undoStack_->isClean(); }

bool TLevelSession::Open(const std::string& path)
{
    const TCloseAnswer answer = AskToClose();
    // Cancelled stops before anything loads; otherwise the answer goes to Load, which forgets
    // discarded work only after the new level is in.
    return answer != TCloseAnswer::Cancelled && Load(path, answer, true);
}

bool TLevelSession::OpenNew(const std::function<std::string()>& create)
{
    const TCloseAnswer answer = AskToClose();
    // Nothing kept of an older level in that folder belongs to the new one.
    return answer != TCloseAnswer::Cancelled && Load(create(), answer, false);
}

bool TLevelSession::Load(const std::string& path, TCloseAnswer answer, bool offerRecovery)
{
    // The discarded work stays kept until the new level is in, in case it fails to load; a copy
    // of it is no work to restore.
    const std::string discarded = answer == TCloseAnswer::Discarded ? document_->Level().Folder() : std::string();
    // When the discarded level's folder is reopened, its copy holds exactly the work the user just
    // discarded, so no restore is offered.
    const bool reopensDiscarded = !discarded.empty() && FolderOf(path) == discarded;
    const std::optional<std::string> recovered =
        reopensDiscarded || !offerRecovery ? std::nullopt : RecoveryCopyToRestore(path);
    // Built apart from the open level, so a load that throws leaves the open level untouched.
    auto level = std::make_unique<TPWLevel>(&log_, settings_.GameFolder);
    hooks_.BeginWork(QStringLiteral("Loading level..."));
    level->OnProgress = [this](TPWLevel&, int step, int total, const std::string& text) {
        hooks_.WorkProgress(step, total, "Loading level...\n" + text);
    };
    try {
        if (recovered)
            level->LoadRecoveryCopy(path, *recovered);
        else
            level->LoadFromFile(path);
    } catch (const std::exception& error) {
        // EndWork runs on both paths; a failed load returns before Install, leaving the old level
        // and its copy as they were.
        hooks_.EndWork();
        ShowError(error.what());
        return false;
    }
    hooks_.EndWork();
    // The progress callback captures this, so it is cleared before the level is handed over.
    level->OnProgress = nullptr;
    // With nothing discarded the folder is empty, and ForgetRecoveryCopy ignores it.
    ForgetRecoveryCopy(discarded);
    Install(std::move(level));
    if (recovered) {
        // The restored work is unsaved: the stack has no clean state to come back to.
        undoStack_->resetClean();
    }
    // Only a successful open enters the recent list.
    settings_.AddRecent(path);
    return true;
}

TLevelSession::TCloseAnswer TLevelSession::AskToClose()
{
    // An unmodified level closes without a question.
    if (!Modified())
        return TCloseAnswer::Closed;
    const QString question =
        QStringLiteral("Save changes to the level %1?").arg(ToQString(FolderName(document_->Level().FileName())));
    switch (dialogs_.AskSaveChanges(owner_, question)) {
    case TSaveAnswer::Save:
        // A failed save counts as Cancelled, so the caller keeps the level open.
        return SaveTo(document_->Level().FileName()) ? TCloseAnswer::Closed : TCloseAnswer::Cancelled;
    case TSaveAnswer::Discard:
        return TCloseAnswer::Discarded;
    case TSaveAnswer::Cancel:
        break;
    }
    return TCloseAnswer::Cancelled;
}

bool TLevelSession::MayClose()
{
    const TCloseAnswer answer = AskToClose();
    // Closing without a later load, the discarded work's copy is removed here.
    if (answer == TCloseAnswer::Discarded)
        ForgetRecoveryCopy(document_->Level().Folder());
    return answer != TCloseAnswer::Cancelled;
}

// Without an open level there is nothing to save, and the result is false.
bool TLevelSession::Save() { return document_ && SaveTo(document_->Level().FileName()); }

bool TLevelSession::SaveAs(const std::string& path)
{
    if (!document_)
        return false;
    try {
        // The folder and the pictures are put in place before the level file is written; anything
        // thrown here ends the save with an error box.
        MakeLevelFolder(path);
        const std::vector<TFileCopy> pictures = LevelGraphicsCopies(document_->Level().Folder(), FolderOf(path));
        // Counts copies that would overwrite a differing file. For example, 3 such pictures ask "3
        // pictures in ... will be replaced", and declining returns false before anything is
        // copied.
        const auto replaced = std::count_if(pictures.begin(), pictures.end(), ReplacesOtherFile);
        if (replaced > 0
            && !dialogs_.Confirm(owner_, QStringLiteral("%1 pictures in %2 differ from the level's own and will be replaced. "
                                                        "Save anyway?")
                                             .arg(replaced)
                                             .arg(ToQString(FolderOf(path)))))
            return false;
        CopyFiles(pictures);
    } catch (const std::exception& error) {
        ShowError(error.what());
        return false;
    }
    return SaveTo(path);
}

bool TLevelSession::SaveTo(const std::string& path)
{
    // The folder is taken before saving because saving to another path moves the level. The copies
    // of both the old and the new folder are then removed.
    const std::string savedFrom = document_->Level().Folder();
    try {
        document_->Level().SaveToFile(path);
    } catch (const std::exception& error) {
        ShowError(error.what());
        // After a failed save the level's own flag is set back from the stack, which still holds
        // the unsaved state, and the window is told.
        document_->Level().Modified = Modified();
        hooks_.ModifiedChanged();
        return false;
    }
    // Marking the stack clean fires CleanChanged when the state changes; the explicit removals
    // below also cover a save with no clean change.
    undoStack_->setClean();
    ForgetRecoveryCopy(savedFrom);
    ForgetRecoveryCopy(document_->Level().Folder());
    hooks_.ModifiedChanged();
    return true;
}

void TLevelSession::Push(std::unique_ptr<TEditCommand> command)
{
    // With no command or no open level nothing is pushed; QUndoStack::push runs the command's redo
    // at once.
    if (!command || !undoStack_)
        return;
    undoStack_->push(new TUndoableEdit(*document_, std::move(command),
                                       [this](const TEditCommand& shown) { hooks_.CommandShown(shown); }));
}

// Everything that showed the old level lets go of it before it is freed.
void TLevelSession::Close()
{
    if (!document_)
        return;
    hooks_.Closing();
    // A stack being destroyed reports itself clean, which would drop the recovery copy.
    undoStack_->disconnect(&owner_);
    // The stack goes before the document because its edits hold a reference to the document.
    undoStack_.reset();
    document_.reset();
}

void TLevelSession::Install(std::unique_ptr<TPWLevel> level)
{
    // Closing first reports Closing for the old level and drops its stack's connections; its
    // recovery copy stays.
    Close();
    document_ = std::make_unique<TLevelDocument>(std::move(level));
    undoStack_ = std::make_unique<QUndoStack>();
    QObject::connect(undoStack_.get(), &QUndoStack::cleanChanged, &owner_, [this](bool clean) { CleanChanged(clean); });
    QObject::connect(undoStack_.get(), &QUndoStack::indexChanged, &owner_, [this] { WorkChanged(); });
    // A new level starts with no change since a copy, and the autosave interval is counted from
    // now.
    changedSinceRecoveryCopy_ = false;
    sinceRecoveryCopy_.start();
    hooks_.Opened();
}

// The first change after a copy readies the memory of the next one on the copies' thread.
void TLevelSession::WorkChanged()
{
    // Only the first change after a copy prepares the spare memory, sized to the level's map
    // record capacity.
    if (recoveryCopies_ && !changedSinceRecoveryCopy_)
        recoveryCopies_->PrepareSpare(document_->Level().MapRecordsCapacity());
    changedSinceRecoveryCopy_ = true;
}

void TLevelSession::CleanChanged(bool clean)
{
    // The level's flag follows the undo stack, which holds the modified state.
    document_->Level().Modified = !clean;
    // Back where its files are, the level has no unsaved work to keep.
    if (clean)
        ForgetRecoveryCopy(document_->Level().Folder());
    hooks_.ModifiedChanged();
}

void TLevelSession::KeepRecoveryCopies(const std::string& folder)
{
    recoveryCopies_ = std::make_unique<TRecoveryCopies>(folder, &log_);
    // Parented to owner_, the timer goes with the window. It only checks every second, and
    // WriteRecoveryCopyWhenDue decides whether a copy is written.
    auto* timer = new QTimer(&owner_);
    QObject::connect(timer, &QTimer::timeout, &owner_, [this] { GuardEvent([this] { WriteRecoveryCopyWhenDue(); }); });
    timer->start(RecoveryCheckMilliseconds);
}

std::optional<std::string> TLevelSession::RecoveryCopyToRestore(const std::string& path)
{
    if (!recoveryCopies_)
        return std::nullopt;
    const std::string levelFolder = FolderOf(path);
    // The map file's name is passed relative to its folder, for example "Map.bin" under ".../Some
    // Level/".
    const auto copy = recoveryCopies_->NewerCopy(levelFolder, path.substr(levelFolder.size()));
    if (!copy)
        return std::nullopt;
    // The time offered is the modification time of the copy's Level.txt.
    const QString when = QFileInfo(QString::fromLocal8Bit(*copy + "Level.txt")).lastModified().toString(Qt::TextDate);
    const QString question = QStringLiteral("Roomwright kept unsaved changes of the level %1 from %2. Restore them?\n\n"
                                            "No opens the level as it was last saved and drops the kept changes.")
                                 .arg(ToQString(FolderName(path)), when);
    // Yes loads from the copy's folder; No removes the copy, so it is not offered again.
    if (dialogs_.AskRestoreRecovery(owner_, question))
        return copy;
    recoveryCopies_->Remove(levelFolder);
    return std::nullopt;
}

void TLevelSession::WriteRecoveryCopyWhenDue()
{
    if (!recoveryCopies_ || !Modified() || !changedSinceRecoveryCopy_)
        return;
    // AutosaveSeconds of zero or less turn copies off. With 60, a copy is written 60000 ms after
    // the previous copy or the open at the earliest.
    if (settings_.AutosaveSeconds <= 0 || sinceRecoveryCopy_.elapsed() < settings_.AutosaveSeconds * qint64{1000})
        return;
    // Reuses the spare memory prepared by WorkChanged; the filled image moves to the writer.
    TLevelImage image = recoveryCopies_->SpareImage();
    document_->Level().FillImage(image);
    recoveryCopies_->Write(std::move(image), document_->Level().Folder());
    changedSinceRecoveryCopy_ = false;
    sinceRecoveryCopy_.start();
}

void TLevelSession::KeepRecoveryCopyNow()
{
    if (!recoveryCopies_ || !Modified())
        return;
    // Writes only work not yet copied, then Finish waits for any pending write.
    if (changedSinceRecoveryCopy_)
        recoveryCopies_->Write(document_->Level().Image(), document_->Level().Folder());
    changedSinceRecoveryCopy_ = false;
    recoveryCopies_->Finish();
}

void TLevelSession::ForgetRecoveryCopy(const std::string& levelFolder)
{
    // An empty folder names no level, so nothing is removed.
    if (recoveryCopies_ && !levelFolder.empty())
        recoveryCopies_->Remove(levelFolder);
}

}  // namespace rw
