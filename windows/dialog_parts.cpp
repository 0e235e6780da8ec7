#include "windows/dialog_parts.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "views/dialog_glyphs.h"
#include "views/map_view.h"
#include "views/thin_ico_button.h"

namespace rw {

namespace {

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
    buttons.Cancel->OnClick = [&dialog](TThinIcoButton&) { dialog.reject(); };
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

QLabel* BoldLabel(const QString& text, QWidget& parent)
{
    auto* label = new QLabel(text, &parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* LoweredPanel(QWidget& parent, const char* name)
{
    auto* panel = Named(new QFrame(&parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

}  // namespace rw
