/*
 * Asks for the X and Y of a new room, showing "Position taken" as the user types. OK closes the
 * dialog only when both fields parse and no room stands at that position. The checkbox for copying
 * the current room's parameters is checked and enabled only when there is a current room.
 */
#include "windows/add_room_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "level/level.h"
#include "views/dialog_keys.h"
#include "views/named.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

constexpr int MinimumWidth = 280;

}  // namespace

TdlgAddRoom::TdlgAddRoom(const TPWLevel& level, TMapPosition proposed, bool hasCurrentRoom, QWidget* parent)
    : QDialog(parent), level_(level)
{
    setObjectName(QStringLiteral("dlgAddRoom"));
    setWindowTitle(QStringLiteral("Add room:"));
    KeepKeysInDialog(*this);
    setMinimumWidth(MinimumWidth);
    auto* layout = new QFormLayout(this);
    eX = Named(new QLineEdit(QString::number(proposed.X), this), "eX");
    eY = Named(new QLineEdit(QString::number(proposed.Y), this), "eY");
    layout->addRow(QStringLiteral("&X:"), eX);
    layout->addRow(QStringLiteral("&Y:"), eY);
    lTaken = WarningLabel(QStringLiteral("Position taken"), *this, "lTaken");
    layout->addRow(lTaken);
    chbLikeCurrent = Named(new QCheckBox(QStringLiteral("&Parameters like the current room"), this), "chbLikeCurrent");
    chbLikeCurrent->setChecked(hasCurrentRoom);
    chbLikeCurrent->setEnabled(hasCurrentRoom);
    layout->addRow(chbLikeCurrent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(eX, &QLineEdit::textChanged, this, [this] { PositionTyped(); });
    connect(eY, &QLineEdit::textChanged, this, [this] { PositionTyped(); });
    // Run once so the label already matches the proposed position before any typing.
    PositionTyped();
    // Selecting the text lets typing replace the proposed X at once.
    eX->selectAll();
    eX->setFocus();
}

std::optional<TMapPosition> TdlgAddRoom::TypedPosition() const
{
    // Qualified, because inside this member the unqualified name would find the member itself
    // rather than the free function.
    return rw::TypedPosition(*eX, *eY);
}

std::optional<TMapPosition> TdlgAddRoom::FreePosition() const
{
    const auto position = TypedPosition();
    // Empty when either field fails to parse or the level already has a room there.
    if (!position || level_.RoomAt(position->X, position->Y))
        return std::nullopt;
    return position;
}

bool TdlgAddRoom::LikeCurrentRoom() const { return chbLikeCurrent->isChecked(); }

void TdlgAddRoom::accept()
{
    // Without a free position OK and Enter leave the dialog open; Cancel still rejects through the
    // base class.
    if (FreePosition())
        QDialog::accept();
}

void TdlgAddRoom::PositionTyped()
{
    const auto position = TypedPosition();
    // A field that does not parse hides the label, since there is no position to be taken; OK then
    // still does nothing.
    lTaken->setVisible(position && level_.RoomAt(position->X, position->Y));
}

}  // namespace rw
