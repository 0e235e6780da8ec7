/*
 * Builds the pieces the map dialogs share: lowered panels, the OK and Cancel strip, an embedded
 * map view, bold and warning labels, and the parsing of typed map coordinates. LayOutMapDialog
 * combines MakeDialogMap and MakeDialogButtons into one vertical layout and installs it as the
 * dialog's own layout. A dialog should therefore call it once, after building its top layout.
 * Every widget is created with a Qt parent, so the dialog owns it.
 */
#include "windows/dialog_parts.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/integer_text.h"
#include "views/dialog_glyphs.h"
#include "views/map_view.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"

namespace rw {

namespace {

// This is the strip's fixed height. Each button is two pixels shorter so that it fits inside the
// one-pixel margins above and below.
constexpr int ButtonPanelHeight = 26;

TThinIcoButton* FlatButton(QWidget& parent, const char* name, const QString& caption, const QImage& glyph)
{
    auto* button = Named(new TThinIcoButton(&parent), name);
    button->SetCaption(caption);
    button->SetGlyph(glyph);
    button->setFixedHeight(ButtonPanelHeight - 2);
    return button;
}

}  // namespace

TDialogButtons MakeDialogButtons(QDialog& dialog, const QString& okCaption, const QString& cancelCaption, int cancelWidth)
{
    TDialogButtons buttons;
    buttons.Panel = LoweredPanel(dialog, "pTl");
    buttons.Panel->setFixedHeight(ButtonPanelHeight);
    auto* layout = new QHBoxLayout(buttons.Panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    buttons.Ok = FlatButton(*buttons.Panel, "tlOK", okCaption, OkGlyph());
    buttons.Cancel = FlatButton(*buttons.Panel, "tlCancel", cancelCaption, CancelGlyph());
    buttons.Cancel->setFixedWidth(cancelWidth);
    // Cancel rejects the dialog directly. OK gets no handler here, so each caller has to wire its
    // own.
    buttons.Cancel->OnClick = [&dialog](TThinIcoButton&) { dialog.reject(); };
    // Stretch 1 lets OK take all the width that Cancel's fixed width leaves.
    layout->addWidget(buttons.Ok, 1);
    layout->addWidget(buttons.Cancel);
    return buttons;
}

TDialogMap MakeDialogMap(QWidget& parent, TPWLevel& level, std::int32_t centerX, std::int32_t centerY)
{
    TDialogMap map;
    map.Panel = LoweredPanel(parent, "pMap");
    auto* layout = new QVBoxLayout(map.Panel);
    layout->setContentsMargins(1, 1, 1, 1);
    map.View = Named(new TPWMapView(map.Panel), "mvRooms");
    map.View->SetLevel(level);
    map.View->SetCenter(centerX, centerY);
    map.View->SetHighlightCenter(false);
    layout->addWidget(map.View);
    return map;
}

TMapDialogParts LayOutMapDialog(QDialog& dialog, QLayout* top, TPWLevel& level, std::int32_t centerX, std::int32_t centerY)
{
    const TDialogMap map = MakeDialogMap(dialog, level, centerX, centerY);
    const TDialogButtons buttons = MakeDialogButtons(dialog, QStringLiteral("&OK"), QStringLiteral("&Cancel"), 171);
    // Constructing the layout with the dialog as parent makes it the dialog's top layout. Qt does
    // not replace a layout the dialog already has.
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The new layout becomes the parent of `top`, so the caller hands ownership of it over.
    layout->addLayout(top);
    // Only the map panel stretches, so resizing the dialog grows the map while the top and the
    // strip keep their heights.
    layout->addWidget(map.Panel, 1);
    layout->addWidget(buttons.Panel);
    // Cancel is left out of the result because it is already wired to reject.
    return {map.View, buttons.Ok};
}

std::optional<TMapPosition> TypedPosition(const QLineEdit& x, const QLineEdit& y)
{
    // Both boxes are trimmed before parsing, so surrounding spaces are accepted; for example " 12
    // " and "7" give (12, 7).
    const auto typedX = ParseIntegerText(ToBytes(x.text().trimmed()));
    const auto typedY = ParseIntegerText(ToBytes(y.text().trimmed()));
    // A failure in either box gives no position at all, never a half-filled one.
    if (!typedX || !typedY)
        return std::nullopt;
    return TMapPosition{*typedX, *typedY};
}

QLabel* BoldLabel(const QString& text, QWidget& parent)
{
    auto* label = new QLabel(text, &parent);
    // The label's current font is the starting point, so only the weight changes.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* WarningLabel(const QString& text, QWidget& parent, const char* name)
{
    QLabel* label = Named(BoldLabel(text, parent), name);
    label->setStyleSheet(QStringLiteral("color: red"));
    QSizePolicy keepPlace = label->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    label->setSizePolicy(keepPlace);
    // The label is created hidden; callers show it with setVisible(true).
    label->setVisible(false);
    return label;
}

QFrame* LoweredPanel(QWidget& parent, const char* name)
{
    auto* panel = Named(new QFrame(&parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

}  // namespace rw
