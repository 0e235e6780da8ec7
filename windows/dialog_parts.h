#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

namespace rw {

class TThinIcoButton;

// The lowered strip along the bottom of a dialog: a flat button with the OK glyph filling the
// left part and one with the Cancel glyph at the right.
struct TDialogButtons {
    QFrame* Panel = nullptr;
    TThinIcoButton* Ok = nullptr;
    TThinIcoButton* Cancel = nullptr;
};
TDialogButtons MakeDialogButtons(QWidget& parent, const QString& okCaption, const QString& cancelCaption, int cancelWidth);

// The widget with its component name as its object name, by which tests find it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* BoldLabel(const QString& text, QWidget& parent);
// A panel with a lowered edge.
QFrame* LoweredPanel(QWidget& parent, const char* name);

}  // namespace rw
