#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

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

QLabel* BoldLabel(const QString& text, QWidget& parent);
// A panel with a lowered edge.
QFrame* LoweredPanel(QWidget& parent, const char* name);

}  // namespace rw
