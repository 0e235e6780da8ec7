#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QUndoStack;
class QWidget;

namespace rw {

class TEditCommand;
class TLevelDocument;
class TPWLevel;
class TPWLog;
class TRecoveryCopies;
class TSettings;
struct TMainWindowDialogs;

// The open level: its document, its undo stack, whose clean state is the level's modified
// state, its files and the recovery copies of its unsaved work. It alone decides when a copy is
// kept and when it goes: a copy lives exactly as long as the level differs from its files.
class TLevelSession {
public:
    // What the window does around the session's work.
    struct THooks {
        std::function<void()> Opened;   // a new document is in place
        std::function<void()> Closing;  // the document is about to go
        std::function<void()> ModifiedChanged;
        // After an undo or redo, so that the user sees what changed.
        std::function<void(const TEditCommand& command)> CommandShown;
        std::function<void(const QString& text)> BeginWork;
        std::function<void(int step, int total, const std::string& text)> WorkProgress;
        std::function<void()> EndWork;
    };

    TLevelSession(TSettings& settings, TPWLog& log, TMainWindowDialogs& dialogs, QWidget& owner, THooks hooks);
    ~TLevelSession();
    TLevelSession(const TLevelSession&) = delete;
    TLevelSession& operator=(const TLevelSession&) = delete;

    TLevelDocument* Document() const { return document_.get(); }
    TPWLevel* Level() const;
    QUndoStack* UndoStack() const { return undoStack_.get(); }
    bool Modified() const;

    // Opens the level whose map file is `path`, after asking to save unsaved changes of the open
    // one. A level that fails to load changes nothing; returns whether it was opened.
    bool Open(const std::string& path);
    // Asks the same question, then opens the level that `create` writes and names by its map
    // file. What `create` throws leaves the open level in place and reaches the caller.
    bool OpenNew(const std::function<std::string()>& create);
    bool Save();
    // Saves into another folder, made when only it is missing, taking the level's own pictures
    // along; the level then lives there.
    bool SaveAs(const std::string& path);
    // Asks to save unsaved changes before the level is closed; false when the user cancelled or
    // the save failed. A discarded level's copy goes.
    bool MayClose();
    void Push(std::unique_ptr<TEditCommand> command);
    // Lets the level go without a question, its recovery copy kept.
    void Close();

    // Keeps copies of unsaved work under `folder`, every AutosaveSeconds while the level is
    // modified, and offers a copy newer than a level's files when that level is opened.
    void KeepRecoveryCopies(const std::string& folder);
    // Writes the copy of unsaved work at once and waits until it is on disk.
    void KeepRecoveryCopyNow();

private:
    enum class TCloseAnswer { Closed, Discarded, Cancelled };

    TCloseAnswer AskToClose();
    bool Load(const std::string& path, TCloseAnswer answer, bool offerRecovery);
    bool SaveTo(const std::string& path);
    void Install(std::unique_ptr<TPWLevel> level);
    std::optional<std::string> RecoveryCopyToRestore(const std::string& path);
    void WriteRecoveryCopyWhenDue();
    void WorkChanged();
    void ForgetRecoveryCopy(const std::string& levelFolder);
    void CleanChanged(bool clean);

    TSettings& settings_;
    TPWLog& log_;
    TMainWindowDialogs& dialogs_;
    QWidget& owner_;
    THooks hooks_;
    std::unique_ptr<TRecoveryCopies> recoveryCopies_;
    QElapsedTimer sinceRecoveryCopy_;
    bool changedSinceRecoveryCopy_ = false;
    std::unique_ptr<TLevelDocument> document_;
    std::unique_ptr<QUndoStack> undoStack_;
};

}  // namespace rw
