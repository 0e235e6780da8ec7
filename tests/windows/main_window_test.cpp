/*
 * Tests of the main window, each built on a fresh MainWindowTest with its own copy of Meadow, plus
 * one plain test of FolderName. They pin the layout and how it follows resizing, the order of tabs
 * and menus, shortcuts and tips. They also check how the status bar and the command states differ
 * without a level and with one loaded. Widgets and actions are looked up by object name, so a
 * renamed one makes Find throw runtime_error.
 */
#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "tests/windows/main_window_fixture.h"
#include "views/map_view.h"
#include "views/object_chooser.h"
#include "views/room_view.h"
#include "views/tileset_view.h"
#include "windows/folder_name.h"

namespace rw::test {
namespace {

// Turns a menu into a list that can be compared: separators become "-", and captions keep their &
// mnemonics, so the expected lists spell the mnemonics too.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

TEST(FolderName, IsTheNameOfTheFolderThatHoldsTheFile)
{
    // Of these four cases only the first yields a bare folder name: with one folder the result
    // keeps its slash, a bare file gives an empty string and a file at the root gives "/".
    EXPECT_EQ(FolderName("/games/Pallowen/Worlds/Some Level/Map.bin"), "Some Level");
    EXPECT_EQ(FolderName("Level/Map.bin"), "Level/");
    EXPECT_EQ(FolderName("Map.bin"), "");
    EXPECT_EQ(FolderName("/Map.bin"), "/");
}

TEST_F(MainWindowTest, ComponentsHaveTheirPlacesAndPagesTheirOrder)
{
    EXPECT_EQ(window->windowTitle(), "Roomwright");
    // Fixed positions right after construction, which has already waited for the window to be
    // exposed.
    EXPECT_EQ(Find("rvMain").geometry(), QRect(0, 0, 650, 290));
    EXPECT_EQ(Find("ocMain").geometry(), QRect(650, 0, 100, 290));
    EXPECT_EQ(Find("imgLayers").geometry(), QRect(132, 290, 240, 24));
    EXPECT_EQ(Find<TPWObjectChooser>("ocMain").Bank(), 2);
    EXPECT_EQ(Find<TPWObjectChooser>("ocMain").Obj(), 2);
    const QWidget& page = Find("tsTiles");
    const QRect a = Find("tvMainA").geometry();
    const QRect b = Find("tvMainB").geometry();
    // The tileset views sit on the page's bottom edge; A covers columns 0 to 383, so B starting at
    // 385 leaves column 384 free.
    EXPECT_EQ(a, QRect(0, page.height() - 192, 384, 192));
    EXPECT_EQ(b, QRect(385, a.top(), 384, 192));
    EXPECT_EQ(Find("lTilesetA").geometry(), QRect(0, a.top() - 22, 126, 22));
    // 644 + 126 = 770, so label B ends where the memo begins.
    EXPECT_EQ(Find("lTilesetB").geometry(), QRect(644, a.top() - 22, 126, 22));
    const QRect memo = Find("mPallowenScriptSmall").geometry();
    EXPECT_EQ(memo.left(), 770);
    EXPECT_EQ(memo.top(), a.top());
    // The memo reaches the page's last column.
    EXPECT_EQ(memo.right(), page.width() - 1);
    EXPECT_EQ(Find("mvMainSmall").x(), 751);

    // The small map and the memo follow the window's size, the tileset views its bottom.
    const QRect map = Find("mvMainSmall").geometry();
    window->resize(window->width() + 100, window->height() + 50);
    // Lets the pending resize and layout events run before geometry is read.
    QTest::qWait(0);
    // The small map grows in both directions, the memo only in width, and the tileset views move
    // down by the added height.
    EXPECT_EQ(Find("mvMainSmall").width(), map.width() + 100);
    EXPECT_EQ(Find("mvMainSmall").height(), map.height() + 50);
    EXPECT_EQ(Find("tvMainA").y(), a.top() + 50);
    EXPECT_EQ(Find("mPallowenScriptSmall").width(), memo.width() + 100);

    auto& pages = Find<QTabWidget>("pcMain");
    ASSERT_EQ(pages.count(), 4);
    // Tab texts keep their & mnemonics as the window sets them.
    EXPECT_EQ(QStringList({pages.tabText(0), pages.tabText(1), pages.tabText(2), pages.tabText(3)}),
              QStringList({"T&iles", "Large&Map", "Pallowen&Script", "Log"}));
    // Before any load the Tiles page is current and the progress panel is hidden.
    EXPECT_EQ(pages.currentWidget(), &Find("tsTiles"));
    EXPECT_TRUE(Find("pProgress").isHidden());
}

TEST_F(MainWindowTest, TheLargeMapSwitchesBetweenItsStyles)
{
    Open(meadow);
    auto& map = Find<TPWMapView>("mvMainLarge");
    auto& rendered = Find<QCheckBox>("chbRenderedMap");
    // Only the large map follows the check box; the small map stays in the original style.
    EXPECT_EQ(map.MapStyle(), msOriginal);
    rendered.click();
    EXPECT_EQ(map.MapStyle(), msRendered);
    EXPECT_EQ(Find<TPWMapView>("mvMainSmall").MapStyle(), msOriginal);
    rendered.click();
    EXPECT_EQ(map.MapStyle(), msOriginal);
}

TEST_F(MainWindowTest, F1OpensTheManualWithEveryKeyInOneTable)
{
    // The window is made active so the F1 shortcut reaches it.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_TRUE(Find("frmHelp").isVisible());
    const QString manual = Find<QTextBrowser>("tbManual").toPlainText();
    // Each listed heading or key text must appear somewhere in the manual's plain text.
    for (const char* part : {"Getting started", "The Tiles page", "Test-play", "Recovery copies", "Keys and mouse",
                             "Shift + left drag"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(part))) << part;
}

// A tip says more than the caption: what the command does, or which buttons and keys act on a view.
TEST_F(MainWindowTest, EveryCommandAndViewHasATip)
{
    for (QAction* menu : window->menuBar()->actions()) {
        // A menu shows tips only when this is turned on, so each menu is checked.
        EXPECT_TRUE(menu->menu()->toolTipsVisible());
        for (QAction* item : menu->menu()->actions()) {
            // Separators, submenus, the miFileMRU entries and actViewLog are left out of the
            // check.
            if (item->isSeparator() || item->menu() || item->objectName().startsWith(QStringLiteral("miFileMRU"))
                || item->objectName() == QStringLiteral("actViewLog"))
                continue;
            // Qt's default tip for an action is its text without ampersands, so this catches any
            // action left without a tip of its own.
            EXPECT_NE(item->toolTip(), QString(item->text()).remove(u'&')) << qPrintable(item->objectName());
        }
    }
    // For views and labels, any non-empty tip passes.
    for (const char* view : {"rvMain", "imgLayers", "ocMain", "tvMainA", "tvMainB", "lTilesetA", "lTilesetB", "mvMainSmall",
                             "mvMainLarge", "chbRenderedMap", "imgPowerups"})
        EXPECT_FALSE(Find(view).toolTip().isEmpty()) << view;
}

TEST_F(MainWindowTest, MenusHoldTheCommandsInTheirOrder)
{
    QStringList menus = Captions(window->menuBar()->actions());
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Layer", "GoTo", "&View", "&Check", "&Tools", "&Help"}));
    // Menus are picked by position, so these checks rely on the order checked just above.
    const auto items = [&](int menu) { return Captions(window->menuBar()->actions()[menu]->menu()->actions()); };
    // Nothing has been opened with these fresh settings, so the five recent-file entries carry
    // only their numbers.
    EXPECT_EQ(items(0), QStringList({"&New...", "&Open...", "Open installed level...", "&Save", "Sa&ve as...",
                                     "Level properties...", "Export world picture...", "-",
                                     "&1 - ", "&2 - ", "&3 - ", "&4 - ", "&5 - ", "-", "E&xit"}));
    EXPECT_EQ(items(1), QStringList({"&Undo", "&Redo", "-", "Add room...", "Delete rooms", "Move rooms...", "-",
                                     "Find and replace...", "-", "Cu&t", "&Copy", "&Paste", "C&lear", "Select &all cells"}));
    EXPECT_EQ(items(2), QStringList({"Gradient image", "Layer 0 - background tile", "Layer 1 - background tile",
                                     "Layer 2 - background tile", "Layer 3 - collision tile", "Layer 4 - background sprite",
                                     "Layer 5 - background sprite", "Layer 6 - foreground sprite",
                                     "Layer 7 - foreground sprite", "Passability mask", "-", "Passability color scheme"}));
    EXPECT_EQ(items(3), QStringList({"Level start", "x1000 y1000", "-", "Follow Shift A", "Follow Shift B", "Follow Shift C", "-",
                                     "Room...", "Next room", "Previous room"}));
    EXPECT_EQ(items(4), QStringList({"Log", "-", "Shifts Leading Here", "-", "All powerups", "All shifts", "-", "Settings...", "-",
                                     "Zoom in", "Zoom out", "Actual size"}));
    EXPECT_EQ(items(5), QStringList({"Possible Wall-swimming", "L3 Grass", "Unassigned Events"}));
    EXPECT_EQ(items(6), QStringList({"Duplicate all rooms...", "Multi-room change param...", "-", "Set start position", "-",
                                     "Test-play level"}));
    EXPECT_EQ(items(7), QStringList({"Show help...", "-", "About..."}));
    // The captions of pmMap are compared with their leading spaces, which set off the four
    // commands below "Selected rooms:".
    EXPECT_EQ(Captions(Find<QMenu>("pmMap").actions()),
              QStringList({"Selected rooms:", "    Duplicate...", "    Change parameters...", "    Move...", "    Delete", "-",
                           "Add room here"}));

    struct TShortcut {
        const char* Action;
        QList<QKeySequence> Keys;
    };
    // Shortcut lists are compared in order, so for Redo and Zoom in the first key listed must also
    // come first in the action.
    for (const TShortcut& shortcut : {TShortcut{"actFileNew", {QKeySequence("Ctrl+N")}},
                                      TShortcut{"actFileOpen", {QKeySequence("Ctrl+Shift+O")}},
                                      TShortcut{"actFileOpenInstalled", {QKeySequence("Ctrl+O")}},
                                      TShortcut{"actFileSave", {QKeySequence("Ctrl+S")}},
                                      TShortcut{"actFileExit", {QKeySequence("Alt+X")}},
                                      TShortcut{"actEditUndo", {QKeySequence("Ctrl+Z")}},
                                      TShortcut{"actEditRedo", {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
                                      TShortcut{"actEditAddRoom", {QKeySequence("Ctrl+Shift+N")}},
                                      TShortcut{"actEditDeleteRooms", {QKeySequence("Ctrl+Shift+Del")}},
                                      TShortcut{"actEditMoveRooms", {QKeySequence("Ctrl+M")}},
                                      TShortcut{"actEditFindReplace", {QKeySequence("Ctrl+F")}},
                                      TShortcut{"actEditCut", {QKeySequence("Ctrl+X")}},
                                      TShortcut{"actEditCopy", {QKeySequence("Ctrl+C")}},
                                      TShortcut{"actEditPaste", {QKeySequence("Ctrl+V")}},
                                      TShortcut{"actEditClearCells", {QKeySequence("Del")}},
                                      TShortcut{"actEditSelectAllCells", {QKeySequence("Ctrl+A")}},
                                      TShortcut{"actViewZoomIn", {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}},
                                      TShortcut{"actViewZoomOut", {QKeySequence("Ctrl+-")}},
                                      TShortcut{"actViewActualSize", {QKeySequence("Ctrl+0")}},
                                      TShortcut{"actHelpHelp", {QKeySequence("F1")}},
                                      TShortcut{"actGotoRoom", {QKeySequence("Ctrl+G")}},
                                      TShortcut{"actGotoNextRoom", {QKeySequence("Ctrl+PgDown")}},
                                      TShortcut{"actGotoPreviousRoom", {QKeySequence("Ctrl+PgUp")}}})
        EXPECT_EQ(Action(shortcut.Action).shortcuts(), shortcut.Keys) << shortcut.Action;
    // Layer actions carry a category property and a number in their data; Follow Shift C holds 2
    // and the passability mask holds 8.
    EXPECT_EQ(Action("actViewLay3").property("category").toString(), "Layer");
    EXPECT_EQ(Action("actFollowShiftC").data().toInt(), 2);
    EXPECT_EQ(Action("actViewLayPass").data().toInt(), 8);
    // The passability mask starts unchecked and the background layer checked.
    EXPECT_FALSE(Action("actViewLayPass").isChecked());
    EXPECT_TRUE(Action("actViewLayBkg").isChecked());
}

TEST_F(MainWindowTest, WithoutALevelTheStatusBarSaysSoAndTheLevelCommandsAreDisabled)
{
    // Every status part except the level name shows "---" until a level is loaded.
    EXPECT_EQ(window->StatusText(0), "---");
    EXPECT_EQ(window->StatusText(1), "(no level loaded)");
    EXPECT_EQ(window->StatusText(2), "---");
    EXPECT_EQ(window->StatusText(3), "---");
    // Commands that need a level, Undo among them, start disabled, while New, Open and Help do
    // not.
    for (const char* name : {"actFileLevelProperties", "actFileExportWorldPicture", "actViewLog", "actCheckWallSwim", "actCheckL3Grass",
                             "actCheckUnassignedEvents", "actFollowShiftA", "actEditUndo"})
        EXPECT_FALSE(Action(name).isEnabled()) << name;
    for (const char* name : {"actFileNew", "actFileOpen", "actHelpHelp"})
        EXPECT_TRUE(Action(name).isEnabled()) << name;
    // Keys and go-to commands without a level do nothing.
    QTest::keyClick(window.get(), Qt::Key_Left);
    // Checked by the current room staying null and the position part still reading "---".
    Action("actGotoX1000Y1000").trigger();
    EXPECT_EQ(window->CurrentRoom(), nullptr);
    EXPECT_EQ(window->StatusText(0), "---");
}

TEST_F(MainWindowTest, ALoadedLevelFillsTheStatusBarAndEnablesItsCommands)
{
    Open(meadow);
    // Right after loading the position part shows [1000, 1000], and the expected room count is
    // taken from the level instead of being fixed.
    EXPECT_EQ(window->StatusText(0), "[1000, 1000]");
    EXPECT_EQ(window->StatusText(1), "Meadow");
    EXPECT_EQ(window->StatusText(2), QStringLiteral("Rooms: %1").arg(window->CurrentLevel()->Rooms().size()));
    EXPECT_EQ(window->StatusText(3), "T: 1 / 2");
    // The progress panel is hidden again, while its bar keeps maximum 6 and value 5 from the load.
    EXPECT_TRUE(Find("pProgress").isHidden());
    EXPECT_EQ(Find<QProgressBar>("pbMain").maximum(), 6) << "the load reported its six steps";
    EXPECT_EQ(Find<QProgressBar>("pbMain").value(), 5);
    // The room, tileset and map views are bound to the window's current room and level.
    EXPECT_EQ(Find<TPWRoomView>("rvMain").Room(), window->CurrentRoom());
    EXPECT_EQ(Find<TPWTilesetView>("tvMainA").Tileset(), window->CurrentRoom()->TilesetRefA);
    EXPECT_EQ(Find<TPWMapView>("mvMainLarge").Level(), window->CurrentLevel());
    for (const char* name : {"actFileExportWorldPicture", "actCheckWallSwim", "actCheckL3Grass", "actCheckUnassignedEvents", "actFollowShiftA"})
        EXPECT_TRUE(Action(name).isEnabled()) << name;
    // For the room shown after loading, Follow Shift B stays disabled while Follow Shift A is
    // enabled.
    EXPECT_FALSE(Action("actFollowShiftB").isEnabled());

    // Both checks report through ShowMessage in the order they run, and neither marks the level
    // modified.
    Action("actCheckL3Grass").trigger();
    Action("actCheckUnassignedEvents").trigger();
    EXPECT_EQ(messages, (std::vector<QString>{"Not implemented yet", "No link problems found"}));
    EXPECT_FALSE(window->CurrentLevel()->Modified);
}

}  // namespace
}  // namespace rw::test
