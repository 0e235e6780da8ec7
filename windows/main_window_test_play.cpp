/*
 * Handles the picking modes for the level start and for test-play, and the strip of powers both
 * use. SetMode switches the tool and swaps the tileset views for the powerup strip. A click on the
 * strip toggles one entry of powerSelection_ and redraws the strip. A pick on the room either
 * pushes an undoable start edit, or saves the level, writes a test save and launches the game, in
 * both cases with the chosen powers.
 */
#include <QLabel>
#include <QPainter>

#include "app/log.h"
#include "app/settings.h"
#include "editing/level_document.h"
#include "editing/start_edit.h"
#include "level/object_collection.h"
#include "level/test_save.h"
#include "views/qt_convert.h"
#include "views/room_view.h"
#include "views/tileset_view.h"
#include "views/vg_circle.h"
#include "windows/click_label.h"
#include "windows/folder_name.h"
#include "windows/game_start.h"
#include "windows/image_view.h"
#include "windows/main_window.h"

namespace rw {

namespace {

// Side of one square of the powerup strip, in pixels.
constexpr int StripCell = 24;
// The picture of power i is object PowerObjects[i] of bank 0.
constexpr std::array<std::uint8_t, PowerCount> PowerObjects{3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24};

}  // namespace

void TfrmMain::SetMode(TToolMode mode)
{
    tool_.SetMode(mode);
    ShowToolMode();
}

// The picking modes put the powerup strip where the tileset views are.
void TfrmMain::ShowToolMode()
{
    const bool editing = tool_.Mode() == TToolMode::Edit;
    for (QWidget* widget : std::initializer_list<QWidget*>{tvMainA, tvMainB, lTilesetA, lTilesetB})
        widget->setVisible(editing);
    imgPowerups->setVisible(!editing);
    lPowerupSelect->setVisible(!editing);
}

void TfrmMain::DrawPowerupStrip()
{
    QImage strip(StripCell * PowerCount, StripCell, QImage::Format_RGB32);
    QPainter painter(&strip);
    const QColor face = palette().color(QPalette::Button);
    for (std::size_t power = 0; power < PowerObjects.size(); ++power) {
        const int left = StripCell * static_cast<int>(power);
        // A chosen power gets a highlight colour behind its picture; the others get the palette's
        // button colour.
        painter.fillRect(left, 0, StripCell, StripCell, powerSelection_[power] ? QColor(255, 127, 0) : face);
        TPWObject& object = powerPictures_->Get(0, PowerObjects[power]);
        object.LoadImage(settings_.GameFolder);
        // A picture that fails to load leaves only the background square.
        if (object.Image)
            painter.drawImage(left, 0, ToQImage(*object.Image));
    }
    painter.end();
    imgPowerups->Picture = strip;
    imgPowerups->update();
}

void TfrmMain::imgPowerupsMouseDown(const TMouseInfo& mouse)
{
    const int power = mouse.X / StripCell;
    // The X < 0 test is needed because integer division truncates toward zero, so X = -10 would
    // give power 0. X = 50 gives power 2.
    if (mouse.X < 0 || power >= PowerCount)
        return;
    auto& selected = powerSelection_[static_cast<std::size_t>(power)];
    selected = !selected;
    DrawPowerupStrip();
}

// A pick ends the mode wherever the press lands; only a cell of the current room counts.
void TfrmMain::SetStartPosition(QPoint cell, bool inRoom)
{
    if (!inRoom || !CurrentRoom())
        return;
    Push(TStartEdit::Make(*session_->Document(), {CurrentX(), CurrentY(), cell.x(), cell.y(), powerSelection_}));
}

// The level is saved first, so that the game plays what the editor shows.
void TfrmMain::TestPlayAt(QPoint cell, bool inRoom)
{
    if (!inRoom || !CurrentRoom() || !session_->Save())
        return;
    const TTestPlay play{{CurrentX(), CurrentY()}, cell.x(), cell.y(), FolderName(CurrentLevel()->FileName()), powerSelection_};
    try {
        WriteTestSave(settings_.GameFolder, play);
    } catch (const std::exception& error) {
        Dialogs.ShowMessage(*this, ToQString(error.what()));
        return;
    }
    StartGame();
}

void TfrmMain::StartGame()
{
    // report both logs a failure and shows it. StartTestPlay receives it too, and a non-empty
    // result goes through the same path.
    const auto report = [this](const std::string& failure) {
        log_.Add(LogError, failure);
        Dialogs.ShowMessage(*this, ToQString(failure));
    };
    const std::string failure = StartTestPlay(settings_.GameFolder, settings_.GameLauncher, *this, report);
    if (!failure.empty())
        report(failure);
}

// A start in a room the level does not have shows no circle at all.
void TfrmMain::UpdateStartMarker()
{
    const TPWLevel* level = CurrentLevel();
    if (!level || !startMarker_)
        return;
    QPoint topLeft;
    rvMain->CellToPixel({level->StartXPos, level->StartYPos}, {0, 0}, topLeft);
    // The marker is centred 12 pixels right and 12 pixels down from the start cell's top-left
    // pixel.
    startMarker_->X = topLeft.x() + StripCell / 2;
    startMarker_->Y = topLeft.y() + StripCell / 2;
    startMarker_->Room = level->RoomAt(level->StartXMap, level->StartYMap);
    startMarker_->Visible = startMarker_->Room != nullptr;
    startMarker_->Changed();
}

}  // namespace rw
