#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace rw {

enum class TSaveAnswer { Save, Discard, Cancel };

// The modal questions of the main window. Paths are the bytes of the file system; an empty
// path means the user cancelled.
struct TMainWindowDialogs {
    std::function<std::string(QWidget& parent, const std::string& folder)> ChooseOpenFile;
    std::function<std::string(QWidget& parent, const std::string& proposedPath)> ChooseSaveFile;
    std::function<TSaveAnswer(QWidget& parent, const QString& question)> AskSaveChanges;
    std::function<void(QWidget& parent, const QString& text)> ShowMessage;

    // File dialogs and message boxes.
    static TMainWindowDialogs Standard();
};

}  // namespace rw
