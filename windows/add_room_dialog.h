#pragma once

#include <QDialog>
#include <optional>

#include "level/map_position.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace rw {

class TPWLevel;

// "Add room:": the X and Y of a position for a new room and whether it takes the current room's
// parameters. A position that holds a room shows "Position taken", and OK then does nothing.
class TdlgAddRoom : public QDialog {
public:
    // Without a current room the parameters are the new level's.
    TdlgAddRoom(const TPWLevel& level, TMapPosition proposed, bool hasCurrentRoom, QWidget* parent);

    // The position typed, when both numbers are whole 32-bit numbers and no room stands there.
    std::optional<TMapPosition> FreePosition() const;
    bool LikeCurrentRoom() const;

    void accept() override;

private:
    std::optional<TMapPosition> TypedPosition() const;
    void PositionTyped();

    const TPWLevel& level_;
    QLineEdit* eX = nullptr;
    QLineEdit* eY = nullptr;
    QLabel* lTaken = nullptr;
    QCheckBox* chbLikeCurrent = nullptr;
};

}  // namespace rw
