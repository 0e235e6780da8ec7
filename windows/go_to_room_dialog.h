#pragma once

#include <QDialog>
#include <optional>

#include "level/map_position.h"

class QLineEdit;

namespace rw {

// "Go to room:": the X and Y of a map position, typed; Enter is OK.
class TdlgGoToRoom : public QDialog {
public:
    TdlgGoToRoom(std::int32_t x, std::int32_t y, QWidget* parent);

    // The position typed, or none while either number is not a whole 32-bit number.
    std::optional<TMapPosition> Position() const;

private:
    QLineEdit* eX = nullptr;
    QLineEdit* eY = nullptr;
};

}  // namespace rw
