/*
 * Connects the main window's cell tool to its Edit actions, and the room view's zoom to its View
 * actions. CreateCellTool gives the tool three hooks: one turns its byte writes into a TRecordEdit
 * handed to Push, one shows its reports on the status bar, and one refreshes the actions through
 * CellToolChanged. CreateCellActions then wires the Edit actions to the tool and the View actions
 * to SetZoom. Its handlers dereference cells_ when they fire, so CreateCellTool must have run by
 * then. SetZoom keeps the zoom actions, the scroll position and the stored setting in step with
 * the zoom the view actually took.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "app/settings.h"
#include "editing/record_edit.h"
#include "views/room_view.h"
#include "windows/cell_tool.h"
#include "windows/main_window.h"

namespace rw {

namespace {

// Status bar messages from the cell tool last ten seconds.
constexpr int CellMessageMilliseconds = 10000;

// Keeps the picture point at the middle of the scroll bar's page where it was.
void KeepMiddle(QScrollBar& bar, int oldZoom, int newZoom)
{
    // Finds the picture coordinate at the page's middle and scales it by the zoom ratio, e.g.
    // value 100 and page 200 give middle 200; going from zoom 1 to 2 gives 400 - 100 = 300.
    // Integer division truncates when zooming out.
    const int middle = bar.value() + bar.pageStep() / 2;
    bar.setValue(middle * newZoom / oldZoom - bar.pageStep() / 2);
}

}  // namespace

void TfrmMain::CreateCellTool()
{
    TCellTool::THooks hooks;
    // Each write of the tool becomes one record edit on the current document, under the name the
    // tool gives.
    hooks.Write = [this](std::string name, TPWRoom& room, const std::vector<TByteWrite>& writes) {
        Push(TRecordEdit::Make(*session_->Document(), std::move(name), room, writes));
    };
    hooks.Report = [this](const QString& text) { statusBar()->showMessage(text, CellMessageMilliseconds); };
    hooks.StateChanged = [this] { CellToolChanged(); };
    cells_ = std::make_unique<TCellTool>(*rvMain, std::move(hooks));
}

void TfrmMain::CreateCellActions()
{
    actEditCut = MakeAction("actEditCut", "Edit", QStringLiteral("Cu&t"));
    actEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    actEditCopy = MakeAction("actEditCopy", "Edit", QStringLiteral("&Copy"));
    actEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actEditPaste = MakeAction("actEditPaste", "Edit", QStringLiteral("&Paste"));
    actEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    actEditClearCells = MakeAction("actEditClearCells", "Edit", QStringLiteral("C&lear"));
    actEditClearCells->setShortcut(QKeySequence(Qt::Key_Delete));
    actEditSelectAllCells = MakeAction("actEditSelectAllCells", "Edit", QStringLiteral("Select &all cells"));
    actEditSelectAllCells->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Delete and Ctrl+A belong to the room view only: elsewhere they delete rooms of a map or
    // select a text.
    for (QAction* action : {actEditClearCells, actEditSelectAllCells}) {
        // A widget shortcut fires only while rvMain has focus, and only for actions added to that
        // widget, hence the addAction below.
        action->setShortcutContext(Qt::WidgetShortcut);
        rvMain->addAction(action);
    }
    Handle(actEditCut, [this] { cells_->Cut(); });
    Handle(actEditCopy, [this] { cells_->Copy(); });
    Handle(actEditPaste, [this] { cells_->StartPaste(); });
    Handle(actEditClearCells, [this] { cells_->Clear(); });
    Handle(actEditSelectAllCells, [this] { cells_->SelectAll(); });

    actViewZoomIn = MakeAction("actViewZoomIn", "View", QStringLiteral("Zoom in"));
    actViewZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Handle(actViewZoomIn, &TfrmMain::actViewZoomInExecute);
    actViewZoomOut = MakeAction("actViewZoomOut", "View", QStringLiteral("Zoom out"));
    actViewZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    Handle(actViewZoomOut, &TfrmMain::actViewZoomOutExecute);
    actViewActualSize = MakeAction("actViewActualSize", "View", QStringLiteral("Actual size"));
    actViewActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Handle(actViewActualSize, &TfrmMain::actViewActualSizeExecute);
}

void TfrmMain::CellToolChanged()
{
    // Cut, Copy and Clear need a selection; Paste follows the tool, and Select all only needs a
    // room.
    const bool selected = cells_->Selection().has_value();
    for (QAction* action : {actEditCut, actEditCopy, actEditClearCells})
        action->setEnabled(selected);
    actEditPaste->setEnabled(cells_->CanPaste());
    actEditSelectAllCells->setEnabled(CurrentRoom() != nullptr);
}

// Escape drops the paste first, then the selection.
bool TfrmMain::CellToolKeyDown(int key)
{
    // Other keys return false so the caller handles them; true means Escape was used.
    if (key != Qt::Key_Escape)
        return false;
    if (cells_->Pasting())
        cells_->CancelPaste();
    else
        cells_->DropSelection();
    return true;
}

void TfrmMain::SelectCell(int column, int row)
{
    // A one-cell rectangle is selected only when CellRectBetween gives one and a room is open;
    // otherwise nothing changes.
    if (const auto cell = CellRectBetween(column, row, column, row); cell && CurrentRoom())
        cells_->Select(*cell);
}

void TfrmMain::actViewZoomInExecute() { SetZoom(rvMain->Zoom() + 1); }

void TfrmMain::actViewZoomOutExecute() { SetZoom(rvMain->Zoom() - 1); }

void TfrmMain::actViewActualSizeExecute() { SetZoom(TPWRoomView::MinZoom); }

void TfrmMain::SetZoom(int factor)
{
    const int oldZoom = rvMain->Zoom();
    rvMain->SetZoom(factor);
    // Reads the zoom back from the view rather than using factor, so actions and settings follow
    // what the view kept.
    const int zoom = rvMain->Zoom();
    actViewZoomIn->setEnabled(zoom < TPWRoomView::MaxZoom);
    actViewZoomOut->setEnabled(zoom > TPWRoomView::MinZoom);
    actViewActualSize->setEnabled(zoom > TPWRoomView::MinZoom);
    // The actions are updated even when the zoom did not change, but layout, scrolling and
    // settings are left alone.
    if (zoom == oldZoom)
        return;
    // Layout comes first so the scroll bars have the new ranges; QScrollBar clamps setValue to its
    // range, so the old range would cut off the scaled value.
    LayoutTilesPage();
    KeepMiddle(*sbRoomView->horizontalScrollBar(), oldZoom, zoom);
    KeepMiddle(*sbRoomView->verticalScrollBar(), oldZoom, zoom);
    // The settings are written and announced only when the stored zoom differs.
    if (settings_.RoomViewZoom != zoom) {
        settings_.RoomViewZoom = zoom;
        settings_.Changed();
    }
}

}  // namespace rw
