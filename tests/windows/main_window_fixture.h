#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QUrl>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/log.h"
#include "app/settings.h"
#include "level/object_collection.h"
#include "tests/support/fixtures.h"
#include "tests/views/error_recorder.h"
#include "windows/main_window.h"

class QLineEdit;

namespace rw::test {

// A component of a dialog by its name.
template <typename Widget>
Widget& Child(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no component ") + name);
    return *found;
}
// Replaces the text of an edit box by typing.
void Retype(QWidget& box, const QString& text);
// Each step retypes a box; after it the warning shows exactly when the step says.
struct TTypingStep {
    QLineEdit* Box;
    const char* Text;
    bool Warning;
};
void ExpectWarningAfterEachStep(const QWidget& warning, std::initializer_list<TTypingStep> steps);
// A left click near the widget's left edge, where a check box or radio button has its mark.
void Click(QWidget& widget);

// The main window with the demo game as its game folder and a copy of the demo level Meadow in
// a folder of its own. Dialogs answer from the fixture's fields and record what they were asked.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    template <typename Widget = QWidget>
    Widget& Find(const char* name) const
    {
        auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no component ") + name);
        return *found;
    }
    QAction& Action(const char* name) const { return Find<QAction>(name); }

    // A copy of the demo level under `name`, its map file's path.
    std::string CopyOfMeadow(const std::string& name) const;
    void Open(const std::string& mapFile);
    // The view point of the cell's centre on the room view.
    static QPoint CellPoint(int column, int row);
    // Left-drag over a tileset view from one tile to another (tile column, tile row).
    void DragBrush(const char* view, QPoint fromTile, QPoint toTile);
    void ClickRoom(Qt::MouseButton button, int column, int row, Qt::KeyboardModifiers modifiers = {});
    std::uint8_t Byte(int offset) const;
    // The three level files as they are on disk.
    std::vector<std::string> Files(const std::string& mapFile) const;

    TTempFolder folder;
    std::string meadow;
    TSettings settings;
    TPWLog log{LogInfo, [](std::function<void()> task) { QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection); }};
    TPWObjectCollection objects;
    TErrorRecorder errors;
    std::unique_ptr<TfrmMain> window;

    std::string openAnswer;
    std::string saveAnswer;
    std::string folderAnswer;
    std::string pictureAnswer;
    TSaveAnswer saveChangesAnswer = TSaveAnswer::Cancel;
    std::vector<QString> questions;
    std::vector<QString> messages;
    bool confirmAnswer = false;
    std::vector<QUrl> openedUrls;
    std::string gameExecutableAnswer;
    // Runs on each dialog the window shows, shown and exposed but not modal; the dialog's result
    // is what it leaves. By default it cancels.
    std::function<void(QDialog& dialog)> driveDialog = [](QDialog& dialog) { dialog.reject(); };
};

}  // namespace rw::test
