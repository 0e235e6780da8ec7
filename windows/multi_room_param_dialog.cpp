/*
 * Builds the Multi-room Change Param dialog and applies its chosen operation. Change() reads the
 * parameter list and the checked radio button into a TParamChange. tlChangeClick gives that and
 * the map's selected rooms to PlanParamChange, and counts with RoomsChangedBy how many rooms the
 * writes would really alter. It then hands the writes to change_ inside GuardEvent and reports the
 * count in lLastChange. The count is taken before change_ runs, since it compares the writes with
 * the values the rooms hold at that moment.
 */
#include "windows/multi_room_param_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "views/dialog_keys.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

QStringList ParamList()
{
    QStringList names;
    // The list and both combo boxes are filled in ParamNames order, so a row or index is the
    // parameter number that Change() stores.
    for (const char* name : ParamNames)
        names.push_back(QString::fromLatin1(name));
    return names;
}

// The box's text goes to ReadParamNumber as bytes; the dialog does no checking of its own.
std::uint32_t NumberIn(const QLineEdit& box) { return ReadParamNumber(ToBytes(box.text())); }

// The rooms that end with other values than they hold now once the writes are stored.
int RoomsChangedBy(const std::vector<TParamWrite>& writes)
{
    // Keyed by room, then parameter, so a later write to the same room and parameter overwrites an
    // earlier one and only the last value counts.
    std::map<const TPWRoom*, std::map<int, std::uint8_t>> finalValues;
    for (const TParamWrite& write : writes)
        finalValues[write.Room][write.Param] = write.Value;
    // Example: a room written parameter 2 = 5 and then 2 = 7 that already holds 7 is not counted;
    // a room with any parameter ending different from GetParam counts once, however many of its
    // parameters differ.
    return static_cast<int>(std::ranges::count_if(finalValues, [](const auto& room) {
        return std::ranges::any_of(room.second, [&](const auto& param) { return GetParam(*room.first, param.first) != param.second; });
    }));
}

QString LastChangeText(int rooms)
{
    if (rooms == 0)
        return QStringLiteral("Last change: no room changed.");
    // Zero has its own sentence; one and more differ only in "room" and "rooms".
    return rooms == 1 ? QStringLiteral("Last change: 1 room changed.") : QStringLiteral("Last change: %1 rooms changed.").arg(rooms);
}

}  // namespace

TdlgMultiRoomParam::TdlgMultiRoomParam(TPWLevel& level, std::int32_t centerX, std::int32_t centerY, TChange change, TWarn warn,
                                       QWidget* parent)
    : QDialog(parent), change_(std::move(change)), warn_(std::move(warn))
{
    setObjectName(QStringLiteral("dlgMultiRoomParam"));
    KeepKeysInDialog(*this);
    setWindowTitle(QStringLiteral("Multi-room Change Param:"));
    // A maximize button and a size grip let the map be enlarged.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(520, 500);

    auto* paramPanel = LoweredPanel(*this, "pParam");
    auto* paramLayout = new QVBoxLayout(paramPanel);
    paramLayout->addWidget(new QLabel(QStringLiteral("Parameter:"), paramPanel));
    lbParam = Named(new QListWidget(paramPanel), "lbParam");
    lbParam->addItems(ParamList());
    // Row 0 is preselected so that currentRow starts at a real parameter.
    lbParam->setCurrentRow(0);
    paramLayout->addWidget(lbParam);

    auto* operationPanel = LoweredPanel(*this, "pChange");
    auto* operationLayout = new QGridLayout(operationPanel);
    operationLayout->addWidget(new QLabel(QStringLiteral("Change:"), operationPanel), 0, 0, 1, 2);
    eSetTo = Named(new QLineEdit(operationPanel), "eSetTo");
    eAdd = Named(new QLineEdit(operationPanel), "eAdd");
    eMultiplyBy = Named(new QLineEdit(operationPanel), "eMultiplyBy");
    cbCopyFrom = Named(new QComboBox(operationPanel), "cbCopyFrom");
    cbExchangeWith = Named(new QComboBox(operationPanel), "cbExchangeWith");
    for (QComboBox* list : {cbCopyFrom, cbExchangeWith}) {
        list->addItems(ParamList());
        list->setCurrentIndex(0);
    }
    // The order of this table must match the rbOperations indices tested in Change(): 0 is Set to
    // and 4 is Exchange with.
    const struct {
        const char* Name;
        const char* Caption;
        QWidget* Input;
    } operations[] = {
        {"rbSetTo", "Set to", eSetTo},
        {"rbAdd", "Add", eAdd},
        {"rbMultiplyBy", "Multiply by", eMultiplyBy},
        {"rbCopyFrom", "Copy from", cbCopyFrom},
        {"rbExchangeWith", "Exchange with", cbExchangeWith},
    };
    // rbOperations and the table both have five entries; each button and its input go in row i+1,
    // below the "Change:" label in row 0.
    for (std::size_t i = 0; i < rbOperations.size(); ++i) {
        rbOperations[i] = Named(new QRadioButton(QString::fromLatin1(operations[i].Caption), operationPanel), operations[i].Name);
        operationLayout->addWidget(rbOperations[i], static_cast<int>(i) + 1, 0);
        operationLayout->addWidget(operations[i].Input, static_cast<int>(i) + 1, 1);
    }
    // The buttons share one parent and exclude each other, so one operation is always chosen and
    // Change()'s final else means Exchange with.
    rbOperations[0]->setChecked(true);
    // The status label takes row 6, after the five operation rows, and gets the stretch so those
    // rows stay at the top.
    const int lastRow = static_cast<int>(rbOperations.size()) + 1;
    lLastChange = Named(new QLabel(operationPanel), "lLastChange");
    // Plain text, so the message is never read as rich text.
    lLastChange->setTextFormat(Qt::PlainText);
    lLastChange->setWordWrap(true);
    operationLayout->addWidget(lLastChange, lastRow, 0, 1, 2, Qt::AlignBottom);
    operationLayout->setRowStretch(lastRow, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(paramPanel, 1);
    top->addWidget(operationPanel, 1);

    const TDialogMap map = MakeDialogMap(*this, level, centerX, centerY);
    mvRooms = map.View;

    const TDialogButtons buttons = MakeDialogButtons(*this, QStringLiteral("&Change"), QStringLiteral("C&lose"), 171);
    tlChange = buttons.Ok;
    tlChange->setObjectName(QStringLiteral("tlChange"));
    tlChange->OnClick = [this](TThinIcoButton&) { tlChangeClick(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(map.Panel, 1);
    layout->addWidget(buttons.Panel);
}

TParamChange TdlgMultiRoomParam::Change() const
{
    TParamChange change;
    change.Param = lbParam->currentRow();
    // Only the checked operation's input is read; the other inputs keep their text but are
    // ignored.
    if (rbOperations[0]->isChecked()) {
        change.Operation = TParamOperation::SetTo;
        change.Number = NumberIn(*eSetTo);
    } else if (rbOperations[1]->isChecked()) {
        change.Operation = TParamOperation::Add;
        change.Number = NumberIn(*eAdd);
    } else if (rbOperations[2]->isChecked()) {
        change.Operation = TParamOperation::MultiplyBy;
        change.Number = NumberIn(*eMultiplyBy);
    } else if (rbOperations[3]->isChecked()) {
        change.Operation = TParamOperation::CopyFrom;
        // Copy and exchange carry the other parameter's index in Other instead of a Number.
        change.Other = cbCopyFrom->currentIndex();
    } else {
        change.Operation = TParamOperation::ExchangeWith;
        change.Other = cbExchangeWith->currentIndex();
    }
    return change;
}

void TdlgMultiRoomParam::tlChangeClick()
{
    const TRoomSelection& selection = mvRooms->SelectedRooms();
    // The warning does not stop the change: an empty selection still goes through PlanParamChange
    // and change_, and the label reports the result.
    if (selection.Empty() && warn_)
        warn_(*this, QStringLiteral("Warning: empty room selection. To select rooms for which to apply the change, click and "
                                    "drag on the map screen. Selection is drawn yellow."));
    const std::vector<TParamWrite> writes = PlanParamChange(Change(), selection.Rooms());
    // Counted before change_ stores the writes, because RoomsChangedBy compares them with the
    // values the rooms hold now.
    const int rooms = RoomsChangedBy(writes);
    bool changed = false;
    // changed stays false if change_ throws, and the label then says the change failed; in either
    // case the dialog stays open.
    GuardEvent([&] {
        if (change_)
            change_(writes);
        changed = true;
    });
    lLastChange->setText(changed ? LastChangeText(rooms) : QStringLiteral("Last change failed: no room changed."));
}

}  // namespace rw
