/*
 * Runs the Duplicate Rooms dialog: offset boxes, a Selection only box, a collision warning and six
 * option boxes sit above the shared map layout. A TRoomDuplicator lives only from the first show
 * until done. showEvent creates it from the map's selection and fills in its default offset. Edits
 * to the boxes then update dx_, dy_ and the duplicator's SelectionOnly, and each change checks
 * IsFree again to show or hide the warning. OK copies the ticked options into settings_ and passes
 * everything to execute_, closing only if that call returns normally.
 */
#include "windows/duplicate_rooms_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/integer_text.h"
#include "views/dialog_keys.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

// Describes one option box: its object name, its caption, and the settings member it shows and
// sets. The member is held as a pointer to member, so one loop serves all six boxes.
struct TOption {
    const char* Name;
    const char* Caption;
    bool TRoomDuplicatorSettings::*Setting;
};

// Entries are indexed in step with chbOptions, and the six of them match that array's size.
constexpr TOption Options[] = {
    {"chbModRelContainedShifts", "Modify relative contained shifts", &TRoomDuplicatorSettings::ModRelContainedShifts},
    {"chbModAbsContainedShifts", "Modify absolute contained shifts", &TRoomDuplicatorSettings::ModAbsContainedShifts},
    {"chbModContainedWarps", "Modify contained warps", &TRoomDuplicatorSettings::ModContainedWarps},
    {"chbModRelOutShifts", "Modify relative outgoing shifts", &TRoomDuplicatorSettings::ModRelOutShifts},
    {"chbModAbsOutShifts", "Modify absolute outgoing shifts", &TRoomDuplicatorSettings::ModAbsOutShifts},
    {"chbModOutWarps", "Modify outgoing warps", &TRoomDuplicatorSettings::ModOutWarps},
};

}  // namespace

TdlgDuplicateRooms::TdlgDuplicateRooms(TPWLevel& level, std::int32_t centerX, std::int32_t centerY, TExecute execute, QWidget* parent)
    : QDialog(parent), level_(level), execute_(std::move(execute))
{
    setObjectName(QStringLiteral("dlgDuplicateRooms"));
    KeepKeysInDialog(*this);
    setWindowTitle(QStringLiteral("Duplicate Rooms:"));
    resize(560, 480);

    auto* offsets = LoweredPanel(*this, "pOffset");
    auto* offsetLayout = new QGridLayout(offsets);
    eOffsetX = Named(new QLineEdit(offsets), "eOffsetX");
    eOffsetY = Named(new QLineEdit(offsets), "eOffsetY");
    offsetLayout->addWidget(new QLabel(QStringLiteral("Offset X:"), offsets), 0, 0);
    offsetLayout->addWidget(eOffsetX, 0, 1);
    offsetLayout->addWidget(new QLabel(QStringLiteral("Offset Y:"), offsets), 1, 0);
    offsetLayout->addWidget(eOffsetY, 1, 1);
    chbSelectionOnly = Named(new QCheckBox(QStringLiteral("Selection only"), offsets), "chbSelectionOnly");
    offsetLayout->addWidget(chbSelectionOnly, 2, 0, 1, 2);
    lCollision = Named(BoldLabel(QStringLiteral("Warning: collision!"), *offsets), "lCollision");
    lCollision->setStyleSheet(QStringLiteral("color: red"));
    lCollision->setVisible(false);
    offsetLayout->addWidget(lCollision, 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, which keeps the fields at the top of the panel.
    offsetLayout->setRowStretch(4, 1);

    auto* options = LoweredPanel(*this, "pOptions");
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(BoldLabel(QStringLiteral("Modify shifts / warps:"), *options));
    for (std::size_t i = 0; i < chbOptions.size(); ++i) {
        chbOptions[i] = Named(new QCheckBox(QString::fromLatin1(Options[i].Caption), options), Options[i].Name);
        // Each box starts from the default value of its member in the default-constructed
        // settings_.
        chbOptions[i]->setChecked(settings_.*Options[i].Setting);
        optionLayout->addWidget(chbOptions[i]);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(offsets, 1);
    top->addWidget(options, 1);

    // The shared layout creates the map and the OK button; both handlers are wired here, since
    // LayOutMapDialog leaves OK without one.
    const TMapDialogParts parts = LayOutMapDialog(*this, top, level, centerX, centerY);
    mvRooms = parts.Map;
    mvRooms->OnRoomSelectionChanged = [this](TPWMapView&) { SelectionDrawn(); };
    tlOK = parts.Ok;
    tlOK->OnClick = [this](TThinIcoButton&) { tlOKClick(); };

    // Both offsets and the checkbox lead to OffsetChanged, which ignores every change until the
    // duplicator exists.
    connect(eOffsetX, &QLineEdit::textChanged, this, [this] { OffsetChanged(); });
    connect(eOffsetY, &QLineEdit::textChanged, this, [this] { OffsetChanged(); });
    connect(chbSelectionOnly, &QCheckBox::toggled, this, [this] { OffsetChanged(); });
}

TdlgDuplicateRooms::~TdlgDuplicateRooms() = default;

void TdlgDuplicateRooms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes with every show. The duplicator built on the first one is kept until done
    // resets it, so showing the dialog again before then changes nothing.
    if (duplicator_)
        return;
    // The owner must already have filled the map's selection, because it is read here once.
    const bool selected = !mvRooms->SelectedRooms().Empty();
    duplicator_ = std::make_unique<TRoomDuplicator>(level_, selected, mvRooms->SelectedRooms());
    const auto [dx, dy] = duplicator_->DefaultOffset();
    // Setting X would run OffsetChanged before Y holds its new value, so that one call is
    // suppressed. Setting Y then runs it once, with both boxes filled.
    suppressUpdate_ = true;
    eOffsetX->setText(QString::number(dx));
    suppressUpdate_ = false;
    eOffsetY->setText(QString::number(dy));
    // If ticking the box last changes its state, OffsetChanged runs again and hands SelectionOnly
    // to the duplicator.
    chbSelectionOnly->setChecked(selected);
}

void TdlgDuplicateRooms::done(int result)
{
    QDialog::done(result);
    // The base class closes the dialog first. The duplicator is dropped afterwards, so the next
    // show builds a fresh one from the map's selection at that time.
    duplicator_.reset();
}

// A box without a whole integer keeps its axis at the last one it had.
void TdlgDuplicateRooms::OffsetChanged()
{
    // For example, with dx_ at 5, the X text "5a" leaves dx_ at 5 while Y is still read.
    if (suppressUpdate_ || !duplicator_)
        return;
    if (const auto x = ParseIntegerText(ToBytes(eOffsetX->text())))
        dx_ = *x;
    if (const auto y = ParseIntegerText(ToBytes(eOffsetY->text())))
        dy_ = *y;
    // SelectionOnly is handed over on every change, not only when the checkbox toggles.
    duplicator_->SelectionOnly = chbSelectionOnly->isChecked();
    UpdateCollision();
}

// Rooms selected on the map are the ones meant; the box stays the user's to untick.
void TdlgDuplicateRooms::SelectionDrawn()
{
    if (!mvRooms->SelectedRooms().Empty())
        chbSelectionOnly->setChecked(true);
    UpdateCollision();
}

void TdlgDuplicateRooms::UpdateCollision()
{
    // Before the first show there is nothing to test, so the warning keeps its current state.
    if (duplicator_)
        lCollision->setVisible(!duplicator_->IsFree(dx_, dy_));
}

void TdlgDuplicateRooms::tlOKClick()
{
    if (!duplicator_)
        return;
    // The options are read only when OK is pressed, so ticking them never affects the collision
    // check.
    for (std::size_t i = 0; i < chbOptions.size(); ++i)
        settings_.*Options[i].Setting = chbOptions[i]->isChecked();
    // If execute_ throws, the assignment below it is skipped and accept is never reached, so the
    // dialog stays open.
    bool done = false;
    GuardEvent([&] {
        // A missing execute_ still counts as done, so OK then closes the dialog without copying
        // anything.
        if (execute_)
            execute_(*duplicator_, dx_, dy_, settings_);
        done = true;
    });
    if (done)
        accept();
}

}  // namespace rw
