#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace rw {

class TdlgInstalledLevelList;

enum class TSaveAnswer { Save, Discard, Cancel };

// The modal questions of the main window. Paths are the bytes of the file system; an empty
// path means the user cancelled.
struct TMainWindowDialogs {
    std::function<std::string(QWidget& parent, const std::string& folder)> ChooseOpenFile;
    std::function<std::string(QWidget& parent, const std::string& proposedPath)> ChooseSaveFile;
    std::function<TSaveAnswer(QWidget& parent, const QString& question)> AskSaveChanges;
    std::function<void(QWidget& parent, const QString& text)> ShowMessage;
    // The installed-level dialog's ShowModal.
    std::function<int(TdlgInstalledLevelList& dialog)> ShowInstalledLevels;
    // Whether to restore the unsaved work kept of a level; true restores.
    std::function<bool(QWidget& parent, const QString& question)> AskRestoreRecovery;
    // The game's Pallowen.exe, asked for when the game folder is not known.
    std::function<std::string(QWidget& parent)> ChooseGameExecutable;

    // File dialogs and message boxes.
    static TMainWindowDialogs Standard();
};

}  // namespace rw
