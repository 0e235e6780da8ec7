#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace rw {

class TPWLevel;
class TPWRoom;
class TPWMapView;
class TThinIcoButton;

// "Move Rooms:": the offset by which the rooms selected on its own map move, and a warning while
// one of them would land on a room that stays, which OK then leaves alone. The map shows the
// rooms that move: a selection drawn there replaces them, and one that catches no room gives the
// current room back. Enter is OK. OK hands the rooms and the offset to `execute` and closes,
// unless that throws; the dialog itself changes nothing.
class TdlgMoveRooms : public QDialog {
public:
    using TExecute = std::function<void(const std::vector<TPWRoom*>& rooms, std::int32_t dx, std::int32_t dy)>;

    // The current room is the one at (currentX, currentY), if any; the map is centred there.
    TdlgMoveRooms(TPWLevel& level, std::int32_t currentX, std::int32_t currentY, TExecute execute, QWidget* parent = nullptr);

    // The map whose selection moves; owners fill it before the dialog is shown.
    TPWMapView& Map() const { return *mvRooms; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OffsetChanged();
    void SelectionDrawn();
    void SelectCurrentRoomWhenNone();
    void UpdateCollision();
    void tlOKClick();

    TPWLevel& level_;
    TPWRoom* currentRoom_;
    TExecute execute_;
    std::int32_t dx_ = 0;
    std::int32_t dy_ = 0;

    QLineEdit* eOffsetX;
    QLineEdit* eOffsetY;
    QLabel* lCollision;
    TPWMapView* mvRooms;
    TThinIcoButton* tlOK;
};

}  // namespace rw
