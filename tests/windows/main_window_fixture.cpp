/*
 * Helpers and a fixture that drive the main window through Qt's test events. The fixture copies
 * the demo level into a temporary folder, then builds and shows the window. It replaces each of
 * the window's dialog hooks with a lambda that reads its answer from a fixture field when called,
 * so a test can set that field at any time before the command runs. Questions and messages go into
 * vectors in the order the window raises them.
 */
#include "tests/windows/main_window_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "level/level.h"
#include "views/room_view.h"

namespace rw::test {

void Retype(QWidget& box, const QString& text)
{
    // Ctrl+A and Delete empty the box, then each character arrives as its own key event.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

void ExpectWarningAfterEachStep(const QWidget& warning, std::initializer_list<TTypingStep> steps)
{
    for (const TTypingStep& step : steps) {
        Retype(*step.Box, step.Text);
        // isHidden, not isVisible, so the result does not depend on the warning's parents being
        // shown.
        EXPECT_EQ(!warning.isHidden(), step.Warning) << step.Text;
    }
}

void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(8, widget.height() / 2)); }

MainWindowTest::MainWindowTest() : settings(folder / "Roomwright.ini", [](const std::string&) {})
{
    settings.GameFolder = DEMO_GAME_FOLDER;
    settings.LevelsFolder = folder.Path();
    meadow = CopyOfMeadow("Meadow");
    window = std::make_unique<TfrmMain>(settings, log, objects);
    window->Dialogs.ChooseOpenFile = [this](QWidget&, const std::string&) { return openAnswer; };
    window->Dialogs.ChooseSaveFile = [this](QWidget&, const std::string&) { return saveAnswer; };
    window->Dialogs.ChooseFolder = [this](QWidget&, const std::string&) { return folderAnswer; };
    window->Dialogs.ChoosePictureFile = [this](QWidget&, const std::string&) { return pictureAnswer; };
    window->Dialogs.AskSaveChanges = [this](QWidget&, const QString& question) {
        questions.push_back(question);
        return saveChangesAnswer;
    };
    window->Dialogs.ShowMessage = [this](QWidget&, const QString& text) { messages.push_back(text); };
    // Confirm and ConfirmDelete share confirmAnswer, and both record into questions like
    // AskSaveChanges.
    window->Dialogs.Confirm = [this](QWidget&, const QString& question) {
        questions.push_back(question);
        return confirmAnswer;
    };
    window->Dialogs.ConfirmDelete = [this](QWidget&, const QString& question) {
        questions.push_back(question);
        return confirmAnswer;
    };
    window->Dialogs.OpenUrl = [this](const QUrl& address) { openedUrls.push_back(address); };
    window->Dialogs.ChooseGameExecutable = [this](QWidget&) { return gameExecutableAnswer; };
    // The dialog is shown without a modal loop so driveDialog can act on it inside this call; the
    // accept or reject it leaves becomes the result.
    window->Dialogs.ShowModal = [this](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        driveDialog(dialog);
        dialog.hide();
        return dialog.result();
    };
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// Reset in the body because the fields the hooks capture are declared after window and would
// otherwise be destroyed before it.
MainWindowTest::~MainWindowTest() { window.reset(); }

std::string MainWindowTest::CopyOfMeadow(const std::string& name) const
{
    // The path is joined by plain concatenation, so DEMO_GAME_FOLDER must end with a separator.
    std::filesystem::copy(std::string(DEMO_GAME_FOLDER) + "Worlds/Meadow", folder / name, std::filesystem::copy_options::recursive);
    return folder / (name + "/Map.bin");
}

// ASSERT_TRUE leaves only Open, so the calling test goes on after a failed load.
void MainWindowTest::Open(const std::string& mapFile) { ASSERT_TRUE(window->LoadLevel(mapFile)) << mapFile; }

// Column 2, row 1 gives (85, 61).
QPoint MainWindowTest::CellPoint(int column, int row) { return {25 + column * 24 + 12, 25 + row * 24 + 12}; }

void MainWindowTest::DragBrush(const char* view, QPoint fromTile, QPoint toTile)
{
    auto& target = Find(view);
    // Tile (1, 0) gives (29, 5).
    const QPoint from(fromTile.x() * 24 + 5, fromTile.y() * 24 + 5);
    const QPoint to(toTile.x() * 24 + 5, toTile.y() * 24 + 5);
    QTest::mousePress(&target, Qt::LeftButton, {}, from);
    QTest::mouseMove(&target, to);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, to);
}

void MainWindowTest::ClickRoom(Qt::MouseButton button, int column, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(&Find<TPWRoomView>("rvMain"), button, modifiers, CellPoint(column, row));
}

// Needs a loaded level, since the current room is used without a check.
std::uint8_t MainWindowTest::Byte(int offset) const { return window->CurrentRoom()->Data[static_cast<std::size_t>(offset)]; }

std::vector<std::string> MainWindowTest::Files(const std::string& mapFile) const
{
    // With no slash, npos + 1 is 0 and the folder is empty.
    const std::string levelFolder = mapFile.substr(0, mapFile.rfind('/') + 1);
    return {ReadFile(mapFile), ReadFile(levelFolder + "World.ini"), ReadFile(levelFolder + "DefaultSavegame.ini")};
}

}  // namespace rw::test
