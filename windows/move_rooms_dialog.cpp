/*
 * Builds the Move Rooms dialog: two offset boxes and a collision warning above a map laid out by
 * LayOutMapDialog. Each edit of a box updates dx_ and dy_, and each change of the map's selection
 * may fall back to the current room; both then re-run FirstMoveCollision to show or hide the
 * warning. OK runs the same test, then calls execute_ inside GuardEvent, and accepts only if that
 * returned normally.
 */
#include "windows/move_rooms_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "analysis/room_move.h"
#include "app/integer_text.h"
#include "level/level.h"
#include "views/dialog_keys.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"
#include "windows/dialog_parts.h"

namespace rw {

TdlgMoveRooms::TdlgMoveRooms(TPWLevel& level, std::int32_t currentX, std::int32_t currentY, TExecute execute, QWidget* parent)
    : QDialog(parent), level_(level), currentRoom_(level.RoomAt(currentX, currentY)), execute_(std::move(execute))
{
    setObjectName(QStringLiteral("dlgMoveRooms"));
    KeepKeysInDialog(*this);
    setWindowTitle(QStringLiteral("Move Rooms:"));
    resize(560, 480);

    auto* offsets = LoweredPanel(*this, "pOffset");
    auto* offsetLayout = new QGridLayout(offsets);
    eOffsetX = Named(new QLineEdit(QStringLiteral("0"), offsets), "eOffsetX");
    eOffsetY = Named(new QLineEdit(QStringLiteral("0"), offsets), "eOffsetY");
    offsetLayout->addWidget(new QLabel(QStringLiteral("Offset X:"), offsets), 0, 0);
    offsetLayout->addWidget(eOffsetX, 0, 1);
    offsetLayout->addWidget(new QLabel(QStringLiteral("Offset Y:"), offsets), 1, 0);
    offsetLayout->addWidget(eOffsetY, 1, 1);
    lCollision = WarningLabel(QStringLiteral("Warning: collision!"), *offsets, "lCollision");
    offsetLayout->addWidget(lCollision, 2, 0, 1, 2);
    offsetLayout->setColumnStretch(2, 1);

    auto* top = new QVBoxLayout;
    top->addWidget(offsets);
    const TMapDialogParts parts = LayOutMapDialog(*this, top, level, currentX, currentY);
    mvRooms = parts.Map;
    // The map reports each selection change here, so a drawn selection updates the warning at
    // once.
    mvRooms->OnRoomSelectionChanged = [this](TPWMapView&) { SelectionDrawn(); };
    tlOK = parts.Ok;
    tlOK->OnClick = [this](TThinIcoButton&) { tlOKClick(); };

    connect(eOffsetX, &QLineEdit::textChanged, this, [this] { OffsetChanged(); });
    connect(eOffsetY, &QLineEdit::textChanged, this, [this] { OffsetChanged(); });
}

void TdlgMoveRooms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Owners fill the map before showing, so only now can an empty selection fall back to the
    // current room; the warning then matches that selection.
    SelectCurrentRoomWhenNone();
    UpdateCollision();
    eOffsetX->setFocus();
    // Selecting the initial '0' lets the first digit typed replace it.
    eOffsetX->selectAll();
}

void TdlgMoveRooms::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out; Enter with Ctrl, Shift or Alt goes
    // on to QDialog instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        tlOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A box without a whole integer keeps its axis at the last one it had.
void TdlgMoveRooms::OffsetChanged()
{
    // The warning and OK use dx_ and dy_, not the box texts, so a box may show text that differs
    // from the offset applied.
    if (const auto x = ParseIntegerText(ToBytes(eOffsetX->text())))
        dx_ = *x;
    if (const auto y = ParseIntegerText(ToBytes(eOffsetY->text())))
        dy_ = *y;
    UpdateCollision();
}

void TdlgMoveRooms::SelectionDrawn()
{
    SelectCurrentRoomWhenNone();
    UpdateCollision();
}

// The map always shows what OK would move.
void TdlgMoveRooms::SelectCurrentRoomWhenNone()
{
    if (mvRooms->SelectedRooms().Empty() && currentRoom_) {
        mvRooms->SelectedRooms().Add(*currentRoom_);
        // update() schedules a repaint so the added room shows as selected.
        mvRooms->update();
    }
}

void TdlgMoveRooms::UpdateCollision()
{
    lCollision->setVisible(FirstMoveCollision(level_, mvRooms->SelectedRooms().Rooms(), dx_, dy_) != nullptr);
}

void TdlgMoveRooms::tlOKClick()
{
    const std::vector<TPWRoom*> rooms = mvRooms->SelectedRooms().Rooms();
    // Tested again rather than trusting the label, so OK during a collision does nothing and the
    // dialog stays open.
    if (FirstMoveCollision(level_, rooms, dx_, dy_))
        return;
    bool done = false;
    // done is set only after execute_ returns; if it throws, the dialog is not accepted and the
    // user can change the offset.
    GuardEvent([&] {
        // Without an execute_ callback, OK just closes.
        if (execute_)
            execute_(rooms, dx_, dy_);
        done = true;
    });
    if (done)
        accept();
}

}  // namespace rw
