/*
 * Builds one form for three kinds of search, shows only the rows of the chosen kind, and turns the
 * visible fields into a TSearch value. KindChosen sets the layer range and row visibility for the
 * kind, then calls UpdateButtons, which keeps Find and Replace off while a text search has no
 * text. Find and Replace each close the dialog with their own result code. The caller therefore
 * tells them apart by the value exec returns, then reads Search and SelectedRoomsOnly.
 */
#include "windows/find_replace_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "level/room.h"
#include "views/dialog_keys.h"
#include "views/named.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

// These follow cbKind's item order, so a current index compares directly with a kind.
enum TKind { TileKind, ObjectKind, TextKind };

// Wide enough for its title.
constexpr int MinimumWidth = 340;

QSpinBox* ByteBox(QWidget& parent, const char* name)
{
    auto* box = Named(new QSpinBox(&parent), name);
    // Each tile, bank and object number is one byte, so the spin box's range keeps ByteOf's cast
    // within 0 to 255.
    box->setRange(0, 255);
    return box;
}

std::uint8_t ByteOf(const QSpinBox& box) { return static_cast<std::uint8_t>(box.value()); }

}  // namespace

TdlgFindReplace::TdlgFindReplace(int editLayer, bool roomsSelected, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFindReplace"));
    setWindowTitle(QStringLiteral("Find and replace:"));
    KeepKeysInDialog(*this);
    setMinimumWidth(MinimumWidth);
    form_ = new QFormLayout(this);
    cbKind = Named(new QComboBox(this), "cbKind");
    cbKind->addItems({QStringLiteral("Tile"), QStringLiteral("Object"), QStringLiteral("Text in scripts")});
    // seLayer gets its range from KindChosen, not here.
    seLayer = Named(new QSpinBox(this), "seLayer");
    seTile = ByteBox(*this, "seTile");
    seNewTile = ByteBox(*this, "seNewTile");
    seBank = ByteBox(*this, "seBank");
    seObject = ByteBox(*this, "seObject");
    seNewBank = ByteBox(*this, "seNewBank");
    seNewObject = ByteBox(*this, "seNewObject");
    eText = Named(new QLineEdit(this), "eText");
    eNewText = Named(new QLineEdit(this), "eNewText");
    chbSelectedRooms = Named(new QCheckBox(QStringLiteral("Only the &selected rooms"), this), "chbSelectedRooms");
    // With no rooms selected, the box is disabled and unticked, so the search covers the whole
    // level.
    chbSelectedRooms->setEnabled(roomsSelected);
    chbSelectedRooms->setChecked(roomsSelected);
    form_->addRow(QStringLiteral("&Look for:"), cbKind);
    form_->addRow(QStringLiteral("L&ayer:"), seLayer);
    form_->addRow(QStringLiteral("&Tile:"), seTile);
    form_->addRow(QStringLiteral("&Bank:"), seBank);
    form_->addRow(QStringLiteral("&Object:"), seObject);
    form_->addRow(QStringLiteral("Te&xt:"), eText);
    form_->addRow(QStringLiteral("Replace with tile:"), seNewTile);
    form_->addRow(QStringLiteral("Replace with bank:"), seNewBank);
    form_->addRow(QStringLiteral("Replace with object:"), seNewObject);
    form_->addRow(QStringLiteral("Replace with:"), eNewText);
    form_->addRow(chbSelectedRooms);

    auto* buttons = new QDialogButtonBox(this);
    // The roles only place the buttons. Their clicked handlers end the dialog, because the box's
    // accepted signal is not connected.
    btnFind = Named(buttons->addButton(QStringLiteral("&Find"), QDialogButtonBox::AcceptRole), "btnFind");
    btnReplace = Named(buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole), "btnReplace");
    buttons->addButton(QDialogButtonBox::Cancel);
    btnFind->setDefault(true);
    form_->addRow(buttons);
    connect(btnFind, &QPushButton::clicked, this, [this] { done(FindResult); });
    connect(btnReplace, &QPushButton::clicked, this, [this] { done(ReplaceResult); });
    // Cancel has RejectRole, which reaches reject through the rejected signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cbKind, &QComboBox::currentIndexChanged, this, [this] { KindChosen(); });
    connect(eText, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });

    // Layers 0 to TileLayerCount - 1 are tile layers; any other edit layer starts the dialog on
    // the Object kind.
    const bool tileLayer = editLayer >= 0 && editLayer < TileLayerCount;
    cbKind->setCurrentIndex(tileLayer ? TileKind : ObjectKind);
    // The call is made directly because setting index 0 on a freshly filled combo changes nothing
    // and so emits no signal.
    KindChosen();
    // The value is set after KindChosen so that the range already admits the layer; otherwise
    // setValue would clamp it. An edit layer outside both ranges leaves seLayer at the bottom of
    // its range.
    if (editLayer >= 0 && editLayer < TileLayerCount + ObjectLayerCount)
        seLayer->setValue(editLayer);
    cbKind->setFocus();
}

void TdlgFindReplace::KindChosen()
{
    const int kind = cbKind->currentIndex();
    // The Text kind leaves the range as it was, since the layer row is hidden.
    if (kind == TileKind)
        seLayer->setRange(0, TileLayerCount - 1);
    else if (kind == ObjectKind)
        seLayer->setRange(TileLayerCount, TileLayerCount + ObjectLayerCount - 1);
    // setRowVisible hides a row's label together with its field.
    form_->setRowVisible(seLayer, kind != TextKind);
    for (QWidget* field : {seTile, seNewTile})
        form_->setRowVisible(field, kind == TileKind);
    for (QWidget* field : {seBank, seObject, seNewBank, seNewObject})
        form_->setRowVisible(field, kind == ObjectKind);
    for (QWidget* field : {eText, eNewText})
        form_->setRowVisible(field, kind == TextKind);
    UpdateButtons();
    // The dialog is resized to fit the rows that are still visible.
    adjustSize();
}

void TdlgFindReplace::UpdateButtons()
{
    // Tile and object searches are always complete, since every spin box holds a value. A text
    // search needs at least one character to find, while its replacement may be empty.
    const bool complete = cbKind->currentIndex() != TextKind || !eText->text().isEmpty();
    btnFind->setEnabled(complete);
    btnReplace->setEnabled(complete);
}

TSearch TdlgFindReplace::Search() const
{
    switch (cbKind->currentIndex()) {
    case TileKind:
        // Only the fields of the chosen kind are read. The hidden fields keep their values for a
        // later switch back.
        return TTileSearch{{seLayer->value(), ByteOf(*seTile)}, ByteOf(*seNewTile)};
    case ObjectKind:
        return TObjectSearch{{seLayer->value(), ByteOf(*seBank), ByteOf(*seObject)}, ByteOf(*seNewBank), ByteOf(*seNewObject)};
    default:
        return TTextSearch{ToBytes(eText->text()), ToBytes(eNewText->text())};
    }
}

bool TdlgFindReplace::SelectedRoomsOnly() const { return chbSelectedRooms->isChecked(); }

}  // namespace rw
