#pragma once

#include <QDialog>

#include "analysis/level_find.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QFormLayout;
class QPushButton;
class QSpinBox;

namespace rw {

// "Find and replace:": a tile on a tile layer, an object on an object layer or a text in the
// script lines, and what replaces it; over the whole level or the selected rooms. Find ends the
// dialog with FindResult, Replace with ReplaceResult.
class TdlgFindReplace : public QDialog {
public:
    enum TResult { FindResult = 2, ReplaceResult = 3 };

    // Starts at the edit layer's kind and layer; the rooms box only when rooms are selected.
    TdlgFindReplace(int editLayer, bool roomsSelected, QWidget* parent);

    TSearch Search() const;
    bool SelectedRoomsOnly() const;

private:
    void KindChosen();
    void UpdateButtons();

    QComboBox* cbKind = nullptr;
    QSpinBox* seLayer = nullptr;
    QSpinBox* seTile = nullptr;
    QSpinBox* seNewTile = nullptr;
    QSpinBox* seBank = nullptr;
    QSpinBox* seObject = nullptr;
    QSpinBox* seNewBank = nullptr;
    QSpinBox* seNewObject = nullptr;
    QLineEdit* eText = nullptr;
    QLineEdit* eNewText = nullptr;
    QCheckBox* chbSelectedRooms = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnReplace = nullptr;
    QFormLayout* form_ = nullptr;
};

}  // namespace rw
