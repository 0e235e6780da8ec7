/*
 * Keeps recovery copies of the open level while it has unsaved changes, and offers them back when
 * a level is opened. A one-second timer calls WriteRecoveryCopyWhenDue. That call writes only when
 * the undo stack is not clean, something changed since the last copy, and the autosave interval
 * has passed. KeepRecoveryCopyNow writes at once and then finishes the copies.
 */
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>

#include "app/files.h"
#include "app/settings.h"
#include "editing/level_document.h"
#include "level/recovery_copies.h"
#include "views/qt_convert.h"
#include "windows/folder_name.h"
#include "windows/main_window.h"

namespace rw {

namespace {

// Often enough to follow a changed interval setting; the copy itself is written far less often.
constexpr int RecoveryCheckMilliseconds = 1000;

}  // namespace

void TfrmMain::KeepRecoveryCopies(const std::string& folder)
{
    recoveryCopies_ = std::make_unique<TRecoveryCopies>(folder, &log_);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { WriteRecoveryCopyWhenDue(); });
    // The timer is parented to the window, so it is deleted along with it.
    timer->start(RecoveryCheckMilliseconds);
}

std::optional<std::string> TfrmMain::RecoveryCopyToRestore(const std::string& path)
{
    if (!recoveryCopies_)
        return std::nullopt;
    const std::string levelFolder = FolderOf(path);
    // The copy is looked up by the level's folder and by the rest of the path after that folder.
    const auto copy = recoveryCopies_->NewerCopy(levelFolder, path.substr(levelFolder.size()));
    if (!copy)
        return std::nullopt;
    const QString when = QFileInfo(QString::fromLocal8Bit(*copy + "Level.txt")).lastModified().toString(Qt::TextDate);
    const QString question = QStringLiteral("Roomwright kept unsaved changes of the level %1 from %2. Restore them?\n\n"
                                            "No opens the level as it was last saved and drops the kept changes.")
                                 .arg(ToQString(FolderName(path)), when);
    if (Dialogs.AskRestoreRecovery(*this, question))
        return copy;
    // Declining removes the kept copy for this level's folder.
    recoveryCopies_->Remove(levelFolder);
    return std::nullopt;
}

void TfrmMain::WriteRecoveryCopyWhenDue()
{
    if (!recoveryCopies_ || !document_ || undoStack_->isClean() || !changedSinceRecoveryCopy_)
        return;
    // An interval of zero or less turns timed copies off. Otherwise the interval in seconds is
    // compared against elapsed milliseconds, so a setting of 60 waits 60000 ms since the last
    // copy.
    if (settings_.AutosaveSeconds <= 0 || sinceRecoveryCopy_.elapsed() < settings_.AutosaveSeconds * qint64{1000})
        return;
    // The image comes from SpareImage, is filled from the level, and is then moved into Write.
    TLevelImage image = recoveryCopies_->SpareImage();
    document_->Level().FillImage(image);
    recoveryCopies_->Write(std::move(image), document_->Level().Folder());
    changedSinceRecoveryCopy_ = false;
    sinceRecoveryCopy_.start();
}

void TfrmMain::KeepRecoveryCopyNow()
{
    if (!recoveryCopies_ || !document_ || undoStack_->isClean())
        return;
    // Finish runs even when nothing new was written.
    if (changedSinceRecoveryCopy_)
        recoveryCopies_->Write(document_->Level().Image(), document_->Level().Folder());
    changedSinceRecoveryCopy_ = false;
    recoveryCopies_->Finish();
}

void TfrmMain::ForgetRecoveryCopy(const std::string& levelFolder)
{
    if (recoveryCopies_ && !levelFolder.empty())
        recoveryCopies_->Remove(levelFolder);
}

}  // namespace rw
