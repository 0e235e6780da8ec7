#pragma once

#include <QString>
#include <functional>
#include <string>

class QDialog;
class QUrl;
class QWidget;

namespace rw {

class TdlgInstalledLevelList;

enum class TSaveAnswer { Save, Discard, Cancel };

// The modal questions of the main window. Paths are the bytes of the file system; an empty
// path means the user cancelled.
struct TMainWindowDialogs {
    std::function<std::string(QWidget& parent, const std::string& folder)> ChooseOpenFile;
    std::function<std::string(QWidget& parent, const std::string& proposedPath)> ChooseSaveFile;
    std::function<std::string(QWidget& parent, const std::string& folder)> ChooseFolder;
    // A PNG picture to write, starting at the name given.
    std::function<std::string(QWidget& parent, const std::string& proposedPath)> ChoosePictureFile;
    std::function<TSaveAnswer(QWidget& parent, const QString& question)> AskSaveChanges;
    std::function<void(QWidget& parent, const QString& text)> ShowMessage;
    // The installed-level dialog's ShowModal.
    std::function<int(TdlgInstalledLevelList& dialog)> ShowInstalledLevels;
    // Whether to restore the unsaved work kept of a level; true restores.
    std::function<bool(QWidget& parent, const QString& question)> AskRestoreRecovery;
    // OK or Cancel; true for OK.
    std::function<bool(QWidget& parent, const QString& question)> Confirm;
    // A question whose default answer "Delete" goes ahead; true for it, false for "Cancel".
    std::function<bool(QWidget& parent, const QString& question)> ConfirmDelete;
    // The game program for the game folder.
    std::function<std::string(QWidget& parent)> ChooseGameExecutable;
    // Runs a dialog of the window modally and gives its result.
    std::function<int(QDialog& dialog)> ShowModal;
    // A web page in the user's browser.
    std::function<void(const QUrl& address)> OpenUrl;

    // File dialogs and message boxes.
    static TMainWindowDialogs Standard();
};

}  // namespace rw
