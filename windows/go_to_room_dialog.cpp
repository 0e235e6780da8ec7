/*
 * Builds the "Go to room:" dialog with two line edits prefilled with the given X and Y and an OK
 * and a Cancel button. After each keystroke in either field it checks whether Position() can read
 * both, and OK is enabled only while it can.
 */
#include "windows/go_to_room_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "views/dialog_keys.h"
#include "views/named.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

constexpr int MinimumWidth = 280;

}  // namespace

TdlgGoToRoom::TdlgGoToRoom(std::int32_t x, std::int32_t y, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgGoToRoom"));
    setWindowTitle(QStringLiteral("Go to room:"));
    KeepKeysInDialog(*this);
    // Wide enough for its title.
    setMinimumWidth(MinimumWidth);
    auto* layout = new QFormLayout(this);
    eX = Named(new QLineEdit(QString::number(x), this), "eX");
    eY = Named(new QLineEdit(QString::number(y), this), "eY");
    layout->addRow(QStringLiteral("&X:"), eX);
    layout->addRow(QStringLiteral("&Y:"), eY);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Both edits share this check, so OK follows the state of both fields after each keystroke. A
    // field such as "1.5" or "" disables OK. The check runs only on a change, so OK starts
    // enabled, which the prefilled 32-bit arguments justify.
    const auto typed = [this, ok = buttons->button(QDialogButtonBox::Ok)] { ok->setEnabled(Position().has_value()); };
    connect(eX, &QLineEdit::textChanged, this, typed);
    connect(eY, &QLineEdit::textChanged, this, typed);
    // With the X text selected, the first keystroke replaces it.
    eX->selectAll();
    eX->setFocus();
}

std::optional<TMapPosition> TdlgGoToRoom::Position() const
{
    return rw::TypedPosition(*eX, *eY);
}

}  // namespace rw
