#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "level/level.h"

class QCheckBox;
class QLineEdit;

namespace rw {

// "Level properties:": the world's name and author and the powers a new game of the level begins
// with. Enter is OK.
class TdlgLevelProperties : public QDialog {
public:
    TdlgLevelProperties(const std::string& name, const std::string& author, const std::array<bool, PowerCount>& powers,
                        QWidget* parent);

    // The texts as the level's 8-bit bytes.
    std::string Name() const;
    std::string Author() const;
    std::array<bool, PowerCount> Powers() const;

private:
    QLineEdit* eName = nullptr;
    QLineEdit* eAuthor = nullptr;
    std::array<QCheckBox*, PowerCount> chbPowers{};
};

}  // namespace rw
