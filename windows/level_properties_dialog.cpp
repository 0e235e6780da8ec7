/*
 * Edits the level's name, its author and the powers it starts with. The dialog holds two
 * WorldTextEdit fields and a grid of PowerCount check boxes. The accessors read the widgets when
 * called, and the texts are converted by ToBytes into the level's 8-bit bytes.
 */
#include "windows/level_properties_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "views/dialog_keys.h"
#include "views/named.h"
#include "views/qt_convert.h"
#include "windows/world_text_edit.h"

namespace rw {

namespace {

constexpr int MinimumWidth = 380;
// Check boxes per grid row: power p sits at row p / 4, column p % 4, so power 5 goes to row 1,
// column 1.
constexpr int PowerColumns = 4;

}  // namespace

TdlgLevelProperties::TdlgLevelProperties(const std::string& name, const std::string& author,
                                         const std::array<bool, PowerCount>& powers, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgLevelProperties"));
    setWindowTitle(QStringLiteral("Level properties:"));
    KeepKeysInDialog(*this);
    setMinimumWidth(MinimumWidth);
    auto* layout = new QFormLayout(this);
    eName = WorldTextEdit(*this, "eName", ToQString(name));
    eAuthor = WorldTextEdit(*this, "eAuthor", ToQString(author));
    layout->addRow(QStringLiteral("&Name:"), eName);
    layout->addRow(QStringLiteral("&Author:"), eAuthor);

    auto* start = Named(new QGroupBox(QStringLiteral("Powers at the start"), this), "gbPowers");
    auto* grid = new QGridLayout(start);
    for (int power = 0; power < PowerCount; ++power) {
        const auto index = static_cast<std::size_t>(power);
        // Object names run chbPower0, chbPower1 and so on, matching the number in each box's
        // caption.
        const QByteArray objectName = "chbPower" + QByteArray::number(power);
        chbPowers[index] = Named(new QCheckBox(QStringLiteral("Power %1").arg(power), start), objectName.constData());
        chbPowers[index]->setChecked(powers[index]);
        grid->addWidget(chbPowers[index], power / PowerColumns, power % PowerColumns);
    }
    layout->addRow(start);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // As the default button, OK is what Enter in either text field presses.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The name starts selected and focused, so typing replaces it.
    eName->selectAll();
    eName->setFocus();
}

std::string TdlgLevelProperties::Name() const { return ToBytes(eName->text()); }

std::string TdlgLevelProperties::Author() const { return ToBytes(eAuthor->text()); }

std::array<bool, PowerCount> TdlgLevelProperties::Powers() const
{
    // Each element is read from its check box in index order, so element i answers the
    // constructor's powers[i].
    std::array<bool, PowerCount> powers{};
    for (std::size_t power = 0; power < powers.size(); ++power)
        powers[power] = chbPowers[power]->isChecked();
    return powers;
}

}  // namespace rw
