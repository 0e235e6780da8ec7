/*
 * Builds the default dialog hooks of the main window from Qt file dialogs and message boxes. Each
 * file chooser decodes its start folder or proposed path from file system bytes with
 * QFile::decodeName and encodes the chosen name back with encodeName. Every message box has the
 * "Roomwright" title and plain text, and runs through Ask. Each question maps the button pressed
 * to the hook's answer. Because the hooks are std::function members, other code can replace any of
 * them one by one.
 */
#include "windows/main_window_dialogs.h"

#include <QFile>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "views/dialog_keys.h"
#include "windows/installed_level_list.h"

namespace rw {

namespace {

// The key that answers a question stays with it, away from the window behind.
int Ask(QMessageBox& box)
{
    KeepKeysInDialog(box);
    // For standard buttons exec returns the button's code; for custom buttons ConfirmDelete reads
    // clickedButton instead.
    return box.exec();
}

// An empty choice stays empty, which is how a cancelled dialog reaches the caller.
std::string PathOf(const QString& chosen) { return chosen.isEmpty() ? std::string() : QFile::encodeName(chosen).toStdString(); }

}  // namespace

TMainWindowDialogs TMainWindowDialogs::Standard()
{
    TMainWindowDialogs dialogs;
    dialogs.ChooseOpenFile = [](QWidget& parent, const std::string& folder) {
        return PathOf(QFileDialog::getOpenFileName(&parent, {}, QFile::decodeName(folder.c_str()),
                                                   QStringLiteral("Pallowen level file (Map.bin);;All files (*)")));
    };
    dialogs.ChooseSaveFile = [](QWidget& parent, const std::string& proposedPath) {
        // With DontConfirmOverwrite Qt does not ask before an existing file is chosen; the picture
        // chooser below keeps Qt's question.
        return PathOf(QFileDialog::getSaveFileName(&parent, {}, QFile::decodeName(proposedPath.c_str()),
                                                   QStringLiteral("Pallowen Level (Map.bin);;Any file (*)"), nullptr,
                                                   QFileDialog::DontConfirmOverwrite));
    };
    dialogs.ChoosePictureFile = [](QWidget& parent, const std::string& proposedPath) {
        return PathOf(QFileDialog::getSaveFileName(&parent, {}, QFile::decodeName(proposedPath.c_str()),
                                                   QStringLiteral("PNG picture (*.png);;Any file (*)")));
    };
    dialogs.ChooseFolder = [](QWidget& parent, const std::string& folder) {
        return PathOf(QFileDialog::getExistingDirectory(&parent, {}, QFile::decodeName(folder.c_str())));
    };
    dialogs.AskSaveChanges = [](QWidget& parent, const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Roomwright"), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
        box.setTextFormat(Qt::PlainText);
        // Enter answers Save.
        box.setDefaultButton(QMessageBox::Save);
        switch (Ask(box)) {
        case QMessageBox::Save:
            return TSaveAnswer::Save;
        case QMessageBox::Discard:
            return TSaveAnswer::Discard;
        // Any other result, such as closing the box, counts as Cancel.
        default:
            return TSaveAnswer::Cancel;
        }
    };
    dialogs.ShowMessage = [](QWidget& parent, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Roomwright"), text, QMessageBox::Ok, &parent);
        box.setTextFormat(Qt::PlainText);
        Ask(box);
    };
    dialogs.AskRestoreRecovery = [](QWidget& parent, const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Roomwright"), question, QMessageBox::Yes | QMessageBox::No, &parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Yes);
        // Any answer but Yes, including closing the box, is false.
        return Ask(box) == QMessageBox::Yes;
    };
    dialogs.ShowInstalledLevels = [](TdlgInstalledLevelList& dialog) { return dialog.ShowModal(); };
    dialogs.Confirm = [](QWidget& parent, const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Roomwright"), question, QMessageBox::Ok | QMessageBox::Cancel, &parent);
        box.setTextFormat(Qt::PlainText);
        return Ask(box) == QMessageBox::Ok;
    };
    dialogs.ConfirmDelete = [](QWidget& parent, const QString& question) {
        // The box starts without buttons so Delete can be added as a custom button with the
        // destructive role.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Roomwright"), question, QMessageBox::NoButton, &parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* remove = box.addButton(QStringLiteral("&Delete"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(remove);
        Ask(box);
        // Compares the clicked button, since exec's result for a custom button is not a standard
        // button code; Cancel or Escape yields false.
        return box.clickedButton() == remove;
    };
    dialogs.ChooseGameExecutable = [](QWidget& parent) {
        // Starts in the process's current directory; the filter lists three spellings of the name
        // because file names may be case sensitive.
        return PathOf(QFileDialog::getOpenFileName(&parent, QStringLiteral("Where is your Pallowen exe:"), QStringLiteral("."),
                                                   QStringLiteral("Pallowen Executable (Pallowen.exe pallowen.exe PALLOWEN.EXE)")));
    };
    dialogs.ShowModal = [](QDialog& dialog) { return dialog.exec(); };
    dialogs.OpenUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    return dialogs;
}

}  // namespace rw
