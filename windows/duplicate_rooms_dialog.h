#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "analysis/room_duplicator.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace rw {

class TPWLevel;
class TPWMapView;
class TThinIcoButton;

// "Duplicate Rooms:": the offset of the copies, whether only the rooms selected on its own map
// are copied (drawing a selection there ticks it), a warning while a copy would land on a room,
// and which shifts and warps of the copies follow them. OK hands the duplicator with the offset
// and options to `execute` and closes, unless that throws; the dialog itself changes nothing.
class TdlgDuplicateRooms : public QDialog {
public:
    using TExecute = std::function<void(TRoomDuplicator& duplicator, std::int32_t dx, std::int32_t dy,
                                        const TRoomDuplicatorSettings& settings)>;

    TdlgDuplicateRooms(TPWLevel& level, std::int32_t centerX, std::int32_t centerY, TExecute execute, QWidget* parent = nullptr);
    ~TdlgDuplicateRooms() override;

    // The map whose selection is copied; owners fill it before the dialog is shown.
    TPWMapView& Map() const { return *mvRooms; }
    std::int32_t OffsetX() const { return dx_; }
    std::int32_t OffsetY() const { return dy_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OffsetChanged();
    void SelectionDrawn();
    void UpdateCollision();
    void tlOKClick();

    TPWLevel& level_;
    TExecute execute_;
    TRoomDuplicatorSettings settings_;
    std::unique_ptr<TRoomDuplicator> duplicator_;
    std::int32_t dx_ = 0;
    std::int32_t dy_ = 0;
    bool suppressUpdate_ = false;

    QLineEdit* eOffsetX;
    QLineEdit* eOffsetY;
    QCheckBox* chbSelectionOnly;
    QLabel* lCollision;
    std::array<QCheckBox*, 6> chbOptions{};
    TPWMapView* mvRooms;
    TThinIcoButton* tlOK;
};

}  // namespace rw
