#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/multi_room_param.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace rw {

class TPWLevel;
class TPWMapView;
class TThinIcoButton;

// "Multi-room Change Param:": one operation on one room parameter of every room selected on its
// own map. Each "&Change" hands the planned writes to `change` at once and the dialog stays
// open, saying how many rooms that change changed; "Close" leaves the changes made. The dialog
// itself changes nothing. `warn` shows the message about an empty selection.
class TdlgMultiRoomParam : public QDialog {
public:
    using TChange = std::function<void(const std::vector<TParamWrite>& writes)>;
    using TWarn = std::function<void(QWidget& parent, const QString& text)>;

    TdlgMultiRoomParam(TPWLevel& level, std::int32_t centerX, std::int32_t centerY, TChange change, TWarn warn,
                       QWidget* parent = nullptr);

    // The map whose selection the operation applies to; owners may fill it before showing.
    TPWMapView& Map() const { return *mvRooms; }
    // What the inputs ask for now.
    TParamChange Change() const;

private:
    void tlChangeClick();

    TChange change_;
    TWarn warn_;

    QListWidget* lbParam;
    std::array<QRadioButton*, 5> rbOperations{};
    QLineEdit* eSetTo;
    QLineEdit* eAdd;
    QLineEdit* eMultiplyBy;
    QComboBox* cbCopyFrom;
    QComboBox* cbExchangeWith;
    QLabel* lLastChange;
    TPWMapView* mvRooms;
    TThinIcoButton* tlChange;
};

}  // namespace rw
